/*
 * Compares AES in ECB mode, written as Base64, with known results in both directions, and then
 * checks what is refused. Malformed data gives an empty optional, while a key of the wrong length
 * throws.
 */
#include "engine/base/Crypto.h"

#include <gtest/gtest.h>

namespace {

// Made with: printf TEXT | openssl enc -aes-128-ecb -K <hex of key> -nosalt -base64 -A (-aes-192-ecb and
// -aes-256-ecb for the longer keys)
constexpr std::string_view key = "lumbri-test-key!";

} // namespace

TEST(Crypto, MatchesTheCommandLineTool) {
    // A text of exactly one block encrypts to two, 32 bytes or 44 Base64 characters, because the
    // padding adds a block of its own.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"uid":"1000001","time":1894708800})", "cvsUs7//OCfV1H3Mc/9shVLFOJRYOcL5yvfWsncEynQsqphL0Rp4XudOa65cefB3"},
        {"", "HoozcYRmlBOq5TLh0Di4Pg=="},
        {"exactly 16 bytes", "gd0SUCcF5EMDTFImXd5D6h6KM3GEZpQTquUy4dA4uD4="},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(Base64Encode(AesEcbEncrypt(plain, key)), cipher) << plain;
        const auto bytes = Base64Decode(cipher);
        // Stops here on a failed decode, since the next line reads the optional.
        ASSERT_TRUE(bytes) << cipher;
        EXPECT_EQ(AesEcbDecrypt(*bytes, key), std::string(plain));
    }
}

TEST(Crypto, TakesTheLongerKeysForTheLongerCiphers) {
    // The length of the key picks the cipher: 24 bytes for AES-192 and 32 for AES-256. The 17
    // bytes tried below fit none.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"lumbri-test-key!lumbri-t", "igL2m6+Txo1y9F4+jmNm6Q=="},
        {"lumbri-test-key!lumbri-test-key!", "U/C68fUSwWg9tAhYo2dDLg=="},
    };
    for (const auto& [longKey, cipher] : cases) {
        EXPECT_EQ(Base64Encode(AesEcbEncrypt("a secret", longKey)), cipher) << longKey;
        EXPECT_EQ(AesEcbDecrypt(*Base64Decode(cipher), longKey), "a secret");
    }
    EXPECT_THROW(AesEcbEncrypt("a secret", "lumbri-test-key!!"), std::invalid_argument);
}

TEST(Crypto, RefusesWhatDoesNotDecode) {
    // Bad lengths, padding in the wrong place and a character outside the alphabet.
    for (const char* text : {"abc", "ab=c", "a===", "ab!d", "=abc"})
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    // Nothing may follow the padding, although a line break before it is skipped.
    EXPECT_EQ(Base64Decode("aGk=\naGk="), std::nullopt);
    EXPECT_EQ(Base64Decode("aGk\n="), "hi");
    EXPECT_EQ(Base64Decode(""), "");

    const std::string cipher = AesEcbEncrypt("a secret", key);
    EXPECT_EQ(AesEcbDecrypt(cipher, "another-key-0123"), std::nullopt);
    // Fifteen bytes are not a whole block.
    EXPECT_EQ(AesEcbDecrypt(cipher.substr(0, 15), key), std::nullopt);
    EXPECT_EQ(AesEcbDecrypt("", key), std::nullopt);
    EXPECT_THROW(AesEcbEncrypt("a secret", "short"), std::invalid_argument);
}
