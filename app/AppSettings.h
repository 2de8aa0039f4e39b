#pragma once

#include "framework/core/Settings.h"

#include <optional>
#include <stdexcept>

/// A settings file that cannot be used. The message names the file and the key.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The outcomes that the local account SDK and ad service give.
struct SandboxSettings {
    std::string login = "ok";
    std::string wechat = "ok";
    std::string ads = "complete";
    double ecpm = 30;

    FIELDS(login, wechat, ads, ecpm)
};

/// The settings file, `--settings FILE`. Every key is optional.
struct AppSettings {
    BackendSettings backend;

    /// Chooses the staging backend instead of the production one.
    bool debug = false;

    /// The user id that requests carry before the account SDK has given one.
    std::string fallback_user_id = "1000001";

    /// The host that the device monitor pings.
    std::string ping_host = "localhost";

    /// A font file to use instead of the system's Chinese sans-serif face.
    std::string font_file;

    SandboxSettings sandbox;

    FIELDS(backend, debug, fallback_user_id, ping_host, font_file, sandbox)

    /// The defaults without a path. Throws `SettingsError` for a file that cannot be read, is not JSON, has an
    /// unknown key, a value of the wrong type or an outcome that does not exist.
    static AppSettings Load(const std::optional<std::string>& path);

    /// True when the game is to talk to a backend of its own rather than the local stand-in.
    bool HasBackend() const { return !backend.production_host.empty() || !backend.staging_host.empty(); }

    /// Hands the framework and the game what they read.
    void Publish() const;
};
