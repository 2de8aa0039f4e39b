/*
 * Runs a timed teaser: opening it draws the reels and starts two routines side by side. One moves
 * the two effects from point to point, the other waits, stops the first, closes the screen and
 * opens the withdrawal notice. The effects routine runs on the shared coroutine manager instead of
 * the view, so its handle is kept for stopping it.
 */
#include "game/screens/tutorial/GuideWithdrawPanelScreen.h"

#include "framework/core/CoroutineMgr.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/screens/lottery/GuideLottery.h"
#include "game/screens/wechat/WeChatDrawTipsScreen.h"

REGISTER_COMPONENT(GuideWithdrawPanelCtrl);
REGISTER_SCREEN(GuideWithdrawPanelScreen);

namespace {

constexpr double hopSeconds = 1.6;
constexpr double showSeconds = 7.5;

} // namespace

void GuideWithdrawPanelScreen::OnLoadSuccessed() {
    mCtrl = View<GuideWithdrawPanelCtrl>();
}

void GuideWithdrawPanelScreen::OnInit() {
    for (const Ref<GuideLottery>& reel : mCtrl->Object().GetComponentsInChildren<GuideLottery>())
        reel->DrawFun();
    effects = CoroutineMgr::Instance().StartRoutine(Weak(MoveEffects()));
    mCtrl->StartRoutine(Weak(CloseLater()));
    TaAPIHelper::Track(SdkEventConst::FRESHMAN_STEP_AUTO_REDEEM, SdkProperties{{"freshman_sop", 0}});
}

Routine GuideWithdrawPanelScreen::MoveEffects() {
    // The shorter list sets the cycle, so one index is valid in both: with 3 small and 5 big
    // points it runs 0, 1, 2, 0, and the last two big points are not visited.
    const size_t count = std::min(mCtrl->smallEffectPoint.size(), mCtrl->bigEffectPoint.size());
    if (count == 0 || mCtrl->effectPre.size() < 2)
        co_return;
    // The view is checked again after each wait, so the loop also ends once the view is gone or
    // hidden.
    for (size_t index = 0; mCtrl && mCtrl->Object().ActiveInHierarchy(); index = (index + 1) % count) {
        if (mCtrl->effectPre[0])
            mCtrl->effectPre[0]->transform.SetLocalPosition(Vec3(mCtrl->smallEffectPoint[index], 0));
        if (mCtrl->effectPre[1])
            mCtrl->effectPre[1]->transform.SetLocalPosition(Vec3(mCtrl->bigEffectPoint[index], 0));
        co_await WaitForSeconds(hopSeconds);
    }
}

Routine GuideWithdrawPanelScreen::CloseLater() {
    co_await WaitForSeconds(showSeconds);
    effects.Stop();
    CloseSelf();
    GameUIManager::Instance().OpenUI<WeChatDrawTipsScreen>();
}
