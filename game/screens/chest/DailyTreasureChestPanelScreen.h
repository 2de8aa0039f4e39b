#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/chest/LotteryDataResponse.h"
#include "game/screens/tasks/QuestNetData_DailyTreasureChestPanel.h"

#include <map>

class DailyTreasureChestPanelCtrl : public UICtrlBase {
public:
    Ref<Text> redPackNum_text;
    Ref<Text> remainMoneySum;
    Ref<Text> maxMoneySum;
    Ref<Text> box_NormalRemainNum;

    /// The advanced chests left: the count and the day's text.
    std::vector<Ref<Text>> box_HigherRemainNum;
    Ref<Text> notice_txt;
    Ref<Slider> slider;
    Ref<Button> immediateWithDraw_btn;
    Ref<Button> normalBoxDraw_btn;
    Ref<Button> higherBoxDraw_btn;
    Ref<Button> closePanel_btn;
    Ref<SceneObject> fingerGo;
    Ref<SceneObject> redPoint;

    COMPONENT_FIELDS(UICtrlBase, redPackNum_text, remainMoneySum, maxMoneySum, box_NormalRemainNum, box_HigherRemainNum,
                     notice_txt, slider, immediateWithDraw_btn, normalBoxDraw_btn, higherBoxDraw_btn, closePanel_btn,
                     fingerGo, redPoint)
};

/// The daily treasure chest: normal and advanced chests drawn by the backend, and the withdrawal of the chest
/// coins once they reach the limit.
class DailyTreasureChestPanelScreen final : public ScreenBase {
public:
    explicit DailyTreasureChestPanelScreen(std::shared_ptr<ScreenParameter> param);

    void RequestNetData();
    void RefreshPanel();

    /// Shows the counters; `coin` and `maxcoin` are in yuan.
    void RefreshPage(int remainNor, int remainHigh, float coin, float maxcoin);
    /// Shows the state with the coins in yuan; a scale of 0 shows 0 coins and 0 needed.
    void ShowState(const QuestNetData_DailyTreasureChestPanel::LocalNetData& data);
    void BtnFuncAddListener();
    void LorryOneCB();
    void LorryTenCB();
    void ImmediateWithDrawCB();

    /// Posts a draw of the kind (1 normal, 2 advanced); `nCount` is the number left, for the analytics.
    void DayBoxLottery(int nType, int nCount);
    void WechatWithdrawal();
    void CheckGuide();
    void UpLoadingTrack(int nType, int nCount);
    void UpLoadingBoxTrack(const LotteryDataResponse& data, int nType);

    /// The chest coins needed, in whole yuan; 0 with a scale of 0.
    static int LimitYuan(const QuestNetData_DailyTreasureChestPanel::LocalNetData& data);

    Ref<DailyTreasureChestPanelCtrl> mCtrl;
    QuestNetData_DailyTreasureChestPanel netDataContro;
    std::map<int, std::string> documentConfig;

protected:
    void OnInit() override;
    void OnClose() override;

private:
    void Toast(const std::string& text);
    void OnGuideTap();
    bool IsOpen() const;
};
