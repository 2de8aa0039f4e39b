#pragma once

#include "engine/base/Fields.h"

/// The SDK's login result, kept under "OpenidData" by the messenger login.
struct TouristLoginJsonData {
    std::string id;
    std::string access_token;
    std::string main_product_id;
    std::string main_product_name;
    std::string product_id;
    std::string product_name;
    std::string headimgurl;
    std::string nickname;
    std::string openid;
    std::string oaid;
    bool real_name_authenticated = false;
    std::string version;
    bool whether_asult = false;

    /// "id:", id, "access_token:", access token and "product_id:", product id, with no separators. The access
    /// token is in it, so it is not for the log as it stands.
    std::string ToString() const;

    FIELDS(id, access_token, main_product_id, main_product_name, product_id, product_name, headimgurl, nickname, openid,
           oaid, real_name_authenticated, version, whether_asult)
};
