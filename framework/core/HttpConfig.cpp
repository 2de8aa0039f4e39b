/*
 * Picks the HTTP configuration asset by backend and completes it with the password.
 */
#include "framework/core/HttpConfig.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "framework/core/NetTools.h"
#include "framework/core/Settings.h"

void HttpConfig::Init() {
    SingletonTemplate::Init();
    const std::string_view name = NetTools::UsesStagingHost() ? "DebugHttpConfig" : "ReleaseHttpConfig";
    if (const auto loaded = Assets::Get().LoadBuiltIn<HttpConfigScriptable>(name))
        config = *loaded;
    else
        Log::Error("the HTTP configuration {0} is missing", name);
    // Set after the asset is copied, because that assignment replaces the whole record, password
    // included.
    config.password = Settings::Instance().backend.client_certificate_password;
}
