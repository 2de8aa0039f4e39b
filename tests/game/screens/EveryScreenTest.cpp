/*
 * Opens the screens listed in one table by name, runs them for a while, closes them, and checks
 * that the manager has the screen in between and no longer has it afterwards. The table's keys
 * become the test parameters, and its values give the state and the parameter to prepare before
 * opening. A separate test compares the keys with the registry's own names, so a registered class
 * without a row fails there instead of going untested.
 */
#include "engine/assets/Assets.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/core/backend/GameBackendTest.h"

#include <functional>
#include <map>

namespace {

/// What a screen needs to stay open: the state of the game to set first, and its parameter. Either may be empty.
struct Needs {
    // An empty function is skipped, so a row of {} opens its screen with no preparation and a null
    // parameter.
    std::function<void()> setUp;
    std::function<std::shared_ptr<ScreenParameter>()> parameter;
};

/// Every screen class that can be opened by name, with what it needs.
const std::map<std::string, Needs>& Screens() {
    // Built on the first call and kept until the program ends, so a reference to a row stays valid
    // for the whole test.
    static const std::map<std::string, Needs> screens{
        {"AcquirePanelScreen", {}},
        {"BreakOffPanelScreen", {}},
        {"BullectCommentPanel", {}},
        {"CostomsRedPanelScreen", {}},
        {"CurrencyPanelScreen", {}},
        {"DailyTreasureChestPanelScreen", {}},
        {"GameGuideFeeblePaneScreen", {}},
        {"GameGuideRectPanel", {}},
        {"GoldPanelScreen", {}},
        {"GoldRecordPanelScreen", {}},
        {"GoldReturnPanelScreen", {}},
        {"GuideEmigratedPanelScreen", {}},
        // Without a running step the tutorial's overlay closes itself; the goal step shows only its tip.
        {"GuidePanelScreen", {.setUp = [] { GuideAndFunctionManger::Instance().guideStage = GuideStage::Step103; }}},
        {"GuideWithdrawPanelScreen", {}},
        {"LoadedPanelScreen", {}},
        {"LoadingPanelScreen", {}},
        {"LotteryPanelScreen", {}},
        {"LotteryTipsPanelScreen", {}},
        {"LuckyLotteryPanelScreen", {}},
        {"LuckyWheelPanelScreen", {}},
        {"MainPanelScreen", {}},
        {"PlayerRemovePanelScreen", {}},
        {"RedPacketPanelScreen", {}},
        {"RedpackRewardPanelScreen", {}},
        {"RewardLevelsPanel", {}},
        {"SettingPanelScreen", {}},
        {"SurprisedRedPanelScreen", {}},
        {"UICurrencyScreen", {}},
        {"UIEffectPanel", {}},
        {"UIFlyControllerPanel", {}},
        {"UIFurnctionsModuleScreen", {}},
        {"UIGuideScreen", {}},
        {"UILoadingScreen", {}},
        {"UIMainScreen", {}},
        {"UIMaskPanel", {}},
        {"UIRollTipMsgBox", {}},
        {"UITaskPanel", {}},
        {"UITaskRewardPanel", {}},
        {"WeChatDrawTipsScreen", {}},
        {"WeChatPanelScreen", {}},
        {"WithDrawPanelScreen", {}},
        {"WithDrawRecordPanelScreen", {}},
        {"WithDrawScedPanelScreen", {}},
    };
    return screens;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    // The map yields its keys in ascending byte order, whatever the order of the rows above.
    for (const auto& [name, make] : Screens())
        names.push_back(name);
    return names;
}

class EveryScreenTest : public ScreenTest<GameBackendTest>, public testing::WithParamInterface<std::string> {};

} // namespace

TEST(EveryScreenListTest, TheTableNamesEveryRegisteredScreen) {
    // Vectors compare by position, so the registry has to give its names in the same ascending
    // order, without duplicates.
    EXPECT_EQ(ScreenRegistry::Names(), Names()) << "a new screen class needs a row in the table";
}

TEST_P(EveryScreenTest, OpensAndClosesWithoutAnError) {
    const std::string& name = GetParam();
    const Needs& needs = Screens().at(name);
    // The state must be in place before the screen opens: the tutorial's overlay would otherwise
    // find no running step and close itself.
    if (needs.setUp)
        needs.setUp();
    manager.OpenCSUI(name, needs.parameter ? needs.parameter() : nullptr);
    Settle();
    // A screen that closes itself shortly after opening gets sixty more frames to do so, and then
    // fails the lookup below.
    RunFrames(60);
    const std::shared_ptr<ScreenBase> screen = manager.GetUI(name);
    ASSERT_TRUE(screen) << name << " is open";
    // The key is copied before closing because it is needed again after the screen has gone from
    // the manager.
    const std::string key = screen->Key();
    manager.CloseUI(key);
    Settle();
    RunFrames(60);
    EXPECT_FALSE(manager.IsHasUI(key));
}

// The class name becomes the end of the test's name, so a failure shows which screen it was. The
// map's keys are unique, as test names have to be.
INSTANTIATE_TEST_SUITE_P(Registry, EveryScreenTest, testing::ValuesIn(Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
