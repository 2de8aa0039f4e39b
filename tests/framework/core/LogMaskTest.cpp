/*
 * Checks two text helpers by input and expected output, with no engine running. One replaces the
 * values of secret keys in JSON and in query strings by three asterisks, the other turns text into
 * base64 cipher text and back.
 */
#include "framework/core/LogMask.h"

#include "framework/core/EncryptionExtension.h"

#include <gmock/gmock.h>

TEST(LogMaskTest, HidesTheValuesOfSecretKeysAndNothingElse) {
    // A name counts only as a whole key: "st" as a value and the key "stamp" stay as they are.
    // Text keeps its quotes around the mask, while a number or a nested object is replaced whole,
    // so 12345 becomes ***. An unterminated value is masked up to the end.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"st":"abc","first":"st","stamp":1})", R"({"st":"***","first":"st","stamp":1})"},
        {R"({"token" : 12345, "x":[1]})", R"({"token" : ***, "x":[1]})"},
        {R"({"access_token":"a\"b","n":1})", R"({"access_token":"***","n":1})"},
        {R"({"token":{"value":"abc","list":[1,"}"]},"n":2})", R"({"token":***,"n":2})"},
        {R"({"data":"{\"st\":\"abc\",\"k\":1}"})", R"({"data":"{\"st\":\"***\",\"k\":1}"})"},
        {"https://host/api?st=abc&id=4&token=xyz", "https://host/api?st=***&id=4&token=***"},
        {R"({"st":""})", R"({"st":"***"})"},
        {R"(plain text with st and token: none)", R"(plain text with st and token: none)"},
        {R"({"st":"unterminated)", R"({"st":"***)"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(LogMask::Hide(text), shown) << text;

    // A text cut off anywhere, as a long line may be, is still handled.
    const std::string whole = R"({"data":"{\"token\":\"x\"}","st" : {"a":["b"]},"q":"?st=1&token"})";
    // Both ends are included, so the empty and the whole text are tried too. Only the absence of
    // an exception is checked, not the masked text.
    for (size_t length = 0; length <= whole.size(); ++length)
        EXPECT_NO_THROW(LogMask::Hide(whole.substr(0, length))) << length;
}

TEST(EncryptionExtensionTest, EncryptsToBase64AndBackAndGivesNoneForNothing) {
    // Sixteen characters make a 128-bit key, one of the sizes that AES accepts.
    const std::string key = "0123456789abcdef";
    const std::optional<std::string> cipher = EncryptionExtension::AESEncryptedString(R"({"uid":"7"})", key);
    ASSERT_TRUE(cipher);
    EXPECT_THAT(*cipher, testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    // Base64 writes each three bytes as four characters and pads the last group.
    EXPECT_EQ(cipher->size() % 4, 0);
    EXPECT_EQ(EncryptionExtension::AESDecryptString(cipher, key), R"({"uid":"7"})");

    EXPECT_EQ(EncryptionExtension::AESEncryptedString("", key), std::nullopt);
    EXPECT_EQ(EncryptionExtension::AESEncryptedString(std::nullopt, key), std::nullopt);
    EXPECT_EQ(EncryptionExtension::AESDecryptString("", key), std::nullopt);
    EXPECT_EQ(EncryptionExtension::AESDecryptString("not base64!", key), std::nullopt);
}
