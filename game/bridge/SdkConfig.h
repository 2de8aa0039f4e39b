#pragma once

#include "engine/base/Fields.h"

/// The product's identity towards the SDK and its partners, from the built-in asset "SdkConfig". Read-only.
struct SdkConfig {
    std::string WxAppId;
    /// The "productId" request header, also read as the integer product id of request records.
    std::string product_id;
    std::string product_name;
    std::string sdk_version;
    /// The channel until the SDK gives one.
    std::string channel;
    std::string AlipayId;
    std::string AlipaScheme;
    std::string BuglyAppId;
    std::string UMengAppId;
    std::string UMengChannel;
    /// The analytics service's application id and report address.
    std::string SSAppId;
    std::string SSReportUrl;
    std::string SMAppId;
    std::string ToponAppId;
    /// A secret of the ad network: log it only through `SecretMask::Hide`.
    std::string ToponAppKey;
    std::string CSJAppId;
    std::string GromoreAppId;
    bool log = false;
    std::string SSAppId_test;
    /// When off, every ad load fails at once.
    bool AdEnable = true;
    int MaxLoad = 0;

    FIELDS(WxAppId, product_id, product_name, sdk_version, channel, AlipayId, AlipaScheme, BuglyAppId, UMengAppId,
           UMengChannel, SSAppId, SSReportUrl, SMAppId, ToponAppId, ToponAppKey, CSJAppId, GromoreAppId, log,
           SSAppId_test, AdEnable, MaxLoad)
};
