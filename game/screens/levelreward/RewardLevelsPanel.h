#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/levelreward/LevelRewadItem.h"
#include "game/screens/tasks/QuestNetData_RewardLevelsPanel.h"

#include <map>

class RewardLevelsPanelCtrl : public UICtrlBase {
public:
    Ref<Button> exitBtn;
    Ref<Text> curMoney;
    Ref<Text> maxMoney;
    Ref<Text> curLevel;
    Ref<Button> fullWithdrawBtn;

    /// The row template, kept hidden.
    Ref<LevelRewadItem> levelRewadItem;

    /// The list's content rectangle.
    Ref<SceneObject> parent;

    /// Element 1 is where the cash flies.
    std::vector<Ref<SceneObject>> flyRedPoint;

    COMPONENT_FIELDS(UICtrlBase, exitBtn, curMoney, maxMoney, curLevel, fullWithdrawBtn, levelRewadItem, parent,
                     flyRedPoint)
};

/// The level rewards: cash unlocked by reaching levels, claimed behind an ad, and withdrawn whole once it reaches
/// the limit.
class RewardLevelsPanel final : public ScreenBase {
public:
    explicit RewardLevelsPanel(std::shared_ptr<ScreenParameter> param);

    void RequireData();
    void RefreshPage(int curMoney, int maxMoney, int curlevel);
    void BtnFuncAddListener();

    /// One row per task not yet claimed, 147 high each.
    void CreatCell(std::vector<LevelRewadData::LevelRewaditem> itemList, int stage_num);
    void WithDrawBtnCB();
    void WechatWithdrawal();
    void PostBuryPoint_level_level_task_redeem(int success);

    /// Flies the cash and asks for the data again; the rows are refreshed by their task ids.
    void ShowFlyAni();

    /// Asks for the data again and refreshes the rows by their task ids.
    void RefreshData();

    Ref<RewardLevelsPanelCtrl> mCtrl;
    QuestNetData_RewardLevelsPanel questNetData_RewardLevelsPanel;
    std::map<int, Ref<LevelRewadItem>> levelREwarditemList;
    std::map<int, std::string> documentConfig;

protected:
    void OnInit() override;
    void OnClose() override;

private:
    void RefreshRows(const QuestNetData_RewardLevelsPanel::LocalNetData& data);
    bool IsOpen() const;
};
