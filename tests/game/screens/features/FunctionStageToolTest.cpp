/*
 * Drives the claim button of a FunctionStageTool built from markup, then the gain worked out from
 * a claim's reply. What a click does hangs on remain_times: at its starting value the click
 * toasts, at 2 it is tracked as an event. Gain needs only the reply and the balance before it, not
 * the tool.
 */
#include "game/screens/features/FunctionStageTool.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "framework/ui/GameUIManager.h"
#include "game/screens/tools/UIRollTipMsgBox.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ToastTexts.h"

namespace {

class FunctionStageToolTest : public ScreenTest<> {
protected:
    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
};

} // namespace

TEST_F(FunctionStageToolTest, TheClaimButtonToastsOrTracksAndNeverPlaysAnAd) {
    const Ref<SceneObject> root = Build(R"(
        <Node name="tool">
          <FunctionStageTool/>
          <Button name="btn_DayRewad"/>
          <Image name="LightBg"/>
        </Node>)");
    FunctionStageTool& tool = *root->GetComponent<FunctionStageTool>();
    RunFrames(2);
    const float turned = root->Find("LightBg")->transform.LocalEulerAngles().z;
    EXPECT_NEAR(turned, 0.4f, 0.001f);

    tool.btn_DayRewad->onClick.Invoke();
    tool.remain_times = 2;
    tool.btn_DayRewad->onClick.Invoke();
    EXPECT_THAT(ToastTexts(), testing::ElementsAre("今日次数已用完"));
    EXPECT_EQ(sdk->Events(),
              (std::vector<FakeSdk::Event>{{"daily_repack_click", R"({"redpack_reward":"","reward_counts":2})"}}));
}

TEST_F(FunctionStageToolTest, AClaimsGainIsTheBalanceLessTheOneBefore) {
    const struct {
        std::string after;
        double before;
        std::optional<float> gain;
    } cases[] = {
        {"1.25", 1.2, 0.05f}, {"3", 0, 3.0f}, {"1.2", 1.2, 0.0f}, {"", 1, std::nullopt}, {"x", 1, std::nullopt}};
    // Gains are compared exactly, so 1.25 less 1.2 must be taken in double and then narrowed:
    // single precision gives about 0.04999995, not 0.05f. An empty or unreadable balance yields no
    // gain, unlike the 0 of an unchanged one.
    for (const auto& c : cases) {
        DayRedData reply;
        reply.status = 200;
        reply.data = DayRedData::Data{c.after};
        EXPECT_EQ(reply.Gain(c.before), c.gain) << c.after;
        log.TakeErrors("is not a number");
    }
}
