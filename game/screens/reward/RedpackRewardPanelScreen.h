#pragma once

#include "engine/base/Fields.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/tasks/BuyPoint_UITaskPanel.h"
#include "game/screens/tools/ButtonEx.h"

NAMED_ENUM(Reward_PanelType, dailyTaskPanel = 0, levelRewardPanel = 1);

/// What the task-reward pop-up claims: the task, its amount in yuan, the rewarded ad that pays it and who hears
/// whether that ad was watched to its end.
struct RedpackRewardPanelPara : ScreenParameter {
    RedpackRewardPanelPara() = default;
    RedpackRewardPanelPara(int taskid, double money) : id(taskid), money(money) {}

    Reward_PanelType reward_PanelType = Reward_PanelType::dailyTaskPanel;
    int id = 0;
    double money = 0;
    Action<bool> actionCB;
    int adID = 0;

    /// Sets the rewarded ad and the listener of its outcome; gives the record.
    RedpackRewardPanelPara& SetAdInfo(int ad, Action<bool> cb) {
        adID = ad;
        actionCB = std::move(cb);
        return *this;
    }

    /// Sets the kind of panel that the analytics report; gives the record.
    RedpackRewardPanelPara& SetBuryPointInfo(int type) {
        reward_PanelType = static_cast<Reward_PanelType>(type);
        return *this;
    }
};

class RedpackRewardPanelCtrl : public UICtrlBase {
public:
    Ref<ButtonEx> btn_exit;
    Ref<ButtonEx> btn_reward;

    COMPONENT_FIELDS(UICtrlBase, btn_exit, btn_reward)
};

/// The task-reward pop-up: its claim closes it at once and plays the given rewarded ad; the caller learns from
/// `actionCB` whether the ad was watched to its end. Closing refreshes the player record.
class RedpackRewardPanelScreen final : public ScreenBase {
public:
    explicit RedpackRewardPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("RedpackRewardPanelScreen", std::move(param)) {}

    /// How long the exit stays hidden after opening, in seconds.
    static constexpr float exitDelay = 3;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    void LoadFeed();
    void OnReward();

    Ref<RedpackRewardPanelCtrl> mCtrl;
    std::shared_ptr<RedpackRewardPanelPara> mPara;
    /// Reports the claim of a daily task.
    BuyPoint_UITaskPanel buryPoint;
};
