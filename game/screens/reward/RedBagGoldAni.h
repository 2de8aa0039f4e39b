#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/SingletonMono.h"

/// The feedback after a grant: it opens the reward pop-up, and after the pop-up's claim flies the red-packet icons
/// to the currency bar, with a short tip of the amount when cash and gold come together. It lives for the process;
/// without a tip placed in the scene it brings up its own (the template "RedBagGoldTips") under the UI root when
/// the tip is first needed. Main thread only.
class RedBagGoldAni final : public SingletonMono<RedBagGoldAni> {
public:
    Ref<SceneObject> obj_Tips;
    Ref<Text> Moneny;
    Ref<Image> img_Gold;
    Ref<Image> img_Red;

    COMPONENT_FIELDS(Component, obj_Tips, Moneny, img_Gold, img_Red)

    /// How long the tip of a cash-and-gold grant shows before the icons fly, in seconds.
    static constexpr float tipSeconds = 1;

    /// Closes every screen of the game group, then opens the reward pop-up with the grant (yuan, ingots).
    static void LoadGetTipPanel(int nType, float nMoneny, int nGolden);

    /// The claim's animation: 0 cash and gold, 1 gold only, 2 cash only; other kinds do nothing.
    void PlayAni(int nType, float nMoneny, int nGolden);

    /// Shows the tip of the amount for a second, then plays the gold and the red-packet animations.
    void PlayRedGoldAni(float nMoneny, int nGolden);

    /// Plays the sound of gold while the gold feature is open; nothing flies.
    void PlayGoldAni(int nGolden);

    /// Flies the red-packet icons to the bar's landing point; the amount is not shown.
    void PlayRedAni(float nMoneny);

private:
    void EnsureTips();
};
