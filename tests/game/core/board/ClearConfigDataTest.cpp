/*
 * Checks how the board's configuration tables, requests and replies are turned from and into JSON,
 * without a board or a backend. Replies are parsed from literal texts and read field by field,
 * while requests are written out and compared as whole strings.
 */
#include "game/core/board/ClearConfigData.h"

#include "game/core/backend/PassGate.h"
#include "game/core/backend/ScoreData.h"
#include "game/core/board/ClearData.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/screens/currency/PostRewardClear.h"

#include <gmock/gmock.h>

TEST(ClearConfigDataTest, ReadsTheTableAndKeepsTheRowsInUse) {
    const auto table = FromJson<ClearConfigData>(Json::Parse(R"({"status": 200, "data": {"ClearConfig": [
        {"clear_id": 1, "is_use": 1, "spirit_name": "fox", "clear_effect": "Boom"},
        {"clear_id": 2, "is_use": 0, "spirit_name": "ghost"},
        {"clear_id": 3, "is_use": 1, "spirit_name": "whale", "clear_effect": ""}]}})"));
    EXPECT_EQ(table.status, 200);
    const auto rows = table.ActiveRows();
    // Row 2 has is_use 0 and drops out, so index 1 now holds clear_id 3. The size is asserted
    // because the rows are indexed next.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(ClearConfigData::SpriteAddress(rows[0]), "Art/CubeItemSprites/fox.png");
    EXPECT_EQ(rows[0].clear_effect, "Boom");
    EXPECT_EQ(rows[1].spirit_name, "whale");
    // An empty table refuses InitData with a logic_error, and so does the reward table.
    EXPECT_THROW(ClearConfigData().InitData(), std::logic_error);
    EXPECT_THROW(ClearRewardConfig().InitData(), std::logic_error);
}

TEST(ClearConfigDataTest, RequestsGoOutWithEveryFieldAndEmptyTexts) {
    struct Case {
        Json written;
        const char* json;
    };
    // Comparing strings fixes the order of the fields as well. Fields that a case leaves unset,
    // such as uid or encrypt_data, must still be written with 0, false or an empty text.
    const Case cases[] = {
        {ToJson(ClearData{5}), R"({"star_tap":5})"},
        {ToJson(ScoreData{80, "token"}), R"({"source":80,"st":"token"})"},
        {ToJson(PostRewardClear{4, "token"}), R"({"star":4,"st":"token","encrypt_data":""})"},
        {ToJson(PassGate{.product_id = 7, .stage_num = 3, .acc_source = 120}),
         R"({"uid":0,"product_id":7,"stage_num":3,"acc_source":120,"is_excitation":false,"st":""})"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.written.ToString(), test.json);
    const auto reply = FromJson<Res_RewardClear>(Json::Parse(R"({"message":"ok","status":1,"data":{"reward":0.5}})"));
    EXPECT_EQ(reply.data.reward, 0.5);
    const auto rewards = FromJson<ClearRewardConfig>(Json::Parse(
        R"({"status":1,"data":{"ClearRewardConfig":[{"clear_id":1,"level_area":"[1,5]","m_value":3,"n_value":2}]}})"));
    ASSERT_EQ(rewards.data.ClearRewardConfig.size(), 1);
    // The range arrives as quoted text and stays text: "[1,5]" is not parsed into numbers here.
    EXPECT_EQ(rewards.data.ClearRewardConfig[0].level_area, "[1,5]");
    EXPECT_EQ(rewards.data.ClearRewardConfig[0].m_value, 3);
}
