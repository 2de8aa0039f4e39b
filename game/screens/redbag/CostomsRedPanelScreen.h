#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ScreenBase.h"

/// What the red bag offers, in yuan, as the backend answered its tap.
struct CostomsRedParam : ScreenParameter {
    CostomsRedParam() = default;
    explicit CostomsRedParam(double nMoneny) : nMoneny(nMoneny) {}

    double nMoneny = 0;
};

class CostomsRedPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> Click_btn;
    Ref<Button> Open_btn;
    Ref<Text> Moneny_txt;
    Ref<Image> Look_img;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Click_btn, Open_btn, Moneny_txt, Look_img)
};

/// The red bag's panel: it pays out after a rewarded ad watched to its end, shows the reward pop-up and refreshes
/// the player record. Leaving may offer the ad once more, every so many exits. Whenever it closes, the bag
/// returns and is armed again. A tap beside the card does nothing.
class CostomsRedPanelScreen final : public ScreenBase {
public:
    explicit CostomsRedPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("CostomsRedPanel", std::move(param)) {}

    /// How long the exit stays hidden after opening, in seconds.
    static constexpr float exitDelay = 3;

    /// Hides the exit for a while and offers the feed ad; during the tutorial's red-bag step it points the guide's
    /// finger at the open button instead, and the claim needs no ad.
    void SetButtonStage();

    /// Leaves; every so many exits the rewarded ad is offered once more instead, and still pays.
    void ExitPanel();

    /// Plays the rewarded ad; only its verified end claims the bag.
    void SeeAd();

    /// Claims the bag; a granted reply pays through `RedCallBack`, even after the panel has closed, and completes
    /// the tutorial's red-bag step while it runs.
    void ShowAd();

    /// Reports the payment, closes the panel, opens the reward pop-up and refreshes the player record.
    void RedCallBack(float money, int golden, bool bIsGuide);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    static bool IsGuideStep301();
    void Step301();
    void CloseOnce();

    Ref<CostomsRedPanelCtrl> mCtrl;
    std::shared_ptr<CostomsRedParam> mParam;
    bool closed = false;
};
