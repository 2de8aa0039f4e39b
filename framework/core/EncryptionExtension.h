#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The string helpers of the request token: AES in ECB mode with PKCS7 padding and standard Base64 with padding,
/// with no initialisation vector and no salt. The key's value belongs to the caller.
namespace EncryptionExtension {

/// None for none or an empty text. Otherwise the UTF-8 bytes encrypted under the key's bytes, in Base64. A key of
/// 16 characters gives AES-128, of 24 or 32 AES-192 or AES-256; throws `std::invalid_argument` for another length.
std::optional<std::string> AESEncryptedString(const std::optional<std::string>& str, std::string_view key);

/// The inverse. None for none or an empty text, and for a text that is not Base64 or does not decrypt under
/// the key, whose length is as above.
std::optional<std::string> AESDecryptString(const std::optional<std::string>& str, std::string_view key);

} // namespace EncryptionExtension
