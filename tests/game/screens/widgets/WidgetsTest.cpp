#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/ticker/TopBullet.h"
#include "game/screens/widgets/AnimationController.h"
#include "game/screens/widgets/GameLevelTool.h"
#include "game/screens/widgets/ImageAnimation.h"
#include "game/screens/widgets/ScaleHelper.h"
#include "tests/support/EngineTest.h"

namespace {

class ImageAnimationTest : public EngineTest {
protected:
    /// Five frames at 10 a second on a fresh image.
    Ref<Wexlo::ImageAnimation> Make(Wexlo::State1 condition) {
        const Ref<SceneObject> object = Build(R"(<Image name="frames" size="40 40"/>)");
        for (int i = 1; i <= 5; ++i)
            frames.push_back(Assets::Get().Load<Sprite>("Art/Icon/Frame " + std::to_string(i) + ".png"));
        Ref<Wexlo::ImageAnimation> animation = object->AddComponent<Wexlo::ImageAnimation>();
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

TEST_F(GameLevelToolTest, FillsFromThePlayerRecordByWhetherAutomaticWithdrawalIsOpen) {
    GameDataManager& data = GameDataManager::Instance();
    data.Userdata = {.stage_num = 3, .NextStage_num = 5};
    data.functionStage.bAutoDraw = false;
    data.functionStage.bLotteryDraw = false;
    auto& features = FunctionOpenControl::Instance().FunctionrParamDic;
    features[105] = {.function_id = 105, .is_unlock = 1};
    tool->UpdateLevelData();
    EXPECT_FLOAT_EQ(tool->slider->Value(), 0.6f) << "the stage reached counts";
    features.erase(105);
    tool->UpdateLevelData();
    EXPECT_FLOAT_EQ(tool->slider->Value(), 0.4f) << "only the stages passed count";
    data.functionStage.bLotteryDraw = true;
    tool->UpdateLevelData();
    EXPECT_EQ(tool->Withdraw_btn->Object().GetComponentInChildren<Text>()->text, "领取");
}

using WidgetAnimationTest = EngineTest;

TEST_F(WidgetAnimationTest, AScalePulseGoesOutAndBackOrOutOnlyAndKeepsItsDepthScale) {
    struct Case {
        AnimationType_custom type;
        /// The scale near the end of the first and of the second way.
        float outX, afterTwoX;
    };
    for (const Case& c :
         {Case{AnimationType_custom::scale_Normal, 2, 2}, Case{AnimationType_custom::scale_Loop, 2, 1}}) {
        const Ref<SceneObject> object = Build(R"(<Node name="pulse" size="40 40"/>)");
        const Ref<ScaleHelper> pulse = object->AddComponent<ScaleHelper>();
        pulse->EndVa = {2, 2};
        pulse->dura = 1;
        pulse->animationType_Custom = c.type;
        RunFrames(1);
        engine.RunFor(0.9);
        EXPECT_NEAR(object->transform.LocalScale().x, c.outX, 0.15f) << static_cast<int>(c.type);
        engine.RunFor(1);
        EXPECT_NEAR(object->transform.LocalScale().x, c.afterTwoX, 0.15f) << static_cast<int>(c.type);
        // A depth scale of 0 would leave the object without an inverse, and taps could no longer find it.
        EXPECT_EQ(object->transform.LocalScale().z, 1) << static_cast<int>(c.type);
        object->Destroy();
        RunFrames(1);
    }
}

TEST_F(WidgetAnimationTest, SpriteFramesPlayOnceThenHideAndShowTheFirstAgain) {
    const Ref<SceneObject> object = Build(R"(<Node name="frames"><SpriteRenderer/></Node>)");
    const Ref<AnimationController> frames = object->AddComponent<AnimationController>();
    for (int i = 1; i <= 3; ++i)
        frames->sprites.push_back(Assets::Get().Load<Sprite>("Art/Icon/Frame " + std::to_string(i) + ".png"));
    RunFrames(1);
    frames->PlayButtonOnClick();
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sprite, frames->sprites[0]);
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sprite, frames->sprites[1]) << "a frame lasts 1/240 s";
    RunFrames(3);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sprite, frames->sprites[0]);
}

TEST_F(WidgetAnimationTest, TheTopItemFadesInHoldsAndFadesOut) {
    const Ref<SceneObject> object = Build(R"(
<Node name="bullet" size="360 64">
  <Bullet/>
  <Image name="Icon" size="54 54" color="#ffffff00" active="false"/>
  <Text name="Txt_Icon" size="150 50" color="#ffffff00" active="false"/>
  <Text name="Txt_Moneny" size="130 50" color="#ffffff00" active="false"/>
</Node>)");
    const Ref<Bullet> item = object->GetComponent<Bullet>();
    const Ref<TopBullet> top = object->AddComponent<TopBullet>();
    top->images = {item->Icon};
    top->texts = {item->Txt_Icon, item->Txt_Moneny};
    top->PlayAni({.barrage_count = 5, .barrage_interval = 30},
                 {.img = "Frame 7", .name_first = "王", .name_last = "五"});
    EXPECT_EQ(item->Txt_Icon->text, "王***五");
    EXPECT_EQ(item->Txt_Moneny->text, "5元");
    EXPECT_TRUE(item->Icon->Object().ActiveSelf());
    const std::pair<double, float> alphas[] = {{2.05, 1}, {1.9, 1}, {3.1, 0}};
    for (const auto& [seconds, alpha] : alphas) {
        engine.RunFor(seconds);
        EXPECT_NEAR(item->Txt_Moneny->color.a, alpha, 0.02f) << seconds;
        EXPECT_NEAR(item->Icon->color.a, alpha, 0.02f) << seconds;
    }
}

} // namespace
