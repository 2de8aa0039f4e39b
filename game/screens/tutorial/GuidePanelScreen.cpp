/*
 * Runs the tutorial overlay: it reads the stage from GuideAndFunctionManger, and StartGuideStep
 * prepares the matching step or opens the page that handles it. Steps 301 and 401 go through
 * PlayAni, which cuts the hole, waits for the shrink and then runs a callback that places the
 * finger, the tip and the tap catcher; StopAni takes these down again. Finished steps are reported
 * back to the manager, which chooses the next stage.
 */
#include "game/screens/tutorial/GuidePanelScreen.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/GameDataManager.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/screens/chest/DailyTreasureChestPanelScreen.h"
#include "game/screens/features/UIFurnctionsModuleScreen.h"
#include "game/screens/hub/MainPanelCtrl.h"
#include "game/screens/redbag/CostomsRedMove.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuideEmigratedPanelScreen.h"
#include "game/screens/tutorial/GuideWithdrawPanelScreen.h"

REGISTER_COMPONENT(GuidePanelCtrl);
REGISTER_SCREEN(GuidePanelScreen);

namespace {

constexpr float highlightScale = 4;
// Used both for the shrink and for the wait in AfterHighlight, so the finger appears as the hole
// reaches its real size.
constexpr float highlightSeconds = 0.5f;
constexpr float bobSeconds = 0.5f;
/// How far the finger swings each way, in canvas units.
constexpr float bobOffset = 8;

/// From a target's centre to the finger's, in canvas units.
const Vec2 fingerOffset{40, -50};

void TrackStep(const std::string& name) {
    TaAPIHelper::Track(name, SdkProperties{{"freshman_sop", 0}});
}

GuideAndFunctionManger& Guide() {
    return GuideAndFunctionManger::Instance();
}

/// Where the red-bag step shows the board's bag, in the board's local units, and how large.
const Vec3 bagGuidePosition{-0.05f, -0.8f, 0};
const Vec3 bagGuideScale{0.5f, 0.5f, 0};

template <class Ctrl>
Ref<Ctrl> FirstView() {
    // Gives null when the scene holds no such view, which callers have to check; of several views,
    // the first one found is used.
    const std::vector<Ref<Ctrl>> found = Scene::Get().FindAll<Ctrl>();
    return found.empty() ? nullptr : found.front();
}

Ref<CostomsRedMove> BoardBag() {
    const Ref<CubeClearControl> board = FirstView<CubeClearControl>();
    return board ? board->costoms : nullptr;
}

Ref<SceneObject> CostRedButton() {
    const Ref<MainPanelCtrl> hub = FirstView<MainPanelCtrl>();
    return hub ? hub->obj_CostRed : nullptr;
}

Ref<SceneObject> DayBoxButton() {
    const Ref<UIFurnctionsModuleCtrl> column = FirstView<UIFurnctionsModuleCtrl>();
    return column && column->btn_DayBox ? Ref<SceneObject>(&column->btn_DayBox->Object()) : nullptr;
}

} // namespace

void GuidePanelScreen::OnLoadSuccessed() {
    mCtrl = View<GuidePanelCtrl>();
    mCtrl->obj_event->onClick.AddListener({this, &GuidePanelScreen::OnEvent});
    mCtrl->obj_GuideMask->onClick.AddListener({this, &GuidePanelScreen::OnGuideMask});
    mCtrl->btn_Skip->onClick.AddListener({this, &GuidePanelScreen::OnSkip});
}

void GuidePanelScreen::OnInit() {
    mParam = Param<GuideParam>();
    // The callback runs before the step starts. In step 201 CheckGuideStep leaves the finger that
    // it placed alone, whereas in Norml it closes the screen.
    if (mParam)
        mParam->callback();
    CheckGuideStep();
}

void GuidePanelScreen::CheckGuideStep() {
    // The screen is reused from step to step, and the steps just switch on what they need, so what
    // an earlier one left visible is hidden first.
    mCtrl->obj_Mask->SetActive(false);
    mCtrl->obj_GuideMask->Object().SetActive(false);
    mCtrl->btn_Skip->Object().SetActive(false);
    StartGuideStep();
    // The red-packet step runs inside the level red packet, which belongs to the game group.
    if (Guide().guideStage != GuideStage::Step201)
        UIRegister::Instance().CloseUI(EUIType::Game);
}

