#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"

struct SurprisedRedData;

class SurprisedRedPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> Open_btn;
    Ref<Text> Moneny_txt;
    Ref<Text> Tips_txt;
    Ref<SceneObject> enumerator;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Open_btn, Moneny_txt, Tips_txt, enumerator)
};

/// The surprise red packet: the player opens it by watching a rewarded ad to its end, which claims the offered
/// amount. Leaving may offer the ad once more, every so many exits. A tap beside the card does nothing.
class SurprisedRedPanelScreen final : public ScreenBase {
public:
    explicit SurprisedRedPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("SurprisedRedPanel", std::move(param)) {}

    /// How long the exit stays hidden after opening, in seconds.
    static constexpr float exitDelay = 3;

    /// Hides the exit for a while, offers the feed ad and reports the panel's showing.
    void SetGuideStage();

    /// Shows the offered amount.
    void UpdatePanel();

    /// Plays the rewarded ad; only its verified end claims the packet.
    void SeeAd();

    /// Claims the packet; on a granted reply the panel closes and the reward pop-up opens.
    void GetSurprisedRed();

    /// Leaves, or offers the ad once more when the exits have reached the ad position's count.
    void Exit();

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    void OnReward(const SurprisedRedData& reply);

    Ref<SurprisedRedPanelCtrl> mCtrl;
};
