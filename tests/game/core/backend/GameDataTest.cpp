/*
 * Feeds server replies, written as JSON, to the game's data and checks what ends up in
 * GameDataManager. Replies to the first test travel as broadcasts, as they would from the network;
 * the withdrawal tests call GetGameDataControl directly with a list of tiers. GetGameDataControl
 * compares a tier's needs with counters from the reply and with the reward and level of the stored
 * player. Its results go partly into the return value and partly into the shared records, so each
 * case sets those records first.
 */
#include "engine/base/Json.h"
#include "framework/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/AutoData.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/LuckyLotteryData.h"
#include "game/core/backend/LuckyRedData.h"
#include "game/core/backend/UserData.h"
#include "game/core/backend/WithDrawData.h"
#include "tests/support/EngineTest.h"

namespace {

using GameDataTest = EngineTest;

template <class T>
void Broadcast(const char* body) {
    // Parses the body into the reply type and broadcasts it by that type, so the handlers
    // registered for T do the storing.
    EventManager::SprotoBroadcastMessage<T>(FromJson<T>(Json::Parse(body)));
}

TEST_F(GameDataTest, AReplyWithoutDataNeverReplacesThePlayerRecord) {
    GameDataManager& data = GameDataManager::Instance();
    // These values differ from those of an empty record, so a reply that wrongly replaced the
    // record would show.
    data.Userdata.stage_num = 5;
    data.Userdata.reward = 2.5;
    data.Userdata.NextStage_num = 9;
    data.Userdata.nSurprisedreward = 0.8;
    data.functionStage.bAutoDraw = true;
    // The data may be left out or be null; both must count as no data for each of the four reply
    // types.
    for (const char* body : {R"({"status":200})", R"({"status":200,"message":"","data":null})"}) {
        SCOPED_TRACE(body);
        Broadcast<UserData>(body);
        Broadcast<AutoData>(body);
        Broadcast<LuckyLotteryData>(body);
        Broadcast<LuckyRedData>(body);
        EXPECT_EQ(data.Userdata.stage_num, 5);
        EXPECT_EQ(data.Userdata.reward, 2.5);
        EXPECT_EQ(data.Userdata.NextStage_num, 9);
        EXPECT_EQ(data.Userdata.nSurprisedreward, 0.8);
        EXPECT_TRUE(data.functionStage.bAutoDraw);
    }

    Broadcast<UserData>(R"({"data":{"uid":3,"stage_num":6,"reward":1.25}})");
    EXPECT_EQ(data.Userdata.stage_num, 6);
    // A reply with data replaces the whole record: next_stage is not in this body, so the 9 from
    // before is gone.
    EXPECT_EQ(data.Userdata.NextStage_num, 0);
    // This reply changes single fields only: the level becomes the next stage, and the withdrawal
    // flag is copied, which clears the one set above.
    Broadcast<AutoData>(R"({"data":{"redreem_level":12,"is_withdraw":false}})");
    EXPECT_EQ(data.Userdata.NextStage_num, 12);
    EXPECT_FALSE(data.functionStage.bAutoDraw);
    Broadcast<LuckyLotteryData>(R"({"data":{"next_stage":14}})");
    EXPECT_EQ(data.Userdata.NextStage_num, 14);
}

TEST_F(GameDataTest, TheWithdrawalHintNamesTheFirstMissingCondition) {
    // The first tier has no withdrawal left, so the second one is aimed at.
    const std::string tiers = R"("list":[{"remain_times":0,"reward":9},{"remain_times":1,"reward":1.0,
        "level_complete":6,"reward_video_counts":4,"login_days":2,"redeem_level_pass":3,"user_level":5}])";
    // The counters begin with a comma because they are pasted behind the list in the same JSON
    // object; an empty string leaves the object valid.
    struct Case {
        std::string counters;
        double reward;
        int level;
        std::string tips;
        float value;
        bool bDraw, bStage;
    };
    // The conditions are tried in this order: reward, stages, videos, login days, stages today,
    // level. The value is the share reached of the first one missing: 0.7 of 1.0 yuan leaves 0.3
    // to earn, 2 of 6 stages leave 4, 1 of 4 videos gives 0.25, and level 4 of 5 gives 0.8. bStage
    // is set only where a video is what is missing. Here login days and stages today are both
    // needed, unlike in the guide test below.
    const Case cases[] = {
        {"", 0.7, 9, "再赚<color=\"#F92E2C\">0.3元</color>", 0.7F, false, false},
        {R"(,"acc_stage_num":2)", 1.0, 9, "再过<color=\"#F92E2C\">4关</color>", 2.0F / 6, false, false},
        {R"(,"acc_stage_num":6,"ads_click_times":1)", 1.5, 9, "再看<color=\"#F92E2C\">3个视频</color>", 0.25F, false,
         true},
        {R"(,"acc_stage_num":6,"ads_click_times":4,"user_login_logs":1,"daily_stage_num":0)", 1.5, 9,
         "再登录<color=\"#F92E2C\">1天</color>", 0.5F, false, false},
        {R"(,"acc_stage_num":6,"ads_click_times":4,"user_login_logs":2,"daily_stage_num":1)", 1.5, 9,
         "今天再过<color=\"#F92E2C\">2关</color>", 1.0F / 3, false, false},
        {R"(,"acc_stage_num":6,"ads_click_times":4,"user_login_logs":2,"daily_stage_num":3)", 1.5, 4,
         "等级满足<color=\"#F92E2C\">1级</color>", 0.8F, false, false},
        {R"(,"acc_stage_num":6,"ads_click_times":4,"user_login_logs":2,"daily_stage_num":3)", 1.5, 5, "", 1, true,
         false},
    };
    GameDataManager& data = GameDataManager::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.counters);
        // Reward and level are read from the stored player and not from the reply, so they must be
        // set before the call.
        data.Userdata.reward = test.reward;
        data.Userdata.level = test.level;
        WithDrawData root;
        root.data = FromJson<WithDrawData::WithdrawList>(Json::Parse("{" + tiers + test.counters + "}"));
        // The call also fills withdrawInfo, so the checks below depend on it having run.
        EXPECT_EQ(GetGameDataControl::Instance().GetDrawTips(root), test.tips);
        EXPECT_FLOAT_EQ(data.withdrawInfo.WithdrawValue, test.value);
        EXPECT_EQ(data.withdrawInfo.bDraw, test.bDraw);
        EXPECT_EQ(data.withdrawInfo.bStage, test.bStage);
        // The amount of the second tier, and not the 9 of the used-up first one, whichever
        // condition is missing.
        EXPECT_EQ(data.withdrawInfo.drawReward, 1.0);
    }
    // With no tier left at all, a blank tier is aimed at, and nothing is missing.
    WithDrawData none;
    none.data = FromJson<WithDrawData::WithdrawList>(Json::Parse(R"({"list":[{"remain_times":0,"reward":5}]})"));
    EXPECT_EQ(GetGameDataControl::Instance().GetDrawTips(none), "");
    EXPECT_TRUE(data.withdrawInfo.bDraw);
    EXPECT_EQ(data.withdrawInfo.WithdrawValue, 1);
}

