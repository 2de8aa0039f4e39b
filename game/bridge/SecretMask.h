#pragma once

#include <string>
#include <string_view>

/// Keeps the SDK's secrets out of the log: user tokens, access tokens and the ad network's key.
class SecretMask {
public:
    static constexpr std::string_view hidden = "***";

    /// The text with the values of the keys "st", "access_token", "token" and "ToponAppKey" replaced by
    /// `hidden`, both in JSON (`"token":"..."`) and in query form (`token=...`).
    static std::string Apply(std::string_view text);

    /// `hidden` for a secret that is set, the empty text for one that is not.
    static std::string Hide(std::string_view secret) { return secret.empty() ? std::string() : std::string(hidden); }
};
