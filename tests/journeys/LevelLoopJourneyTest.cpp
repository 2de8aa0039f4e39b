#include "game/core/GameDataManager.h"
#include "tests/journeys/JourneyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view rewardPath = "/murn_toka/wechat_user/update_user_reward";
constexpr std::string_view scorePath = "/murn_toka/wechat_user/update_user_source";
constexpr std::string_view verifyPath = "/murn_toka/stages/verify_stage";
constexpr std::string_view recordPath = "/murn_toka/stages";

/// A request's path with the body's fields that tell one post from another.
std::string Describe(const SandboxRequest& request) {
    if (request.path == recordPath)
        return std::string(recordPath);
    const Json body = Json::Parse(request.body);
    if (request.path == rewardPath)
        return "reward star=" + std::to_string(body["star"].AsInt());
    if (request.path == scorePath)
        return "score source=" + std::to_string(body["source"].AsInt());
    return "verify stage=" + std::to_string(body["stage_num"].AsInt()) + " uid=" + std::to_string(body["uid"].AsInt()) +
           " st=" + body["st"].AsString();
}

/// The level loop's requests from `from` on, described.
std::vector<std::string> LevelRequests(const std::vector<SandboxRequest>& requests, size_t from) {
    std::vector<std::string> described;
    for (size_t i = from; i < requests.size(); ++i) {
        const std::string_view path = requests[i].path;
        if (path == rewardPath || path == scorePath || path == verifyPath || path == recordPath)
            described.push_back(Describe(requests[i]));
    }
    return described;
}

/// The requests with each clear's two posts in one order: both go out at once, on separate connections, so the
/// backend may take either first. The clears themselves, and what follows them, keep their order.
std::vector<std::string> InClearOrder(std::vector<std::string> requests, size_t clears) {
    for (size_t clear = 0; clear < clears && 2 * clear + 1 < requests.size(); ++clear)
        std::sort(requests.begin() + 2 * clear, requests.begin() + 2 * clear + 2);
    return requests;
}

Json Event(std::string_view text) {
    return Json::Parse(text);
}

/// The events that the level loop sends for one level, in the order it sends them.
std::vector<Json> LevelEvents(int stage) {
    const std::string level = std::to_string(stage);
    const std::string pass = "user_first_level_pass_" + level;
    return {
        Event(R"({"event":"level_start","properties":{"level_id":)" + level + "}}"),
        Event(R"({"event":"level_begins","properties":{"level_id":)" + level + R"(,"level_name":"关卡开始)" + level +
              "\"}}"),
        Event(R"({"event":"clear_star","properties":{"star_tap":)" + level + "}}"),
        Event(R"({"event":"star_destory","properties":{"level_id":)" + level + "}}"),
        Event(R"({"event":")" + pass + R"(","properties":{")" + pass + R"(":0}})"),
        Event(R"({"event":"level_end","properties":{"level_id":)" + level + "}}"),
        Event(R"({"event":"level_over","properties":{"level_id":)" + level + R"(,"level_name":"关卡结束)" + level +
              "\"}}"),
    };
}

bool IsLevelEvent(const Json& event) {
    static const std::set<std::string> names{"level_start",  "level_begins", "clear_star",
                                             "star_destory", "level_end",    "level_over"};
    const std::string& name = event["event"].AsString();
    return names.contains(name) || name.starts_with("user_first_level_pass_");
}

std::vector<Json> LevelEventsSent(const std::vector<Json>& events) {
    std::vector<Json> sent;
    std::copy_if(events.begin(), events.end(), std::back_inserter(sent), IsLevelEvent);
    return sent;
}

using LevelLoopJourneyTest = JourneyTest;

} // namespace

TEST_F(LevelLoopJourneyTest, PlaysThreeLevelsByTapsAndTheNextLaunchResumesAtTheFourth) {
    skipsTutorial = true;
    Launch();
    std::vector<Json> expectedEvents;
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE("level " + std::to_string(stage));
        const std::vector<Tile> board = WaitForBoard(60);
        const size_t firstRequest = Requests().size();
        ExpectABoardByTheRules(board);
        ASSERT_EQ(board.size(), 64);
        EXPECT_EQ(GameDataManager::Instance().Userdata.stage_num, stage);
        EXPECT_EQ(TextOf("Txt_Count"), "第 " + std::to_string(stage) + " 关");

        // Each clear posts its reward and its score; the level's end posts the verification, which the
        // backend takes as the pass, and the claim refreshes the player record.
        const std::vector<size_t> groups = ClearBoard();
        ASSERT_FALSE(groups.empty());
        EXPECT_TRUE(Tiles().empty()) << "the end test finds no group and the level ends";
        ASSERT_TRUE(WaitUntilTappable("btn_NormalClame")) << "the level red packet opens";
        Run("tap btn_NormalClame");
        // The claim refreshes the player record once the backend has answered it.
        const auto refreshed = [&] {
            const std::vector<std::string> sent = LevelRequests(Requests(), firstRequest);
            return !sent.empty() && sent.back() == recordPath;
        };
        EXPECT_TRUE(WaitFor(refreshed)) << "the claim refreshes the player record";

        std::vector<std::string> expectedRequests;
        for (const size_t n : groups) {
            expectedRequests.push_back("reward star=" + std::to_string(n));
            expectedRequests.push_back("score source=" + std::to_string(5 * n * n));
        }
        expectedRequests.push_back("verify stage=" + std::to_string(stage) + " uid=0 st=");
        expectedRequests.push_back(std::string(recordPath));
        EXPECT_THAT(InClearOrder(LevelRequests(Requests(), firstRequest), groups.size()),
                    testing::ElementsAreArray(InClearOrder(expectedRequests, groups.size())));

        const std::vector<Json> level = LevelEvents(stage);
        expectedEvents.insert(expectedEvents.end(), level.begin(), level.end());
    }
    // The claim of the third level's packet deals the fourth board.
    const std::vector<Json> fourth = LevelEvents(4);
    expectedEvents.insert(expectedEvents.end(), fourth.begin(), fourth.begin() + 2);
    ASSERT_EQ(WaitForBoard(10).size(), 64);
    EXPECT_THAT(LevelEventsSent(AnalyticsEvents()), testing::ElementsAreArray(expectedEvents));

    Relaunch();
    ExpectABoardByTheRules(WaitForBoard(60));
    EXPECT_EQ(GameDataManager::Instance().Userdata.stage_num, 4);
    EXPECT_EQ(TextOf("Txt_Count"), "第 4 关");
    const std::vector<Json> sent = LevelEventsSent(AnalyticsEvents());
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent.end()[-2], fourth[0]) << "the second launch starts the fourth level";
    EXPECT_EQ(sent.end()[-1], fourth[1]);
    Run("quit");
}
