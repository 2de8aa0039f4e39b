#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/tasks/BuyPoint_UITaskPanel.h"

/// What the task reward dialog offers: the task, its reward in yuan, the rewarded ad and what each claim runs.
struct UITaskRewardPanelPara : ScreenParameter {
    UITaskRewardPanelPara() = default;
    UITaskRewardPanelPara(int id, double money) : id(id), money(money) {}

    /// Sets the ad configuration id and the ad's result handler.
    UITaskRewardPanelPara& SetAdInfo(int ad, Action<bool> callback) {
        adID = ad;
        actionCB = std::move(callback);
        return *this;
    }

    /// Sets the plain claim.
    void SetJumpAdInfo(Action<> action) { jumpAction = std::move(action); }

    int id = 0;
    double money = 0;
    Action<bool> actionCB;
    Action<> jumpAction;
    int adID = 0;
};

class UITaskRewardPanelCtrl : public UICtrlBase {
public:
    Ref<Button> btn_ADReward;
    Ref<Button> btn_direcReward;
    Ref<Button> btn_exit;
    Ref<Text> moneyText;

    COMPONENT_FIELDS(UICtrlBase, btn_ADReward, btn_direcReward, btn_exit, moneyText)
};

/// The dialog of a finished task: its reward plainly, or after a rewarded ad.
class UITaskRewardPanel final : public ScreenBase {
public:
    explicit UITaskRewardPanel(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("UITaskRewardPanel", std::move(param)) {}

protected:
    void OnInit() override;

private:
    void OnAdClaim();
    void OnPlainClaim();
    static void ShowFeedAd();
    bool IsOpen() const;

    Ref<UITaskRewardPanelCtrl> mCtrl;
    std::shared_ptr<UITaskRewardPanelPara> mParam;
    BuyPoint_UITaskPanel buyPoint;
};
