#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Routine.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/tools/ButtonEx.h"
#include "game/screens/tutorial/GuideController.h"

#include <map>
#include <string>

/// What the guide screen runs once it has initialised, before it starts the running step.
struct GuideParam : ScreenParameter {
    GuideParam() = default;
    explicit GuideParam(Action<> callback) : callback(std::move(callback)) {}

    Action<> callback;
};

class GuidePanelCtrl : public UICtrlBase {
public:
    /// The dim layer, and the full-screen button that ends the goal step.
    Ref<SceneObject> obj_Mask;
    Ref<Button> obj_GuideMask;

    /// The tap catcher laid over a target.
    Ref<ButtonEx> obj_event;

    /// Holds the board's tile copies of the clear step.
    Ref<SceneObject> obj_Parent;

    /// The finger, the tip bubble and its text.
    Ref<SceneObject> GuideTips;
    Ref<SceneObject> obj_GuideTips;
    Ref<Text> Txt_Tips;
    Ref<Button> btn_Skip;

    /// The highlight: a dim image with a cut-out around the target.
    Ref<GuideController> guideController;

    /// What a tap on the catcher runs; empty runs nothing.
    Action<> action;

    COMPONENT_FIELDS(UICtrlBase, obj_Mask, obj_GuideMask, obj_event, obj_Parent, GuideTips, obj_GuideTips, Txt_Tips,
                     btn_Skip, guideController)
};

/// The tutorial overlay: dims the screen, cuts a hole around the step's target, shows a tip and a bobbing finger
/// and catches the tap on the target. It stays open between steps with its marks hidden; a tap on its mask does
/// nothing.
class GuidePanelScreen final : public ScreenBase {
public:
    NAMED_MEMBER_ENUM(TipStage, go = 0, back = 1);

    explicit GuidePanelScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("GuidePanel", std::move(param)) {}

    /// Hides the marks, starts the running step, then closes the screens of the game group.
    void CheckGuideStep();
    void StartGuideStep();

    /// Shows or hides the tip bubble at the anchored position, with its text.
    void SetGuideTipsStage(bool show, Vec3 pos, const std::string& Tips);

    /// Shows the finger at the anchored position and starts its bob.
    void PlayFigerTips(Vec3 pos);

    /// Shows the finger just below and right of the target's centre, wherever the target's layout puts it.
    void PointFingerAt(const SceneObject& target);

    /// Points the guide screen's finger at the target, opening the guide screen first when it is closed; the
    /// finger stays hidden once the target has gone.
    static void PointFingerOpening(const Ref<SceneObject>& target);

    /// Lays the catcher over the target and stores what a tap on it runs.
    void SetTipsEvent(const SceneObject& obj, Action<> callback);

    /// Highlights the target, shrinking the hole from four times its size in 0.5 s; then shows the finger and
    /// runs `callback`, unless the highlight was stopped meanwhile.
    void PlayAni(const SceneObject& obj, GuideController::GuideType type, Action<> callback);

    /// Hides every mark and ends the highlight.
    void StopAni();

    /// The end of the clear step: drops the tile copies, tracks, completes the step and starts the next one.
    void ClearCube();

    /// The holder of the board's tile copies; null before the view has loaded.
    Ref<SceneObject> CopyParent() const { return mCtrl ? mCtrl->obj_Parent : nullptr; }

    /// Tracks the three steps that a skip passes over.
    static void UpLodingTrack();

    std::map<int, std::string> documentConfig{
        {0, "消除全部动物即可<color=#FF7F40>通关</color>，还能获得<color=#FF7F40>超大额红包</color>"}};
    bool bPlay = false;
    TipStage stage = TipStage::back;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClickMask() override {}

private:
    void OnEvent();
    void OnGuideMask();
    void OnSkip();
    void SetTipsAni();
    void ReleaseCopies();
    void StartStep102();
    void StartStep301();
    void StartStep401();
    static void ClaimBoardBag();
    Routine WaitForFill();
    Routine AfterHighlight(Action<> callback);

    Ref<GuidePanelCtrl> mCtrl;
    std::shared_ptr<GuideParam> mParam;
    TweenHandle tween;
};
