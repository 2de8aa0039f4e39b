#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/LocalName.h"
#include "framework/core/LocalStore.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/TambloClickHandler.h"
#include "framework/ui/guide/GuideHelper.h"
#include "framework/ui/guide/GuideMask.h"
#include "framework/ui/guide/GuideScreens.h"
#include "framework/ui/guide/GuideTrigger.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/support/EngineTest.h"

namespace {

class GuideHostScreen final : public ScreenBase {
public:
    explicit GuideHostScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("GuideHost", std::move(param)) {}
};

class GuideTest : public ScreenTest<> {
protected:
    GuideTest()
        : ScreenTest({{"screens/GuideHost.torbel", R"(<UICtrlBase name="GuideHost" layer="UI" stretch="true">
                          <Node name="btn_Go" position="200 300" size="120 80"><Image/><Button/></Node>
                        </UICtrlBase>)"},
                      {"scripts/GuideScript.lua", "function onStartGuide() print('guide start ' .. data.id) end\n"
                                                  "function onComplateGuide() print('guide done ' .. data.id) end"}}) {
        // The canvas moves in front of its camera on the frame after the camera is made.
        manager.uiCamera();
        RunFrames(1);
    }

    void Load(std::string_view json) {
        GuideManager::Instance().LoadData(GuideHelper::LoadGuideData(json));
        GuideTriggerAgent::Instance().CreateGuideTrigger<GuideTrigger>();
        RunFrames(40);
    }

    /// A press and release at the object's centre, through the event system.
    void TapAt(Vec3 world) { Tap(Vec2(camera.WorldToScreenPoint(world))); }

    static std::string Saved() { return LocalStore::GetStringValue(std::string(LocalName::ComplatedGuide)); }

    GuideManager& guides = GuideManager::Instance();
};

} // namespace

TEST_F(GuideTest, AGuideFileWithARepeatedIdIsRejectedAndAnUnknownModeSkipped) {
    EXPECT_TRUE(
        GuideHelper::LoadGuideData(R"({"list":[{"id":3,"mode":0},{"id":4,"mode":1},{"id":3,"mode":2}]})").empty());
    EXPECT_EQ(log.TakeErrors("guide file rejected: the guide id 3 is given twice"), 1);
    EXPECT_TRUE(GuideHelper::LoadGuideData(R"({"list":[{"id":"three"}]})").empty());
    EXPECT_EQ(log.TakeErrors("guide file rejected"), 1);

    const auto records =
        GuideHelper::LoadGuideData(R"({"list":[{"id":5,"mode":2},{"id":6,"mode":7},{"id":1,"mode":1}]})");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].id, 5);
    EXPECT_EQ(records[1].id, 1);
    EXPECT_EQ(log.Count("guide 6 skipped: unknown mode 7"), 1);
}

TEST_F(GuideTest, OnlyEnabledReadyGuidesWithTheirTargetTrigger) {
    manager.OpenUI<GuideHostScreen>();
    struct Case {
        const char* record;
        bool triggers;
    };
    const Case cases[] = {
        {R"({"enable":true,"mode":1})", true},
        {R"({"enable":false,"mode":1})", false},
        {R"({"enable":true,"mode":1,"state":1})", false},
        {R"({"enable":true,"mode":2})", false},
        {R"({"enable":true,"mode":2,"luaName":"GuideScript"})", true},
        {R"({"enable":true,"mode":0})", false},
        {R"({"enable":true,"mode":0,"atUiName":"GuideHostScreen","compName":"btn_Go"})", true},
        {R"({"enable":true,"mode":0,"atUiName":"GuideHostScreen","compName":"btn_None"})", false},
        {R"({"enable":true,"mode":1,"atUiName":"ClosedScreen"})", false},
    };
    GuideTrigger trigger;
    for (const Case& guide : cases) {
        SCOPED_TRACE(guide.record);
        EXPECT_EQ(trigger.IsTrigger(FromJson<GuideData>(Json::Parse(guide.record))), guide.triggers);
    }
}

