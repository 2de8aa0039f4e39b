#pragma once

#include "engine/base/Fields.h"
#include "framework/core/SingletonTemplate.h"

/// The set-up of `HttpClient`, from a built-in asset. The certificate's password never comes from the asset:
/// the settings give it.
struct HttpConfigScriptable {
    /// The host, with its port when it has one.
    std::string uri;

    /// The request time-out in seconds; only whole seconds count.
    float httpTimeOut = 5;

    /// A PKCS#12 client certificate file; empty for none.
    std::string certificatePath;

    /// Opens `certificatePath`.
    std::string password;

    FIELDS(uri, httpTimeOut, certificatePath)
};

/// Holds the configuration of the build: "DebugHttpConfig" with the staging backend, "ReleaseHttpConfig"
/// otherwise.
class HttpConfig : public SingletonTemplate<HttpConfig> {
public:
    HttpConfigScriptable config;

    /// Loads the asset, with the password from the settings. A missing asset is logged and leaves the defaults.
    void Init() override;
};
