#pragma once

#include "framework/core/LogMask.h"

#include <string>
#include <string_view>

/// Keeps the SDK's secrets out of the log: what `LogMask` hides (user tokens, access tokens, request tokens) and
/// the ad network's key.
class SecretMask {
public:
    static constexpr std::string_view hidden = LogMask::mask;

    /// The text with the values of "st", "access_token", "token" and "ToponAppKey" replaced by `hidden`, both in
    /// JSON (`"token":"..."`) and as `token=...`, in a query or in free text.
    static std::string Apply(std::string_view text);

    /// `hidden` for a secret that is set, the empty text for one that is not.
    static std::string Hide(std::string_view secret) { return secret.empty() ? std::string() : std::string(hidden); }
};
