/*
 * Encrypts and then encodes on the way out, and undoes the two steps in reverse order on the way
 * back.
 */
#include "framework/core/EncryptionExtension.h"

#include "engine/base/Crypto.h"

std::optional<std::string> EncryptionExtension::AESEncryptedString(const std::optional<std::string>& str,
                                                                   std::string_view key) {
    // Without this test an empty text would still yield a full block, since PKCS7 always adds
    // padding.
    if (!str || str->empty())
        return std::nullopt;
    return Base64Encode(AesEcbEncrypt(*str, key));
}

std::optional<std::string> EncryptionExtension::AESDecryptString(const std::optional<std::string>& str,
                                                                 std::string_view key) {
    if (!str || str->empty())
        return std::nullopt;
    const std::optional<std::string> cipher = Base64Decode(*str);
    if (!cipher)
        return std::nullopt;
    return AesEcbDecrypt(*cipher, key);
}
