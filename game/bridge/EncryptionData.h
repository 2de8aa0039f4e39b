#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <string>

/// The short-lived token that a crediting request carries in its field `st`: who asks, and when. Make a fresh
/// one right before each request.
struct EncryptionData {
    /// The backend user id of the current player record; 0 before one has been loaded.
    int32_t uid = 0;

    /// Whole seconds since 1970-01-01 00:00 UTC.
    int32_t time = 0;

    /// Takes the current player's id and the current time.
    EncryptionData();

    /// The token: the record's compact JSON, encrypted under the backend's shared key (AES-128, ECB, PKCS7),
    /// then Base64. Throws `std::invalid_argument` when the setting `token_key` is not a key of 16 characters,
    /// rather than make a token that the backend cannot check.
    std::string ToString() const;

    FIELDS(uid, time)
};
