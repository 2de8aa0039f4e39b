#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ScreenBase.h"
#include "game/bridge/CMoneyConfig.h"
#include "game/screens/tasks/ProgressUIItem.h"
#include "game/screens/withdraw/WithdrawToggle.h"

class WithDrawPanelCtrl : public UICtrlBase {
public:
    Ref<Button> btn_Record;
    Ref<Text> txt_CashAmount;
    Ref<ProgressUIItem> progressItem_times;
    Ref<ProgressUIItem> progressItem_level;
    Ref<SceneObject> togglesParents;
    Ref<WithdrawToggle> tog_WithdrawToggle;
    Ref<Text> txt_WithdrawTipsTitle;
    Ref<Slider> sldr_WithdrawProgress;
    Ref<Text> txt_WithdrawProgress;
    Ref<Text> txt_WithdrawCondition;
    Ref<Text> txt_Current;
    Ref<Button> btn_Withdraw;
    Ref<Button> btn_Close;

    COMPONENT_FIELDS(UICtrlBase, btn_Record, txt_CashAmount, progressItem_times, progressItem_level, togglesParents,
                     tog_WithdrawToggle, txt_WithdrawTipsTitle, sldr_WithdrawProgress, txt_WithdrawProgress,
                     txt_WithdrawCondition, txt_Current, btn_Withdraw, btn_Close)
};

/// The withdrawal page: the five tiers of the built-in table, what the selected tier still lacks on the local
/// money model and how far the player has come, and the levels left to the next withdrawal chance. A met tier is
/// only logged: the page sends no request.
class WithDrawPanelScreen final : public ScreenBase {
public:
    /// Builds the tiers that hold for the player's eCPM from the built-in table.
    explicit WithDrawPanelScreen(std::shared_ptr<ScreenParameter> param);

    /// Binds the buttons, shows the balance and the next chance, and builds one toggle per tier.
    void InitPanel(const CMoneyConfig& config);

    /// Shows the first unmet condition of tier `key`, or that all are met; true when all are.
    bool UpdateCondition(int key);

    void OnToggleSelected(int id);
    void WithdrawButtonClick();

    int nowSelectID = 0;
    bool canWithdraw = false;

protected:
    void OnLoadSuccessed() override;
    void OnClose() override;

private:
    void ShowNextChance();
    void ShowProgress(float progress);

    Ref<WithDrawPanelCtrl> mCtrl;
    CMoneyConfig m_MoneyConfig;
};
