#include "engine/net/HttpsClient.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "tests/journeys/JourneyFixture.h"

#include <cmath>

namespace {

// Garbled first: in the short form it meets the tables' endpoint, whose damaged rows the game must survive.
constexpr SandboxFault faults[] = {SandboxFault::Garbled, SandboxFault::Hang,     SandboxFault::ServerError,
                                   SandboxFault::Empty,   SandboxFault::HalfBody, SandboxFault::WrongTypes,
                                   SandboxFault::NullData};

/// The endpoints that starting and playing a first level reach; the long form adds the rest.
const std::vector<std::string> playedPaths = {
    "/api/backend/game_config_messages/gain_rules",
    "/murn_toka/stages",
    "/murn_toka/wechat_user/update_user_source",
    "/murn_toka/wechat_user/update_user_reward",
    "/murn_toka/stages/verify_stage",
    "/api/v1/wechat_user/update_ecpm",
    "/murn_toka/withdraw_list/v1210_withdraw_list",
};

const std::vector<std::string> otherPaths = {
    "/murn_toka/wechat_user",
    "/murn_toka/stages/receive",
    "/murn_toka/auto_withdraw",
    "/murn_toka/luck_draw/luck_draw",
    "/murn_toka/luck_packet",
    "/murn_toka/daily_box",
    "/murn_toka/daily_red_packet",
    "/murn_toka/daily_red_packet/receive",
    "/murn_toka/daily_tasks/task_lists",
    "/murn_toka/level_tasks",
    "/murn_toka/red_bag",
    "/murn_toka/red_bag/receive",
    "/murn_toka/golden",
    "/murn_toka/golden/receive",
    "/api/v1/wechat_user/withdraw_logs",
    "/murn_toka/init/bullet_chat_function",
    "/elimination/daily_box",
    "/elimination/level_tasks",
    "/elimination/daily_tasks/receive",
    "/elimination/tasks/receive",
};

/// The endpoints that meet the fault: in the short form one played endpoint for each fault, so that every played
/// endpoint meets one; in the long form every endpoint. One run for each fault in both forms keeps the test list
/// the same.
std::vector<std::string> PathsFor(SandboxFault fault) {
    if (IsLongRun()) {
        std::vector<std::string> paths = playedPaths;
        paths.insert(paths.end(), otherPaths.begin(), otherPaths.end());
        return paths;
    }
    std::vector<std::string> paths;
    const size_t index = std::find(std::begin(faults), std::end(faults), fault) - std::begin(faults);
    for (size_t path = index; path < playedPaths.size(); path += std::size(faults))
        paths.push_back(playedPaths[path]);
    return paths;
}

class BadBackendTest : public HardRunTest, public testing::WithParamInterface<SandboxFault> {
protected:
    BadBackendTest() { skipsTutorial = true; }

    /// The player's cash as the game shows it and as the backend's ledger holds it, in thousandths of a yuan.
    std::pair<int64_t, int64_t> Cash() {
        const PlayerGameData& record = GameDataManager::Instance().Userdata;
        return {std::llround(record.reward * 1000), Game().Sandbox()->Balance(record.uid)};
    }

    /// A fresh player's start, first level and hub entries with the endpoint misbehaving, then a start once the
    /// backend is well.
    void PlayAgainst(const std::string& path, SandboxFault fault);
};

} // namespace

void BadBackendTest::PlayAgainst(const std::string& path, SandboxFault fault) {
    Launch();
    Game().Sandbox()->SetFault(path, fault);
    // A reply held back is waited for a few seconds of real time only; it then ends by its time-out on the game's
    // clock, while the other requests are still waited for. The few seconds leave a busy machine time to answer
    // the requests that are not held, which would otherwise time out as well.
    if (fault == SandboxFault::Hang)
        HttpsClient::Get().SetSettleLimit(5);

    // Start, play a level and look at the hub's entries, with the endpoint misbehaving throughout.
    if (WaitForBoard(40).size() == 64)
        ClearBoard();
    for (const char* screen :
         {"WithDrawPanelScreen", "DailyTreasureChestPanelScreen", "UITaskPanel", "GoldPanelScreen"}) {
        Run("open " + std::string(screen));
        Run("wait 3");
    }
    Run("wait 12");
    const int hits = Game().Sandbox()->FaultHits();
    const auto [shown, paid] = Cash();
    EXPECT_LE(shown, paid) << "the game shows cash that the backend did not pay";
    EXPECT_EQ(log.Count("Unhandled exception"), 0);
    log.TakeErrors("");
    if (std::find(playedPaths.begin(), playedPaths.end(), path) != playedPaths.end()) {
        EXPECT_GT(hits, 0) << "the journey never reached " << path;
    }

    // Once the backend is well, a fresh start deals a playable board and shows what the backend holds.
    Game().Sandbox()->SetFault("", SandboxFault::None);
    Relaunch();
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    const std::optional<Tile> group = TileOfAGroup(Tiles());
    ASSERT_TRUE(group);
    TapAt(group->x, group->y);
    Run("wait 2");
    EXPECT_LT(Tiles().size(), 64u) << "the board takes taps";
    GetGameDataControl::Instance().UpdatePlayerData();
    Run("wait 2");
    const auto [shownAfter, paidAfter] = Cash();
    EXPECT_EQ(shownAfter, paidAfter);
    EXPECT_EQ(log.Count("Unhandled exception"), 0);
    Run("quit");
}

TEST_P(BadBackendTest, TheGameShowsNoUnpaidRewardAndRecoversOnceTheBackendIsWell) {
    for (const std::string& path : PathsFor(GetParam())) {
        SCOPED_TRACE(path);
        PlayAgainst(path, GetParam());
        UseAnEmptyDataFolder();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BadBackendTest, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<SandboxFault>& info) {
                             return std::string(EnumName(info.param));
                         });
