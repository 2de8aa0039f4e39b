#pragma once

#include "engine/text/Text.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/tools/ButtonEx.h"

/// The amount in yuan that the cash gift lets the player withdraw.
struct LotteryTipsParam : ScreenParameter {
    LotteryTipsParam() = default;
    explicit LotteryTipsParam(double nWithDrawMoneny) : nWithDrawMoneny(nWithDrawMoneny) {}

    double nWithDrawMoneny = 0;
};

class LotteryTipsPanelCtrl : public UICtrlBase {
public:
    Ref<ButtonEx> Exit_btn;
    Ref<Text> Moneny_txt;
    Ref<Text> Reward_txt;
    Ref<ButtonEx> Stage_btn;
    Ref<ButtonEx> WithDraw_btn;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Moneny_txt, Reward_txt, Stage_btn, WithDraw_btn)
};

/// The cash gift of the lucky wheel: how much may be withdrawn and the balance, with a way to the withdrawal page.
class LotteryTipsPanelScreen final : public ScreenBase {
public:
    explicit LotteryTipsPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("LotteryTipsPanel", std::move(param)) {}

    void UpdatePanel();
    void WithDraw();
    void ExitPanel();

protected:
    void OnLoadSuccessed() override;
    void OnInit() override { UpdatePanel(); }

private:
    Ref<LotteryTipsPanelCtrl> mCtrl;
    std::shared_ptr<LotteryTipsParam> mParam;
};
