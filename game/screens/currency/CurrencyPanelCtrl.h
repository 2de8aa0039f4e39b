#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UICtrlBase.h"

#include <vector>

/// The money bar at the top of the play screen.
class CurrencyPanelCtrl : public UICtrlBase {
public:
    /// The hidden templates of the flying icons.
    Ref<Image> img_Red;
    Ref<Image> img_Gold;
    Ref<Image> img_Shoe;
    Ref<Text> txt_rewardtext;

    /// Played once for each icon or red packet that lands on the bar.
    std::vector<Ref<ParticleSystem>> flashParticle;
    Ref<Button> btn_WithDraw;

    /// Where flying red packets land.
    Ref<SceneObject> redpackPos;

    /// The balance.
    Ref<Text> txt_currencyCount;

    COMPONENT_FIELDS(UICtrlBase, img_Red, img_Gold, img_Shoe, txt_rewardtext, flashParticle, btn_WithDraw, redpackPos,
                     txt_currencyCount)
};
