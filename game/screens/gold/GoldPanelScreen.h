#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/gold/GoldDataRoot.h"
#include "game/screens/gold/GoldExchangeItem.h"

#include <cstdint>
#include <vector>

class GoldPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Text> GoldCount_txt;
    Ref<Text> GoldExChange_txt;
    Ref<Text> Money_txt;
    Ref<Button> WithDraw_btn;
    Ref<Text> Tips_txt;
    Ref<Button> Record_btn;
    std::vector<Ref<GoldExchangeItem>> goldExchangeItems;

    /// The rate row that applies: its tier, limits and the yuan value of the ingots.
    int id = 0;
    int level_limit = 0;
    int gold_count_limit = 0;
    std::string Tips;
    float nMoneny = 0;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, GoldCount_txt, GoldExChange_txt, Money_txt, WithDraw_btn, Tips_txt,
                     Record_btn, goldExchangeItems)
};

/// The gold-ingot exchange page: the ingots, the rate ladder by passed level, their yuan value at the current
/// rate, and a withdrawal behind a rewarded video.
class GoldPanelScreen final : public ScreenBase {
public:
    explicit GoldPanelScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("GoldPanel", std::move(param)) {}

    /// Asks the backend for the rate ladder.
    void GetGoldData();

    /// Shows the ladder of the reply; the last row that the player's stage reaches sets the rate. A refused
    /// reply changes nothing.
    void ShowLadder(const GoldDataRoot& root);

    /// Takes the rate row's tier and limits and shows the ingots and their yuan value.
    void Init(int id, int exchange, int level_limit, int gold_count_limit);

    /// Withdraws at once when signed in with WeChat, else opens the authorisation page first.
    void WechatLogin();

    /// Checks the limits; when both are met, plays the rewarded video that leads to the withdrawal.
    void GoldWithdraw();

    /// Hands the gold withdrawal to the SDK; its success refreshes the player record.
    void GoldWithDraw();
    void PushTrack(int stage);

    /// The yuan value of `gloden` ingots at `exchange` ingots a yuan, floored to the cent; 0 for a rate of 0.
    static int64_t YuanCents(int gloden, int exchange);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    Ref<GoldPanelCtrl> mCtrl;
};
