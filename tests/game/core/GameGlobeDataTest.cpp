/*
 * Follows the stage count and the balance of GameGlobeData through the events it broadcasts, and
 * its login record through LocalStore.
 */
#include "game/core/GameGlobeData.h"

#include "framework/core/LocalStore.h"
#include "game/core/EventManagerEx.h"
#include "tests/support/EngineTest.h"

namespace {

using GameGlobeDataTest = EngineTest;

TEST_F(GameGlobeDataTest, TheStageShownIsTheOneBeforeTheCountAndEveryChangeIsBroadcast) {
    // Both callbacks write to this one list, so the order between balance and stage events is
    // checked as well.
    std::vector<std::string> heard;
    EventManagerEx::OnStageDataChanged.AddEventListener(
        Action<int>([&heard](int stage) { heard.push_back("stage " + std::to_string(stage)); }));
    EventManagerEx::OnCurrencyDataChanged.AddEventListener(
        Action<double>([&heard](double balance) { heard.push_back("balance " + ToText(balance)); }));
    GameGlobeData& globe = GameGlobeData::Instance();
    bool isCalled = false;
    globe.InitGameData([&isCalled] { isCalled = true; });
    EXPECT_TRUE(isCalled);
    globe.UpdatePlayerData();
    EventManagerEx::OnGameNextStage.BroadcastMessage();
    globe.playerStage.ChangeValue(0);
    EXPECT_THAT(heard, testing::ElementsAre("balance 1.53", "stage 1", "stage 1", "stage 2", "stage 2"));
    // The count stands at 3 while the last stage heard was 2: listeners get the count less one.
    EXPECT_EQ(globe.stage, 3);
}

TEST_F(GameGlobeDataTest, TheLoginRecordIsAbsentUntilStoredAndADamagedOneStillCounts) {
    GameGlobeData& globe = GameGlobeData::Instance();
    EXPECT_FALSE(globe.GetGlobeData());
    globe.SetGlobeData({.IsFirstLogin = true});
    ASSERT_TRUE(globe.GetGlobeData());
    EXPECT_TRUE(globe.GetGlobeData()->IsFirstLogin);
    // The text breaks off after the colon, so it cannot be parsed. The reader logs an error and
    // returns a record with IsFirstLogin false, which callers can tell from the empty result of a
    // record never stored.
    LocalStore::SetStringValue("GLOBEDATA", R"({"IsFirstLogin":)");
    const std::optional<LoginData> damaged = globe.GetGlobeData();
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(damaged->IsFirstLogin);
    EXPECT_EQ(log.TakeErrors("login record cannot be read"), 1);
}

} // namespace