void GuidePanelScreen::StartGuideStep() {
    switch (Guide().guideStage) {
    case GuideStage::Norml:
        CloseSelf();
        break;
    case GuideStage::Step101:
        mCtrl->btn_Skip->Object().SetActive(true);
        GameUIManager::Instance().OpenUI<GuideEmigratedPanelScreen>();
        break;
    case GuideStage::Step102:
        StartStep102();
        break;
    // This step has no target: it ends with a tap on obj_GuideMask, which OnGuideMask handles.
    case GuideStage::Step103:
        mCtrl->obj_GuideMask->Object().SetActive(true);
        mCtrl->btn_Skip->Object().SetActive(true);
        SetGuideTipsStage(true, Vec3(50.19f, 0, 0), documentConfig[0]);
        break;
    // Nothing is set up from here; PointFingerOpening lets other code place the finger on its own
    // target.
    case GuideStage::Step201:
        break;
    case GuideStage::Step301:
        StartStep301();
        break;
    case GuideStage::Step401:
        StartStep401();
        break;
    case GuideStage::Step501:
        if (GameDataManager::Instance().functionStage.bGuideDraw)
            GameUIManager::Instance().OpenUI<GuideWithdrawPanelScreen>();
        break;
    }
}

void GuidePanelScreen::StartStep102() {
    mCtrl->obj_GuideMask->Object().SetActive(true);
    mCtrl->btn_Skip->Object().SetActive(true);
    CoroutineMgr::Instance().StartRoutine(Weak(WaitForFill()));
}

// After a restart the level's board is still falling into place when the step starts; the copies are made
// once every tile rests, so that each sits over its tile.
Routine GuidePanelScreen::WaitForFill() {
    Ref<CubeClearControl> board;
    std::vector<Vec3> last;
    for (;;) {
        // Skipping moves the stage on, so the wait ends here without making copies.
        if (Guide().guideStage != GuideStage::Step102)
            co_return;
        const std::vector<Ref<CubeClearControl>> boards = Scene::Get().FindAll<CubeClearControl>();
        board = boards.empty() ? nullptr : boards.front();
        std::vector<Vec3> now;
        if (board && board->bIsClick)
            for (const Ref<GameCubeCollect>& tile : board->Cubes)
                if (tile)
                    now.push_back(tile->GetTransform().Position());
        // The tiles count as resting when two successive frames give exactly the same positions.
        // The first pass compares with an empty list, so at least two are needed, and a board that
        // is missing, not yet clickable or without tiles keeps the loop waiting.
        if (!now.empty() && now == last)
            break;
        last = std::move(now);
        co_await NextFrame();
    }
    // Children already under obj_Parent count as copies made earlier, so starting the step again
    // adds no second set.
    if (mCtrl->obj_Parent->ChildCount() == 0)
        board->GuideIconLoad();
}

void GuidePanelScreen::StartStep301() {
    // The bag waits hidden at scale zero between its showings; the step shows it where the hub's button lies.
    if (const Ref<CostomsRedMove> bag = BoardBag()) {
        SceneObject& object = bag->Object();
        // A tween still running on the bag could overwrite the position and scale set below.
        bag->tween.Kill();
        object.SetActive(true);
        object.transform.SetLocalPosition(bagGuidePosition);
        object.transform.SetLocalScale(bagGuideScale);
        if (const Ref<ClipPlayer> clips = object.GetComponentInChildren<ClipPlayer>())
            clips->Play();
    }
    const Ref<SceneObject> button = CostRedButton();
    if (!button)
        return;
    // The callback runs half a second later, when the hub may have lost its button, so the
    // reference is checked a second time inside.
    PlayAni(*button, GuideController::GuideType::Circle, Weak([this, button] {
        if (!button)
            return;
        PointFingerAt(*button);
        SetTipsEvent(*button, Weak([this] {
            StopAni();
            TrackStep(SdkEventConst::FRESHMAN_STEP_4);
            ClaimBoardBag();
        }));
        SetGuideTipsStage(true, Vec3(50.19f, 108, 0), "点击红包，可以<color=red>领取</color>现金红包哦");
    }));
}