TEST_F(GameDataTest, TheGuideTierIsDueOnlyWhenEveryConditionOfTheFirstTierHolds) {
    // The first tier: a noob tier of 1 yuan after stage 6, for 2 videos and 2 login days or 3 stages today, level 5,
    // not yet withdrawn.
    const std::string first = R"({"money_id":41,"is_noob":1,"reward":1.0,"level_complete":6,"reward_video_counts":2,
        "login_days":2,"redeem_level_pass":3,"user_level":5,"remain_times":1})";
    // remainTimes has a default, so that only the row about a paid withdrawal needs to name it.
    struct Case {
        std::string name;
        bool isNoob;
        std::string counters;
        int stage;
        bool bAutoDraw, bGuideTips, bGuideDraw;
        int guideLevel;
        int remainTimes = 1;
    };
    // Login days are met exactly and no stage was played today, so this also shows that login days
    // alone are enough for the guide.
    const std::string met = R"("acc_stage_num":6,"ads_click_times":2,"user_login_logs":2,"daily_stage_num":0)";
    // The three results follow different rules. The tips need a noob tier and a stage up to one
    // past its level: 6 and 7 show them, 8 does not, and missing conditions do not matter. The
    // guide level is given at stage 6 but no longer at 7. The withdrawal needs the conditions, a
    // remaining time and no automatic withdrawal, but not the stage limit, so it is still due at
    // stage 8.
    const Case cases[] = {
        {"every condition holds", true, met, 6, false, true, true, 6},
        {"a stage past the guide", true, met, 7, false, true, true, 0},
        {"two stages past it", true, met, 8, false, false, true, 0},
        {"stages today stand in for login days", true,
         R"("acc_stage_num":6,"ads_click_times":2,"user_login_logs":1,"daily_stage_num":3)", 6, false, true, true, 6},
        {"neither login days nor stages today", true,
         R"("acc_stage_num":6,"ads_click_times":2,"user_login_logs":1,"daily_stage_num":2)", 6, false, true, false, 6},
        {"a video short", true, R"("acc_stage_num":6,"ads_click_times":1,"user_login_logs":2)", 6, false, true, false,
         6},
        {"an automatic withdrawal is due", true, met, 6, true, true, false, 6},
        {"not a noob tier", false, met, 6, false, false, false, 0},
        {"the guided withdrawal has been paid", true, met, 7, false, true, false, 0, 0},
    };
    GameDataManager& data = GameDataManager::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The manager is shared by all rows, so its records are emptied each time; a flag or id
        // left from the row before could otherwise pass for a result.
        data.Userdata = {};
        data.Userdata.stage_num = test.stage;
        // Reward and level equal what the tier asks for, so the rows also show that reaching a
        // limit is enough.
        data.Userdata.reward = 1.0;
        data.Userdata.level = 5;
        data.functionStage = {};
        data.functionStage.bAutoDraw = test.bAutoDraw;
        data.userWithdrawData = {};
        Json tier = Json::Parse(first);
        // Each row changes its own parsed copy of the tier, so the rows do not affect one another.
        tier.Set("is_noob", test.isNoob ? 1 : 0);
        tier.Set("remain_times", test.remainTimes);
        WithDrawData root;
        root.data = FromJson<WithDrawData::WithdrawList>(
            Json::Parse(R"({"list":[)" + tier.ToString() + "]," + test.counters + "}"));
        GetGameDataControl::Instance().GetGuideWithdrawInfo(root);
        EXPECT_EQ(data.functionStage.bGuideTips, test.bGuideTips);
        EXPECT_EQ(data.functionStage.bGuideDraw, test.bGuideDraw);
        EXPECT_EQ(data.Userdata.GuideLevel, test.guideLevel);
        // The guide level is also written as the next stage; without one, both stay at the 0 of
        // the emptied record.
        EXPECT_EQ(data.Userdata.NextStage_num, test.guideLevel);
        // The tier's id and amount are stored only when the withdrawal is due, and stay 0
        // otherwise, even if the tips are shown.
        EXPECT_EQ(data.userWithdrawData.nGuideDrawId, test.bGuideDraw ? 41 : 0);
        EXPECT_EQ(data.userWithdrawData.nDrawMoneny, test.bGuideDraw ? 1.0F : 0.0F);
    }
}

} // namespace
