#pragma once

#include <optional>
#include <string>
#include <string_view>

// Encodings and ciphers that the backend's protocol uses, over the system's crypto library.

std::string Base64Encode(std::string_view bytes);

/// None when the text is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// AES-128 in ECB mode with PKCS7 padding. The key must be 16 bytes; throws `std::invalid_argument` otherwise.
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);

/// None when the bytes do not decrypt under the key or their padding is wrong.
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);
