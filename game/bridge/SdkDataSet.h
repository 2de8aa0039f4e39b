#pragma once

#include "engine/base/Fields.h"

/// The SDK's login state as the game keeps it under "sdklocal". Only `ecpm` is written by the game; the rest
/// comes from the SDK's login result.
struct SdkDataSet {
    /// The SDK user id: the "userId" request header, the uid of withdrawals.
    std::string id;
    std::string access_token;
    std::string main_product_id;
    std::string main_product_name;
    std::string product_id;
    std::string product_name;
    /// The messenger avatar's address and the nickname.
    std::string headimgurl;
    std::string nickname;
    bool real_name_authenticated = false;
    int loginType = 0;
    /// The user is an adult, so the login chain skips the anti-addiction step.
    bool whether_asult = false;
    /// The application version that the SDK saw; the "versions" request header when set.
    std::string version;
    bool wxLogined = false;
    /// The player's eCPM as the SDK reported it; -1 until a value has arrived.
    double ecpm = -1;

    FIELDS(id, access_token, main_product_id, main_product_name, product_id, product_name, headimgurl, nickname,
           real_name_authenticated, loginType, whether_asult, version, wxLogined, ecpm)
};
