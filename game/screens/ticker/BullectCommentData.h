#pragma once

#include <string>
#include <vector>

/// The ticker's settings: the pool of name characters, the amounts shown and its timings.
struct BullectCommentData {
    /// Filler text whose characters are the pool of the masked names.
    std::string buasd =
        "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈"
        "姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严武"
        "ABCxyzQ";
    /// Yuan; each is drawn as often as it stands here.
    std::vector<float> bullectCommentCash{0.3f, 0.5f, 888, 0.3f, 0.3f, 0.3f};
    /// Seconds an item takes to cross, and seconds between two spawns.
    float movetime = 20;
    float creatInterval = 15;
};
