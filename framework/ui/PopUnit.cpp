/*
 * Makes copies of an icon that jump to random spots side by side and destroy themselves on
 * landing.
 */
#include "framework/ui/PopUnit.h"

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(PopUnit);

namespace {

constexpr float popSeconds = 0.8f;

RandomGenerator& Spread() {
    // Seeded once with a fixed number, so the sequence of landing spots repeats from run to run.
    static RandomGenerator generator(0x90b);
    return generator;
}

} // namespace

void PopUnit::DoAnima(Vec2 jumpEnd) {
    TweenLocalJump(Object(), {jumpEnd, 0}, height, 1, popSeconds).SetEase(Ease::OutCubic).OnComplete(Weak([this] {
        Object().Destroy();
    }));
}

void CurrencyPopHelper::ShowCurrencyPopAnimation(const Ref<PopUnit>& popUnit, const Ref<SceneObject>& parent, int count,
                                                 float y) {
    // A count of zero or less, or an empty popUnit, makes nothing.
    for (int index = 0; index < count && popUnit; ++index) {
        const Ref<PopUnit> icon = Instantiate(popUnit, parent);
        icon->Object().transform.SetLocalPosition({0, 0, 0});
        icon->Object().SetActive(true);
        icon->DoAnima({Spread().Range(leftX, rightX), y});
    }
}