void GuidePanelScreen::StartStep401() {
    const Ref<SceneObject> button = DayBoxButton();
    if (!button)
        return;
    PlayAni(*button, GuideController::GuideType::Circle, Weak([this, button] {
        if (!button)
            return;
        PointFingerAt(*button);
        SetGuideTipsStage(true, Vec3(50.19f, -437, 0), "宝箱已开启，快来领取吧！ ");
        SetTipsEvent(*button, Weak([this] {
            TrackStep(SdkEventConst::FRESHMAN_STEP_DAILY_CHEST);
            StopAni();
            GameUIManager::Instance().OpenUI<DailyTreasureChestPanelScreen>();
        }));
    }));
}

// The bag's own offer request: its reply hides the board's bag and opens the bag's panel, whose claim completes
// the step. Without a board there is no bag to claim, and the step starts again at the next level.
void GuidePanelScreen::ClaimBoardBag() {
    if (const Ref<CostomsRedMove> bag = BoardBag())
        bag->PostAny();
}

void GuidePanelScreen::PointFingerOpening(const Ref<SceneObject>& target) {
    // The panel is looked up when the lambda runs, not captured, since it may not exist yet. The
    // same lambda thus serves an open screen directly and a new one through its parameter.
    const auto point = [target] {
        const std::shared_ptr<GuidePanelScreen> panel = GameUIManager::Instance().GetUI<GuidePanelScreen>();
        if (panel && target)
            panel->PointFingerAt(*target);
    };
    GameUIManager& ui = GameUIManager::Instance();
    if (ui.GetUI<GuidePanelScreen>())
        point();
    else
        ui.OpenUI<GuidePanelScreen>(std::make_shared<GuideParam>(Action<>(point)));
}

void GuidePanelScreen::SetGuideTipsStage(bool show, Vec3 pos, const std::string& Tips) {
    mCtrl->obj_GuideTips->SetActive(show);
    mCtrl->obj_GuideTips->transform.SetAnchoredPosition(Vec2(pos.x, pos.y));
    mCtrl->Txt_Tips->text = Tips;
}

void GuidePanelScreen::PlayFigerTips(Vec3 pos) {
    mCtrl->GuideTips->SetActive(true);
    mCtrl->GuideTips->transform.SetAnchoredPosition(Vec2(pos.x, pos.y));
    // The old bob has to end before a new one starts, or it would keep pulling the finger away
    // from its new place.
    tween.Kill();
    SetTipsAni();
}

// The hub's layout decides where its buttons lie, so the finger is placed from the button itself, its tip just
// below and right of the button's centre as on the board.
void GuidePanelScreen::PointFingerAt(const SceneObject& target) {
    const Camera& camera = GameUIManager::Instance().uiCamera();
    const Vec2 screen(camera.WorldToScreenPoint(target.transform.Position()));
    // The button's centre is converted into this page's own rectangle: a centre at (100, 200) puts
    // the finger at (140, 150). If there is no such point, the page's origin stands in for the
    // centre.
    const std::optional<Vec2> local = camera.ScreenToLocalPointIn(mCtrl->GetTransform(), screen);
    PlayFigerTips(Vec3(local.value_or(Vec2(0)) + fingerOffset, 0));
}

// The bob runs on the anchored position, which holds the finger's place at once; the world position follows
// only at the next layout.
void GuidePanelScreen::SetTipsAni() {
    if (!mCtrl->GuideTips->ActiveSelf())
        return;
    const Vec2 from = mCtrl->GuideTips->transform.AnchoredPosition();
    // The two directions undo each other: from (140, 150) the finger goes to (132, 158) in the
    // back stage, and the go stage returns it to (140, 150). Each finished swing starts the next,
    // until the finger is inactive when SetTipsAni is called.
    const float sign = stage == TipStage::back ? 1.0f : -1.0f;
    const Vec2 to(from.x - sign * bobOffset, from.y + sign * bobOffset);
    tween = TweenAnchorPos(*mCtrl->GuideTips, to, bobSeconds).OnComplete(Weak([this] {
        stage = stage == TipStage::back ? TipStage::go : TipStage::back;
        SetTipsAni();
    }));
}

