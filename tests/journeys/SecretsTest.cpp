/*
 * Plays a session with secrets whose values the test knows, then searches the written log and
 * analytics files for each of them. The values are collected while the game runs, and the files
 * are read after it has quit. Two checks that expected text is in the log keep a journey that
 * never reached the claims from passing.
 */
#include "engine/base/Files.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/core/GameDataManager.h"
#include "tests/journeys/JourneyFixture.h"

#include <gmock/gmock.h>

namespace {

// Spliced unescaped into the launch JSON, so it must hold no quote or backslash.
constexpr const char* certificatePassword = "pass-Quill-7731";

/// A full journey of a player past the tutorial, so that it reaches the level's claims.
class SecretsTest : public HardRunTest {
protected:
    SecretsTest() { skipsTutorial = true; }
};

/// The request tokens that the player may have sent between the two moments, whole seconds since 1970.
std::vector<std::string> RequestTokens(int32_t uid, int32_t from, int32_t to) {
    std::vector<std::string> tokens;
    // Both ends count: from 100 to 102 gives three tokens. The exact second of a request isn't
    // known here, so each candidate is built.
    for (int32_t second = from; second <= to; ++second) {
        EncryptionData token;
        token.uid = uid;
        token.time = second;
        tokens.push_back(token.ToString());
    }
    return tokens;
}

} // namespace

TEST_F(SecretsTest, AfterAFullJourneyTheLogAndTheAnalyticsHoldNoSecret) {
    Launch("main", R"({"backend": {"client_certificate_password": ")" + std::string(certificatePassword) + R"("}})");
    const int32_t start = EncryptionData().time;
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    ClearBoard();
    for (const char* screen : {"WithDrawPanelScreen", "DailyTreasureChestPanelScreen", "UITaskPanel"}) {
        Run("open " + std::string(screen));
        Run("wait 3");
    }
    Run("pause");
    Run("resume");
    Run("wait 5");

    std::vector<std::pair<std::string, std::string>> secrets = {
        {"token key", Game().Settings().backend.token_key},
        {"access token", SdkLocalCacal::Instance().GetSdkData().access_token},
        {"app key", SdkMain::Instance().sdkConfig.ToponAppKey},
        {"certificate password", certificatePassword},
    };
    const int32_t uid = GameDataManager::Instance().Userdata.uid;
    // With no player id the rebuilt tokens would match no real request, and their search would
    // prove nothing.
    ASSERT_GT(uid, 0);
    for (const std::string& token : RequestTokens(uid, start, EncryptionData().time))
        secrets.emplace_back("request token", token);
    Run("quit");

    const std::optional<std::string> logText = ReadFile(DataFolder() + "/lumbri.log");
    const std::optional<std::string> analytics = ReadFile(DataFolder() + "/sandbox/analytics.jsonl");
    ASSERT_TRUE(logText && analytics);
    EXPECT_THAT(*logText, testing::HasSubstr("verify_stage")) << "the journey reached the claims";
    EXPECT_THAT(*logText, testing::HasSubstr(R"("st":"***")")) << "requests with a token were logged, masked";
    for (const auto& [what, value] : secrets) {
        // An empty value would be found at position 0 of any text, and a very short one could
        // match by chance.
        ASSERT_GE(value.size(), 8u) << what << " is known";
        EXPECT_EQ(logText->find(value), std::string::npos) << "the log holds the " << what;
        EXPECT_EQ(analytics->find(value), std::string::npos) << "the analytics hold the " << what;
    }
}
