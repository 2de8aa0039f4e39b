#pragma once

#include <string>
#include <string_view>

/// Rich-text tags for texts that players see. A colour code is six hexadecimal digits without "#"; numbers are
/// written in the general format.
class StringTools {
public:
    /// `Color("提现", "ff7a32")` is "<color=#ff7a32>提现</color>".
    static std::string Color(std::string_view text, std::string_view colorCode);
    static std::string Color(int num, std::string_view colorCode);
    static std::string Color(float num, std::string_view colorCode);
    static std::string Color(double num, std::string_view colorCode);

    /// `Size("元", 55)` is "<size=55>元</size>".
    static std::string Size(std::string_view text, float size);
    static std::string Size(int num, float size);
    static std::string Size(float num, float size);
    static std::string Size(double num, float size);
};
