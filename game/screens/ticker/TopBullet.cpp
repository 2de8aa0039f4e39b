/*
 * Plays one configured item: it fills the `Bullet` on the same object, fades the listed images and
 * texts in and out, and sets up a delayed call. The previous scheduler is stopped before a new one
 * replaces it, and destruction stops the last.
 */
#include "game/screens/ticker/TopBullet.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(TopBullet);

namespace {

constexpr float fadeIn = 2;
constexpr float hold = 2;
constexpr float fadeOut = 3;

} // namespace

void TopBullet::PlayAni(const Biubiu_configsItem& biubiu, const User_configsItem& user) {
    // Without a `Bullet` the graphics still fade, with the content they have.
    if (const Ref<Bullet> item = Object().GetComponent<Bullet>())
        item->SetTxt(user.name_first, user.name_last, user.img, static_cast<float>(biubiu.barrage_count));
    for (const Ref<Image>& image : images)
        Fade(*image);
    for (const Ref<Text>& text : texts)
        Fade(*text);
    if (scheduler)
        scheduler->StopScheduler();
    scheduler =
        Scheduler::DaleyScheduler(static_cast<float>(biubiu.barrage_interval), Weak([this] { PlayTopBulle(); }));
}

void TopBullet::Fade(Graphic& graphic) {
    graphic.Object().SetActive(true);
    const Ref<Graphic> target = &graphic;
    // The steps are chained by callbacks: opaque at 2 s, fading from 4 s, transparent at 7 s. The
    // graphic may be destroyed meanwhile, so each step tests it again.
    TweenFade(graphic, 1, fadeIn).OnComplete([target] {
        if (target)
            TweenDelayedCall(
                hold,
                [target] {
                    if (target)
                        TweenFade(*target, 0, fadeOut);
                },
                false, target.operator->());
    });
}

void TopBullet::OnDestroy() {
    if (scheduler)
        scheduler->StopScheduler();
}