TEST_F(GuideTest, AnOverlayCopyRelaysItsTapToTheRealButtonAndCompletes) {
    manager.OpenUI<GuideHostScreen>();
    const Ref<Button> real = manager.GetUI<GuideHostScreen>()->FindChild<Button>("btn_Go");
    int clicks = 0;
    real->onClick.AddListener([&] { ++clicks; });
    Load(R"({"list":[{"id":7,"mode":0,"enable":true,"atUiName":"GuideHostScreen","compName":"btn_Go"}]})");
    ASSERT_TRUE(manager.GetUI<UIGuideOverlayScreen>());
    EXPECT_EQ(manager.GetUI<UIGuideOverlayScreen>()->ctrl->Object().ChildCount(), 2) << "the mask and the copy";

    TapAt(real->Object().transform.Position());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(guides.HasComplateGuide(7));
    EXPECT_FALSE(manager.IsHasUI<UIGuideOverlayScreen>());
    EXPECT_EQ(Saved(), "[7]");
}

TEST_F(GuideTest, AForcedHollowGuidePassesTapsOnlyInsideItsCutOut) {
    Load(R"({"list":[{"id":3,"mode":1,"enable":true,"isForce":true,
                      "maskRect":{"x":0,"y":-200,"width":200,"height":100}}]})");
    const auto hollow = manager.GetUI<UIGuideHollowScreen>();
    ASSERT_TRUE(hollow);
    RunFrames(1);
    const Ref<SceneObject> hole = hollow->View<UIGuideHollowCtrl>()->maskRect;
    EXPECT_EQ(hole->transform.Size(), Vec2(200, 100));

    const Camera& camera = manager.uiCamera();
    const Vec2 inside(camera.WorldToScreenPoint(hole->transform.Position()));
    const Vec2 above(camera.WorldToScreenPoint(hole->transform.Position() + Vec3(0, 4, 0)));
    EXPECT_FALSE(hollow->mask->IsRaycastLocationValid(inside, &camera));
    EXPECT_TRUE(hollow->mask->IsRaycastLocationValid(above, &camera));

    TapAt(hole->transform.Position() + Vec3(0, 4, 0));
    EXPECT_TRUE(manager.IsHasUI<UIGuideHollowScreen>()) << "a forced guide ignores the dark mask";
    EXPECT_FALSE(guides.HasComplateGuide(3));

    TapAt(hole->transform.Position());
    EXPECT_FALSE(manager.IsHasUI<UIGuideHollowScreen>());
    EXPECT_EQ(Saved(), "[3,3]") << "completed by the cut-out and once more by the closing screen";
    guides.UndoGuide(3);
    EXPECT_TRUE(guides.HasComplateGuide(3));
}

TEST_F(GuideTest, TheCutOutShrinksFromFourTimesItsSize) {
    Load(R"({"list":[{"id":2,"mode":1,"enable":true,"maskRect":{"x":0,"y":0,"width":200,"height":100}}]})");
    RunFrames(1);
    const auto hollow = manager.GetUI<UIGuideHollowScreen>();
    ASSERT_TRUE(hollow);
    hollow->mask->targetCorners = {Vec2(-100, -50), Vec2(-100, 50), Vec2(100, 50), Vec2(100, -50)};
    hollow->mask->SetSize(4);
    const Material& material = *hollow->mask->imgBg->material;
    EXPECT_FLOAT_EQ(material.GetFloat("_SliderX"), 400);
    RunFrames(70);
    EXPECT_FLOAT_EQ(material.GetFloat("_SliderX"), 100);
    EXPECT_FLOAT_EQ(material.GetFloat("_SliderY"), 50);
}

TEST_F(GuideTest, ALuaGuideHandsItsRecordToTheScript) {
    Load(R"({"list":[{"id":9,"mode":2,"enable":true,"luaName":"GuideScript"}]})");
    EXPECT_EQ(log.Count("guide start 9"), 1);
    guides.ComplateGuide(9);
    EXPECT_EQ(log.Count("guide done 9"), 1);
    GuideTriggerAgent::Instance().ReleaseGuideTrigger<GuideTrigger>();
    GuideTriggerAgent::Instance().ReleaseGuideTrigger<GuideTest>();
    EXPECT_EQ(log.TakeErrors(" T is  invalid: GuideTest"), 1);
}

TEST_F(GuideTest, AScriptOrADelayThatEndsAfterItsGuideHasGoneStartsNothing) {
    GuideData data;
    data.id = 9;
    data.mode = EGuideMode::Lua;
    data.luaName = "GuideScript";
    auto script = std::make_shared<LuaGuideAction>(data);
    script->StartAction();
    data.delay = 0.1f;
    data.guideName = "GuideHostScreen";
    auto delayed = std::make_shared<GuideAction>(data);
    delayed->PrepareAction();
    script.reset();
    delayed.reset();
    RunFrames(20);
    EXPECT_EQ(log.Count("guide start 9"), 0);
    EXPECT_FALSE(manager.IsHasUI("GuideHostScreen"));
}

