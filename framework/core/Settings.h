#pragma once

#include "engine/base/Fields.h"
#include "framework/core/SingletonTemplate.h"

/// The publisher's backend. With no host set, the local stand-in starts and supplies host, authority and key.
struct BackendSettings {
    /// Host names, each with an optional ":port".
    std::string production_host;
    std::string staging_host;

    /// An extra authority to trust, in PEM; validation itself cannot be turned off.
    std::string ca_file;

    /// The 16-character key of the request token, shared with the backend.
    std::string token_key;

    /// A PKCS#12 file that the framework's task-based client presents when a server asks for a certificate;
    /// empty for its default file. Its password is given here only, and is never logged.
    std::string client_certificate;
    std::string client_certificate_password;

    FIELDS(production_host, staging_host, ca_file, token_key, client_certificate, client_certificate_password)
};

/// What the settings file tells the framework and the game. The program fills it before the first scene loads;
/// everything else only reads it.
class Settings : public SingletonTemplate<Settings> {
public:
    BackendSettings backend;

    /// Chooses the staging backend instead of the production one.
    bool debug = false;

    /// The user id that requests carry before the account SDK has given one.
    std::string fallback_user_id = "1000001";

    /// The host that the device monitor pings.
    std::string ping_host = "localhost";
};
