#pragma once

#include "engine/base/Fields.h"

/// The body that most game posts carry. Every field is always sent; unset ones go out as "" and 0.
struct LoginResponse {
    /// The SDK user id.
    std::string uid;
    std::string product_id;
    std::string openid;
    std::string oaid;
    std::string nickname;
    std::string headimgurl;
    double stage_num = 0;
    std::string user_video;

    /// The request token.
    std::string st;

    FIELDS(uid, product_id, openid, oaid, nickname, headimgurl, stage_num, user_video, st)
};
