#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/withdraw/WithdrawScedData.h"
#include "game/screens/withdraw/WithdrawScedParam.h"

class WithDrawScedPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> Down_txt;
    Ref<Text> Tips_txt;

    /// The amount line; the template's text stands.
    Ref<Text> Moneny_txt;
    bool bIsGold = false;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Down_txt, Tips_txt, Moneny_txt, bIsGold)
};

/// The pop-up of a withdrawal that went through. Either button dismisses it: a gold withdrawal then claims the
/// ingots returned, any other shows the interstitial behind its counter. It closes at once, without waiting.
class WithDrawScedPanelScreen final : public ScreenBase {
public:
    explicit WithDrawScedPanelScreen(std::shared_ptr<ScreenParameter> param);

    void Withdraw();

    /// The gold-return claim's answer: a reply with its ingots opens the ingots-returned pop-up and refreshes
    /// the player record; any other is logged and shows nothing.
    static void OnGoldReturned(const WithdrawScedData& data);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    Ref<WithDrawScedPanelCtrl> mCtrl;
    std::shared_ptr<WithdrawScedParam> mParam;
};