// Lays obj_event over the target with the same size and position and switches it on; a click on it
// runs the stored callback. There is one slot, so a new callback replaces the previous one.
void GuidePanelScreen::SetTipsEvent(const SceneObject& obj, Action<> callback) {
    Transform& catcher = mCtrl->obj_event->GetTransform();
    catcher.SetSize(obj.transform.Size());
    catcher.SetPosition(obj.transform.Position());
    mCtrl->obj_event->Object().SetActive(true);
    mCtrl->action = std::move(callback);
}

void GuidePanelScreen::OnEvent() {
    if (mCtrl->action)
        mCtrl->action();
}

void GuidePanelScreen::PlayAni(const SceneObject& obj, GuideController::GuideType type, Action<> callback) {
    GuideController& controller = *mCtrl->guideController;
    // StopAni disables the mask image, so a later highlight has to enable it again.
    if (controller.mask)
        controller.mask->SetEnabled(true);
    bPlay = true;
    controller.Guide(*GameUIManager::Instance().uiCanvas(), Ref<SceneObject>(const_cast<SceneObject*>(&obj)), type,
                     highlightScale, highlightSeconds);
    mCtrl->StartRoutine(Weak(AfterHighlight(std::move(callback))));
}

Routine GuidePanelScreen::AfterHighlight(Action<> callback) {
    co_await WaitForSeconds(highlightSeconds);
    // StopAni clears bPlay, so a step stopped during the wait shows no finger afterwards.
    if (!bPlay)
        co_return;
    mCtrl->GuideTips->SetActive(true);
    callback();
}

void GuidePanelScreen::StopAni() {
    bPlay = false;
    SetGuideTipsStage(false, Vec3(0), "");
    // The bob is just paused here; PlayFigerTips kills it before the next one. The swing direction
    // in stage is kept, so the next bob may begin either way.
    tween.Pause();
    mCtrl->GuideTips->SetActive(false);
    mCtrl->obj_GuideMask->Object().SetActive(false);
    mCtrl->obj_event->Object().SetActive(false);
    mCtrl->btn_Skip->Object().SetActive(false);
    mCtrl->action = {};
    if (mCtrl->guideController->mask)
        mCtrl->guideController->mask->SetEnabled(false);
}

void GuidePanelScreen::ClearCube() {
    ReleaseCopies();
    TrackStep(SdkEventConst::FRESHMAN_STEP_1);
    // The old step is taken down before the completion, because CompleteGuideStep(102) may set up
    // the next step on this same screen, and StopAni would then hide its tip and skip button.
    StopAni();
    Guide().CompleteGuideStep(102);
    // Covers the case that no further step is due: the stage is then Norml, and StartGuideStep
    // closes the screen.
    CheckGuideStep();
}

void GuidePanelScreen::OnGuideMask() {
    // The mask is also active during step 102, where a tap on it must not finish anything.
    if (Guide().guideStage != GuideStage::Step103)
        return;
    Guide().CompleteGuideStep(103);
    CloseSelf();
    // Completing 103 starts no check of its own, unlike 101 and 102, so a further step or pop-up
    // depends on this call.
    Guide().CheckGuideStage();
    TrackStep(SdkEventConst::FRESHMAN_STEP_1_1);
}

void GuidePanelScreen::OnSkip() {
    GameUIManager::Instance().CloseUI<GuideEmigratedPanelScreen>();
    // Copies of the clear step would otherwise stay over the board.
    ReleaseCopies();
    // Just the three opening steps are marked; 201 to 501 stay as they are and can still come due
    // at their levels. This overload does not check again either, hence the explicit call after
    // it.
    Guide().CompleteGuideStep({{0, 101}, {1, 102}, {2, 103}});
    Guide().CheckGuideStage();
    StopAni();
    UpLodingTrack();
}

void GuidePanelScreen::ReleaseCopies() {
    for (int index = 0; index < mCtrl->obj_Parent->ChildCount(); ++index)
        mCtrl->obj_Parent->Child(index)->Destroy();
}

// Sends the three events that playing the steps through would send: the first from the
// introduction page, the second from ClearCube and the third from OnGuideMask. A change to the
// events there needs the same change here to keep skipped runs alike.
void GuidePanelScreen::UpLodingTrack() {
    TrackStep(SdkEventConst::FRESHMAN_PLAY_START);
    TrackStep(SdkEventConst::FRESHMAN_STEP_1);
    TrackStep(SdkEventConst::FRESHMAN_STEP_1_1);
}
