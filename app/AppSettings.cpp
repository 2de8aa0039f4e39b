#include "app/AppSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <array>

namespace {

struct Choice {
    std::string_view key;
    const std::string& value;
    std::initializer_list<std::string_view> allowed;
};

void CheckChoices(const AppSettings& settings, const std::string& path) {
    const SandboxSettings& sandbox = settings.sandbox;
    const std::array choices{
        Choice{"sandbox: login",
               sandbox.login,
               {"ok", "net_error", "forbidden", "device_forbidden", "too_young", "init_fail"}},
        Choice{"sandbox: wechat", sandbox.wechat, {"ok", "fail"}},
        Choice{"sandbox: ads", sandbox.ads, {"complete", "no_fill"}},
    };
    for (const Choice& choice : choices) {
        if (std::ranges::find(choice.allowed, choice.value) != choice.allowed.end())
            continue;
        std::string allowed;
        for (const std::string_view name : choice.allowed)
            allowed += Format("{0}\"{1}\"", allowed.empty() ? "" : ", ", name);
        throw SettingsError(
            Format("{0}: {1}: expected one of {2}, not \"{3}\"", path, choice.key, allowed, choice.value));
    }
}

void CheckBackend(const AppSettings& settings, const std::string& path) {
    const std::string& key = settings.backend.token_key;
    if (settings.HasBackend() && key.size() != 16)
        throw SettingsError(Format("{0}: backend: token_key: a backend needs the 16-character key of its request "
                                   "token; this one has {1} characters",
                                   path, key.size()));
}

} // namespace

AppSettings AppSettings::Load(const std::optional<std::string>& path) {
    if (!path)
        return {};
    const std::optional<std::string> text = ReadFile(*path);
    if (!text)
        throw SettingsError(Format("{0}: the settings file cannot be read", *path));
    AppSettings settings;
    try {
        settings = FromJson<AppSettings>(Json::Parse(*text), {.isStrict = true});
    } catch (const JsonError& error) {
        throw SettingsError(Format("{0}: {1}", *path, error.what()));
    }
    CheckChoices(settings, *path);
    CheckBackend(settings, *path);
    return settings;
}

void AppSettings::Publish() const {
    Settings& published = Settings::Instance();
    published.backend = backend;
    published.debug = debug;
    published.fallback_user_id = fallback_user_id;
    published.ping_host = ping_host;
}
