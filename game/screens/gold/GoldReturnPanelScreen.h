#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/gold/WGoldReturnParam.h"

class GoldReturnPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> Get_btn;
    Ref<Text> Txt_Moneny;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Get_btn, Txt_Moneny)
};

/// The pop-up of the gold ingots returned by a gold withdrawal. Either button closes it; closing plays the gold
/// reward and then shows the interstitial behind its counter.
class GoldReturnPanelScreen final : public ScreenBase {
public:
    explicit GoldReturnPanelScreen(std::shared_ptr<ScreenParameter> param);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    Ref<GoldReturnPanelCtrl> mCtrl;
    std::shared_ptr<WGoldReturnParam> mParam;
};
