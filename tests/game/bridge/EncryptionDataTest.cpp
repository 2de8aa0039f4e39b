/*
 * Tests the token that EncryptionData makes: the user id and the current second as JSON, encrypted
 * with AES-128 in ECB mode under the backend's token_key and written as Base64. The fixture sets
 * the key, and a test sets the user id or moves the clock before it creates the object.
 */
#include "game/bridge/EncryptionData.h"

#include "engine/base/Clock.h"
#include "engine/base/Crypto.h"
#include "framework/core/Settings.h"
#include "game/core/GameDataManager.h"
#include "tests/support/EngineTest.h"

namespace {

class EncryptionDataTest : public EngineTest {
protected:
    EncryptionDataTest() { Settings::Instance().backend.token_key = key; }

    // AES-128 takes a key of 16 bytes, one for each character here. The openssl command below gets
    // the same text in hex.
    static constexpr std::string_view key = "5f3c9a0e7b21d846";
};

} // namespace

// Each vector was made with
//   echo -n '<json>' | openssl enc -aes-128-ecb -K 35663363396130653762323164383436 -nosalt -base64 -A
TEST_F(EncryptionDataTest, TheTokenEqualsTheCommandLineToolsVectors) {
    struct Case {
        int uid;
        std::string_view json, token;
    };
    // The texts cover two padded sizes: the first has 29 characters and fills 32 bytes, the third
    // has 33 and needs 48.
    const Case cases[] = {
        {123, R"({"uid":123,"time":1894708800})", "cHDJvY4feIcyH37i5EnHEQWa7FC1BtYBoeoU6AMEDcc="},
        {0, R"({"uid":0,"time":1894708800})", "mcst38P5XyWkXKHoCUMKkNWZRqchtsb1Tf1G6OUhfJE="},
        {1234567, R"({"uid":1234567,"time":1894708800})",
         "d3a9ell9Ixun1wWOggKBRvVDAXM4BlJBOzPB/CJ6jcsCdIyQnJOTJpzFlBfqHwfT"},
    };
    for (const Case& test : cases) {
        GameDataManager::Instance().Userdata.uid = test.uid;
        const EncryptionData data;
        EXPECT_EQ(data.time, static_cast<int32_t>(startTime));
        EXPECT_EQ(ToJson(data).ToString(), test.json);
        EXPECT_EQ(data.ToString(), test.token) << test.json;
        EXPECT_EQ(AesEcbDecrypt(*Base64Decode(data.ToString()), key), test.json);
    }
}

TEST_F(EncryptionDataTest, TheTimeIsWholeSecondsAndTheSameSecondGivesTheSameToken) {
    // The clock stands at 0.75, 0.95 and then 1.05 seconds after the start. The first two fall in
    // the same second because the fraction is cut off; rounding would already give the next one.
    Clock::Get().Advance(0.75);
    const EncryptionData first;
    Clock::Get().Advance(0.2);
    const EncryptionData second;
    EXPECT_EQ(first.time, static_cast<int32_t>(startTime));
    EXPECT_EQ(first.ToString(), second.ToString());
    Clock::Get().Advance(0.1);
    EXPECT_NE(EncryptionData().ToString(), first.ToString());
}

TEST_F(EncryptionDataTest, AKeyThatIsNot16CharactersMakesNoToken) {
    // Keys one character too short and one too long are refused as well, neither padded nor cut.
    for (const std::string_view wrong : {"", "5f3c9a0e7b21d84", "5f3c9a0e7b21d8460"}) {
        Settings::Instance().backend.token_key = wrong;
        try {
            (void)EncryptionData().ToString();
            ADD_FAILURE() << "a token was made with the key \"" << wrong << "\"";
        } catch (const std::invalid_argument& error) {
            // The message has to name the setting, so that whoever reads it knows which value to
            // correct.
            EXPECT_THAT(error.what(), testing::HasSubstr("token_key")) << wrong;
        }
    }
}