TEST_F(GuideTest, AWaitingGuideHoldsBackTheOthersAndOneStartsPerTick) {
    Load(R"({"list":[{"id":1,"mode":2,"enable":true,"luaName":"GuideScript","wait":true},
                     {"id":2,"mode":2,"enable":true,"luaName":"GuideScript"},
                     {"id":3,"mode":2,"enable":true,"luaName":"GuideScript"}]})");
    EXPECT_EQ(log.Count("guide start 1"), 1);
    RunFrames(60);
    EXPECT_EQ(log.Count("guide start 2"), 0) << "the first guide makes the others wait";

    guides.ComplateGuide(1);
    RunFrames(31);
    EXPECT_EQ(log.Count("guide start 2"), 1);
    EXPECT_EQ(log.Count("guide start 3"), 0) << "one guide starts per tick";
    RunFrames(30);
    EXPECT_EQ(log.Count("guide start 3"), 1);

    guides.UndoGuide(3);
    EXPECT_EQ(guides.waitingGuides.size(), 1U);
    guides.ComplateAllGuide();
    EXPECT_EQ(Saved(), "[1,1,2,3]");
    guides.UndoAllGuide();
    EXPECT_EQ(Saved(), "[]");
}

TEST_F(GuideTest, ACopyRelaysTogglesClickHandlersAndEventTriggersToTheirSource) {
    const Ref<SceneObject> sources = Build(R"(<Node><Node name="toggle"><Toggle/></Node>
        <Node name="handler"><TambloClickHandler/></Node><Node name="trigger"><EventTrigger/></Node></Node>)");
    std::vector<std::string> heard;
    const auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };

    const Ref<SceneObject> toggle = sources->Find("toggle");
    toggle->GetComponent<Toggle>()->onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
    const Ref<SceneObject> toggleCopy = Instantiate(toggle);
    GuideHelper::RelevanceCompEvent(toggleCopy, toggle, note("toggle done"));
    toggleCopy->GetComponent<Toggle>()->SetIsOn(true);

    const Ref<SceneObject> handler = sources->Find("handler");
    handler->GetComponent<TambloClickHandler>()->onClick.AddListener(
        [&](PointerEventData&) { heard.push_back("click"); });
    const Ref<SceneObject> handlerCopy = Instantiate(handler);
    GuideHelper::RelevanceCompEvent(handlerCopy, handler, note("handler done"));
    PointerEventData pointer;
    handlerCopy->GetComponent<TambloClickHandler>()->OnPointerClick(pointer);

    const Ref<SceneObject> trigger = sources->Find("trigger");
    trigger->GetComponent<EventTrigger>()->Add(EventTriggerType::PointerClick,
                                               [&](PointerEventData&) { heard.push_back("trigger"); });
    const Ref<SceneObject> triggerCopy = Instantiate(trigger);
    triggerCopy->GetComponent<EventTrigger>()->triggers.clear();
    triggerCopy->GetComponent<EventTrigger>()->Add(EventTriggerType::PointerClick, {});
    GuideHelper::RelevanceCompEvent(triggerCopy, trigger, note("trigger done"));
    triggerCopy->GetComponent<EventTrigger>()->triggers.front()->callback.Invoke(pointer);

    EXPECT_THAT(heard, testing::ElementsAre("on", "toggle done", "click", "handler done", "trigger", "trigger done"));
}

TEST_F(GuideTest, DismissingANonForcedOverlayByItsMaskLeavesTheGuideInProgress) {
    manager.OpenUI<GuideHostScreen>();
    Load(R"({"list":[{"id":8,"mode":0,"enable":true,"atUiName":"GuideHostScreen","compName":"btn_Go"}]})");
    ASSERT_TRUE(manager.IsHasUI<UIGuideOverlayScreen>());
    TapAt(manager.GetUI<GuideHostScreen>()->FindChild("btn_Go")->transform.Position() - Vec3(0, 3, 0));
    EXPECT_FALSE(manager.IsHasUI<UIGuideOverlayScreen>());
    EXPECT_FALSE(guides.HasComplateGuide(8));
    ASSERT_EQ(guides.doingGuides.size(), 1U);
    EXPECT_EQ(guides.doingGuides.front().id, 8);
}
