/*
 * Runs the reward dialog of a task: it shows the amount, requests a feed ad on opening and offers
 * two claims. The ad claim pays through `actionCB` once the ad's callback runs, the plain claim
 * through `jumpAction` at once. Both report the click under the task id and close the dialog if it
 * is still open.
 */
#include "game/screens/tasks/UITaskRewardPanel.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"

REGISTER_COMPONENT(UITaskRewardPanelCtrl);
REGISTER_SCREEN(UITaskRewardPanel);

namespace {

constexpr int feedAd = 202;

} // namespace

void UITaskRewardPanel::OnInit() {
    mCtrl = View<UITaskRewardPanelCtrl>();
    mParam = Param<UITaskRewardPanelPara>();
    RegisterScreenClose(mCtrl->btn_exit);
    mCtrl->btn_ADReward->onClick.RemoveAllListeners();
    mCtrl->btn_ADReward->onClick.AddListener({this, &UITaskRewardPanel::OnAdClaim});
    mCtrl->btn_direcReward->onClick.AddListener({this, &UITaskRewardPanel::OnPlainClaim});
    mCtrl->moneyText->text = Format("+{0}元", ToText(mParam->money));
    // `ShowFeedAd` is static, so this callback holds no pointer to a dialog that may be gone by
    // then.
    AdPlayManger::Instance().SetAdIsPlay("303", 303, {}, &UITaskRewardPanel::ShowFeedAd);
}

bool UITaskRewardPanel::IsOpen() const {
    // Compares identity, not just presence: a late callback of this dialog must not count another
    // instance as itself.
    return GameUIManager::Instance().GetUI<UITaskRewardPanel>().get() == this;
}

// The feed ad may load after the dialog has closed; it is then closed at once.
void UITaskRewardPanel::ShowFeedAd() {
    const auto isClosed = [] { return !GameUIManager::Instance().GetUI<UITaskRewardPanel>(); };
    AdPlayManger::Instance().LoadAd(feedAd, [isClosed] {
        if (isClosed()) {
            AdPlayManger::Instance().CloseReedAd(feedAd);
            return;
        }
        // The check is repeated in the callback, as the dialog can close between the load and that
        // call.
        AdPlayManger::Instance().ShowAd(feedAd, false, {}, [isClosed] {
            if (isClosed())
                AdPlayManger::Instance().CloseReedAd(feedAd);
        });
    });
}

// The ad's reward lands even when the dialog was closed while the ad played.
void UITaskRewardPanel::OnAdClaim() {
    buyPoint.task_multiply_click(mParam->id);
    Log::Info("watch Advise");
    AdPlayManger::Instance().LoadAndShow(mParam->adID, Strong([this] {
                                             if (IsOpen())
                                                 CloseSelf();
                                             // Runs after `CloseSelf`, so the panel and `mParam`
                                             // must still be alive here.
                                             if (mParam->actionCB)
                                                 mParam->actionCB(true);
                                             Log::Info("get reward--ad success");
                                         }));
}

void UITaskRewardPanel::OnPlainClaim() {
    // The local copy keeps the parameters alive through `jumpAction` and the id readable after it.
    const std::shared_ptr<UITaskRewardPanelPara> param = mParam;
    if (param->jumpAction)
        param->jumpAction();
    buyPoint.task_claim_click(param->id);
    // `jumpAction` may already have closed the dialog.
    if (IsOpen())
        CloseSelf();
    Log::Info("get reward--ad jump");
}
