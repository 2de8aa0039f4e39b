#pragma once

#include <optional>
#include <string>
#include <string_view>

// Encodings and ciphers that the backend's protocol uses, over the system's crypto library.

std::string Base64Encode(std::string_view bytes);

/// None when the text is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// AES in ECB mode with PKCS7 padding. A key of 16, 24 or 32 bytes gives AES-128, -192 or -256; throws
/// `std::invalid_argument` for any other length, and `std::runtime_error` should the library fail.
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);

/// None when the bytes do not decrypt under the key or their padding is wrong.
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);
