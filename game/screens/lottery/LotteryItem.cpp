/*
 * Runs a timed entry whose button, depending on the state given to Init, opens the lucky wheel or
 * only says to come back later. Update counts the time down and asks for fresh player data when it
 * runs out.
 */
#include "game/screens/lottery/LotteryItem.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/screens/lottery/LotteryPanelScreen.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(LotteryItem);

void LotteryItem::Init(float Time, int State, float reward, int now_date) {
    nDrawTime = static_cast<float>(now_date);
    nTime = Time;
    nReward = reward;
    // Init may run again on the same entry, and old handlers would otherwise fire beside the new
    // one.
    btn_Draw->onClick.RemoveAllListeners();
    if (State == 0) {
        btn_Draw->onClick.AddListener([] {
            GameUIManager& ui = GameUIManager::Instance();
            ui.CloseUI("WithDrawPanelScreen");
            ui.OpenUI<LotteryPanelScreen>();
        });
        SetLabel("去抽奖");
        return;
    }
    Txt_Tips->text = Format("开奖后可得{0}元", reward);
    SetLabel("等待开奖");
    btn_Draw->onClick.AddListener([] { UITools::OpenUIFlapScreen("还没到开奖时间，请稍后再来"); });
}

void LotteryItem::Update() {
    if (nTime <= 0)
        return;
    nTime -= Time::Get().DeltaTime();
    // Reached once per countdown, because later frames return at the top.
    if (nTime <= 0)
        GetGameDataControl::Instance().UpdatePlayerData();
    // The slider shows the share of time left: 30 of 120 seconds gives 0.25, and a total of 0
    // avoids the division.
    slider->SetValue(nDrawTime > 0 ? nTime / nDrawTime : 0);
    Txt_Time->text = UITools::FormatTime(nTime);
}

void LotteryItem::SetLabel(const std::string& text) {
    if (const Ref<Text> label = btn_Draw->Object().GetComponentInChildren<Text>())
        label->text = text;
}
