#include "engine/assets/Assets.h"
#include "game/screens/widgets/GameLevelTool.h"
#include "game/screens/widgets/ImageAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

class ImageAnimationTest : public EngineTest {
protected:
    /// Five frames at 10 a second on a fresh image.
    Ref<Wexlo::ImageAnimation> Make(Wexlo::State1 condition) {
        const Ref<SceneObject> object = Build(R"(<Image name="frames" size="40 40"/>)");
        for (int i = 1; i <= 5; ++i)
            frames.push_back(Assets::Get().Load<Sprite>("Art/Icon/Frame " + std::to_string(i) + ".png"));
        const Ref<Wexlo::ImageAnimation> animation = object->AddComponent<Wexlo::ImageAnimation>();
        animation->sprit_arr = frames;
        animation->condition = condition;
        animation->Stop();
        return animation;
    }

    /// The frame shown after each tenth of a second.
    std::vector<int> Shown(const Ref<Wexlo::ImageAnimation>& animation, int steps) {
        std::vector<int> shown;
        for (int i = 0; i < steps && animation->Object().ActiveSelf(); ++i) {
            RunFrames(6);
            const auto at = std::find(frames.begin(), frames.end(), animation->image->sprite);
            shown.push_back(static_cast<int>(at - frames.begin()));
        }
        return shown;
    }

    std::vector<std::shared_ptr<Sprite>> frames;
};

TEST_F(ImageAnimationTest, OnceModeShowsAllButTheLastFrameThenCompletesAndHides) {
    const auto animation = Make(Wexlo::State1::once);
    animation->Play();
    RunFrames(1);
    EXPECT_THAT(Shown(animation, 10), testing::ElementsAre(1, 2, 3, 3));
    EXPECT_FALSE(animation->Object().ActiveSelf());
    EXPECT_EQ(animation->play_state, Wexlo::State::idle);
}

TEST_F(ImageAnimationTest, LoopModeShowsEveryFrameAndStartsAgainAtTheFirst) {
    const auto animation = Make(Wexlo::State1::loop);
    animation->Play();
    RunFrames(1);
    EXPECT_THAT(Shown(animation, 7), testing::ElementsAre(1, 2, 3, 4, 0, 1, 2));
    animation->Pause();
    EXPECT_THAT(Shown(animation, 2), testing::ElementsAre(2, 2));
    animation->Replay();
    EXPECT_EQ(animation->image->sprite, frames[0]);
}

class GameLevelToolTest : public EngineTest {
protected:
    Ref<GameLevelTool> tool = Build(R"(
<Node name="tool" size="600 200">
  <GameLevelTool/>
  <Text name="LevelTips_txt" size="500 60"/>
  <Slider name="slider" size="400 30"/>
  <ButtonEx name="Withdraw_btn" size="200 80"><Image/><Text name="label" size="200 80"/></ButtonEx>
</Node>)")
                                  ->GetComponent<GameLevelTool>();
};

TEST_F(GameLevelToolTest, ShowsTheLevelsLeftOrTheClaim) {
    struct Case {
        bool bDraw;
        int cur, target;
        float slider;
        std::string tip, label;
    };
    const Case cases[] = {
        {false, 3, 5, 0.6f, "距离下次<color=#FDE554>提现</color>机会,还差<color=#FDE554>2</color>关", "去赚钱"},
        {false, 0, 0, 0, "距离下次<color=#FDE554>提现</color>机会,还差<color=#FDE554>0</color>关", "去赚钱"},
        {false, 10, 5, 1, "距离下次<color=#FDE554>提现</color>机会,还差<color=#FDE554>0</color>关", "去赚钱"},
        {true, 3, 5, 1, "快来点击按钮<color=#FDE554>提现</color>吧~", "领取"},
    };
    for (const Case& c : cases) {
        tool->SetWithdrawItemInfo(c.bDraw, c.cur, c.target);
        EXPECT_FLOAT_EQ(tool->slider->Value(), c.slider) << c.target;
        EXPECT_EQ(tool->LevelTips_txt->text, c.tip);
        EXPECT_EQ(tool->Withdraw_btn->Object().GetComponentInChildren<Text>()->text, c.label);
        EXPECT_TRUE(tool->Withdraw_btn->Object().GetComponent<Image>()->sprite);
    }
}

} // namespace
