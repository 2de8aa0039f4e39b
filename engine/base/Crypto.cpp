/*
 * Wraps the crypto library's Base64 and AES calls in functions on strings. Decoding first passes
 * the text through a strict check, since the library's decoder is more lenient, and both AES
 * directions share one cipher routine. Bad input data comes back as none, while a key of the wrong
 * length or a failed setup throws.
 */
#include "engine/base/Crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Line breaks are tolerated, as the command-line tools wrap their output; anything else must be strict Base64.
std::optional<std::string> StripLineBreaks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
        if (c != '\n' && c != '\r')
            compact += c;
    if (compact.size() % 4 != 0)
        return std::nullopt;
    // At most two trailing "=" count as padding and are left out of the check below. An "="
    // anywhere else is refused: "ab=c" has no padding by this count, so its third character fails.
    const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    for (size_t i = 0; i + padding < compact.size(); ++i)
        if (!IsBase64Character(compact[i]))
            return std::nullopt;
    return compact;
}

// Runs one whole encryption or decryption; none when the library refuses, as for a wrong padding.
std::optional<std::string> RunCipher(std::string_view input, std::string_view key, bool encrypt) {
    // The key's length alone selects the AES variant.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                               : key.size() == 32 ? EVP_aes_256_ecb()
                                                  : nullptr;
    if (!cipher)
        throw std::invalid_argument("An AES key must be 16, 24 or 32 bytes");
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, encrypt))
        throw std::runtime_error("The cipher could not be set up");
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32. The spare block leaves room
    // for that.
    std::string output(input.size() + 16, '\0');
    int written = 0, finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // The final call writes behind what the update wrote. When encrypting 5 bytes, the update
    // writes 0 and the final call 16; when decrypting, the final call is the one that checks the
    // padding.
    if (!EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + written, &finalWritten))
        return std::nullopt;
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(finalWritten));
    return output;
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    // Each started group of 3 bytes gives 4 characters, and the library adds a terminating zero: 4
    // bytes need 8 + 1. The resize below drops the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    const auto compact = StripLineBreaks(text);
    if (!compact)
        return std::nullopt;
    std::string bytes(compact->size() / 4 * 3 + 1, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(*compact),
                                       static_cast<int>(compact->size()));
    if (length < 0)
        return std::nullopt;
    // The block decoder counts the padding as bytes of zero.
    const size_t padding = compact->ends_with("==") ? 2 : compact->ends_with('=') ? 1 : 0;
    // "TQ==" decodes to a length of 3, of which 2 are padding, so 1 byte remains.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::string AesEcbEncrypt(std::string_view plain, std::string_view key) {
    std::optional<std::string> encrypted = RunCipher(plain, key, true);
    if (!encrypted)
        throw std::runtime_error("The text could not be encrypted");
    return std::move(*encrypted);
}

std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    // Padding makes even an empty text 16 bytes long, so an empty or uneven input cannot be a
    // whole cipher text. This is decided before the key's length is looked at; past this point a
    // wrong length throws.
    if (cipher.empty() || cipher.size() % 16 != 0)
        return std::nullopt;
    return RunCipher(cipher, key, false);
}
