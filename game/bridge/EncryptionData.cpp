/*
 * Makes a request token from the player's uid and the time. Both are taken at construction;
 * `ToString` then encrypts the object's JSON with the configured key and encodes the result as
 * Base64 text.
 */
#include "game/bridge/EncryptionData.h"

#include "engine/base/Clock.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "framework/core/Settings.h"
#include "game/core/GameDataManager.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr size_t keyLength = 16;

const std::string& TokenKey() {
    const std::string& key = Settings::Instance().backend.token_key;
    // Checked when a token is made, so a key of the wrong length makes `ToString` throw, not the
    // constructor.
    if (key.size() != keyLength)
        throw std::invalid_argument(Format("backend.token_key must be the backend's request token key of {0} "
                                           "characters; it has {1}, so no request token can be made",
                                           keyLength, key.size()));
    return key;
}

} // namespace

EncryptionData::EncryptionData()
    : uid(GameDataManager::Instance().Userdata.uid), time(static_cast<int32_t>(std::trunc(Clock::Get().Now()))) {}

std::string EncryptionData::ToString() const {
    return Base64Encode(AesEcbEncrypt(ToJson(*this).ToString(), TokenKey()));
}
