#include "game/bridge/TaAPIHelper.h"

#include "engine/base/Format.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TAEventBase.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/support/EngineTest.h"

namespace {

struct ClearStar {
    int level_id = 0;
    std::string level_name;
    FIELDS(level_id, level_name)
};

using TaAPIHelperTest = EngineTest;

TEST_F(TaAPIHelperTest, PropertiesReachTheSdkAsAJsonObjectInTheirOrder) {
    const auto sdk = FakeSdk::Attach();
    TaAPIHelper::Track(SdkEventConst::LEVEL_START, {{SdkUserConst::LEVEL_ID, int32_t{3}},
                                                    {SdkUserConst::LEVEL_NAME, "狐狸 3"},
                                                    {SdkUserConst::IS_READY, true},
                                                    {SdkUserConst::AMOUNT, 0.3}});
    TaAPIHelper::Track(SdkEventConst::DAILY_CHEST_REDEEM, {});
    TaAPIHelper::Track(SdkEventConst::CLEAR_STAR, ClearStar{4, "owl"});
    TAEventBase(SdkEventConst::LEVEL_END, ClearStar{5, "frog"}).Track();
    EXPECT_EQ(sdk->Events(),
              (std::vector<FakeSdk::Event>{
                  {"level_start", R"({"level_id":3,"level_name":"狐狸 3","is_ready":true,"amount":0.3})"},
                  {"DAILY_CHEST_REDEEM", "{}"},
                  {"clear_star", R"({"level_id":4,"level_name":"owl"})"},
                  {"level_end", R"({"level_id":5,"level_name":"frog"})"}}));
    EXPECT_EQ(log.Count(R"(埋点 事件clear_star:{"level_id":4,"level_name":"owl"})"), 1);
    EXPECT_EQ(log.Count(R"(json :{"level_id":5,"level_name":"frog"})"), 1);
}

TEST_F(TaAPIHelperTest, AnEventThatCannotBeSentIsDroppedQuietly) {
    const auto sdk = FakeSdk::Attach();
    // The JSON object refuses a nested object, so the event cannot be made.
    TaAPIHelper::Track(SdkEventConst::AD_SHOW, {{SdkUserConst::AD_SCENE, JavaInterop::Get().NewJsonObject()}});
    EXPECT_TRUE(sdk->Events().empty());
}

TEST(SdkNamesTest, NamesAreTheFieldNamesInLowerCaseWithTheirTwoExceptions) {
    EXPECT_EQ(SdkEventConst::STAR_DESTORY, "star_destory");
    EXPECT_EQ(SdkEventConst::FRESHMAN_STEP_4_1, "freshman_step_4_1");
    EXPECT_EQ(SdkEventConst::DAILY_CHEST_REDEEM, "DAILY_CHEST_REDEEM");
    EXPECT_EQ(Format(SdkUserConst::USER_FIRST_LEVEL_PASS, 3), "user_first_level_pass_3");
    EXPECT_EQ(SdkUserConst::FRESHMAN_SOP, "freshman_sop");
}

} // namespace
