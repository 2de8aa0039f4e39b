/*
 * Runs the red bag as a chain of timers and tweens in which each step starts the next: wait, grow,
 * move, rest, move again. `chain` is the shared state that holds it together; the timer and tween
 * callbacks compare the number they captured with the current one before acting. Arming and
 * tapping raise the number, which cuts off whatever is still pending. A tap leads through the
 * backend's reply to the panel, and the panel's closing leads back to arming.
 */
#include "game/screens/redbag/CostomsRedMove.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/AudioMgr.h"
#include "game/core/EventManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/LoginResponse.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/redbag/CostomsRedData.h"
#include "game/screens/redbag/CostomsRedPanelScreen.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"

REGISTER_COMPONENT(CostomsRedMove);

void CostomsRedMove::Awake() {
    Game::EventManager::OnCostomsRed.AddEventListener({this, &CostomsRedMove::OpenLevelRed});
}

void CostomsRedMove::OnDestroy() {
    Game::EventManager::OnCostomsRed.RemoveListener({this, &CostomsRedMove::OpenLevelRed});
    tween.Kill();
}

void CostomsRedMove::OpenLevelRed() {
    // Raised before the check below, so an old chain ends even when the bag may not be shown now.
    // A timer armed under 4 finds 5 and does nothing.
    ++chain;
    tween.Kill();
    if (!IsShown())
        return;
    After(armDelay, &CostomsRedMove::Grow);
}

// The tutorial may start its step after the level start has armed the bag, so the bag asks again when it would
// grow.
bool CostomsRedMove::IsShown() {
    return FunctionOpenControl::Instance().GetLevelRedStage() &&
           GuideAndFunctionManger::Instance().guideStage == GuideStage::Norml;
}

void CostomsRedMove::After(float seconds, void (CostomsRedMove::*step)()) {
    // The timer can outlive the component, so it holds a `Ref` and tests it before the call.
    const Ref<CostomsRedMove> self = this;
    const uint64_t armed = chain;
    Scheduler::DaleyScheduler(seconds, [self, armed, step] {
        if (self && self->chain == armed)
            (self.Get()->*step)();
    });
}

void CostomsRedMove::Grow() {
    if (!IsShown())
        return;
    const Ref<CostomsRedMove> self = this;
    const uint64_t armed = chain;
    tween = TweenScale(Object(), Vec3(0.5f, 0.5f, 0), growSeconds).OnComplete([self, armed] {
        if (self && self->chain == armed)
            self->StartWandering();
    });
}

void CostomsRedMove::StartWandering() {
    TaAPIHelper::Track("redpack_show", {{"redpack_show", int32_t{1}}});
    // The first move goes to point 0. With the 10 s delay, 0.5 s of growing, 2 s of moving and a
    // rest of 2 or 3 s, the second move starts 14.5 or 15.5 s after arming.
    RedMove(0, moveSeconds);
    PlayClip(true);
}

void CostomsRedMove::RedMove(int index, float seconds) {
    // An index without a point starts no move and no rest, so the chain stops here until the bag
    // is armed again.
    if (index < 0 || index >= static_cast<int>(MovePos.size()))
        return;
    // Set at the start of the move, since `TimeRed` excludes this point from the next draw.
    aLastPos = index;
    nLastTime = static_cast<float>(Random::Get().Range(2, 4));
    const Ref<CostomsRedMove> self = this;
    const uint64_t armed = chain;
    tween = TweenLocalMove(Object(), Vec3(MovePos[index].x, MovePos[index].y, 0), seconds).OnComplete([self, armed] {
        if (self && self->chain == armed)
            self->RedMove();
    });
}

void CostomsRedMove::RedMove() {
    After(nLastTime, &CostomsRedMove::TimeRed);
}

void CostomsRedMove::TimeRed() {
    // Draws again until the point differs: from point 1 the bag goes to 0 or 2.
    int index = aLastPos;
    while (index == aLastPos)
        index = Random::Get().Range(0, 3);
    RedMove(index, moveSeconds);
}

void CostomsRedMove::OnPointerUp(PointerEventData& /*eventData*/) {
    ClickEvent();
}

// The tap ends the chain: the bag stays put until its panel closes or the next level arms it.
void CostomsRedMove::ClickEvent() {
    ++chain;
    tween.Pause();
    PlayClip(false);
    AudioMgr::Instance().PlaySound("redBag");
    TaAPIHelper::Track("redpack_click", {{"redpack_click", int32_t{1}}});
    PostAny();
    InitPos();
}

void CostomsRedMove::PostAny() {
    const Ref<CostomsRedMove> self = this;
    const auto opened = [self](const CostmoveData& reply) {
        if (!reply.IsGranted()) {
            Log::Warning("The red bag's offer was refused with status {0}", reply.status);
            return;
        }
        // Switched off only once the offer is granted; `OnPanelClosed` turns the object on again.
        if (self)
            self->Object().SetActive(false);
        GameUIManager::Instance().OpenUI<CostomsRedPanelScreen>(std::make_shared<CostomsRedParam>(reply.data));
    };
    NetTool::PostAsync<LoginResponse, CostmoveData>(NetToolConst::COSTREDMOVE,
                                                    GetGameDataControl::Instance().GetRequestInfo(), opened, nullptr);
}

void CostomsRedMove::InitPos() {
    Object().transform.SetLocalPosition(restPosition);
    Object().transform.SetLocalScale(Vec3(0));
}

void CostomsRedMove::OnPanelClosed() {
    Object().SetActive(true);
    InitPos();
    OpenLevelRed();
}

void CostomsRedMove::PlayClip(bool play) {
    const Ref<ClipPlayer> clip = Object().GetComponentInChildren<ClipPlayer>();
    if (!clip)
        return;
    if (play)
        clip->Play();
    else
        clip->Stop();
}
