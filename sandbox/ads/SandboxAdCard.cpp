/*
 * Runs one simulated ad card from `Open` until its object is destroyed. `Open` stores the listener
 * and wires the buttons, `Start` launches the timed routine of splash and rewarded cards, and
 * `LateUpdate` refits a feed card or closes it with its screen. Buttons, splash timer and a lost
 * screen end in `Dismiss`, which reports to the listener and then calls `Remove`; `Remove` by
 * itself stays silent.
 */
#include "sandbox/ads/SandboxAdCard.h"

#include "engine/base/Format.h"
#include "engine/java/InProcessJava.h"
#include "engine/scene/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(SandboxAdCard);

namespace {

/// The least height, in pixels, that a feed card shows in.
constexpr float feedMinimumHeight = 120;

/// Where a rectangle shows, in pixels from the bottom left; none when no camera draws it.
std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>().Get();
    const Camera* camera = canvas ? const_cast<Canvas*>(canvas)->RootCanvas().EventCamera() : nullptr;
    if (!camera || !object.transform.IsRect())
        return std::nullopt;
    // The inverted start lets the first corner replace both bounds. A rotated rectangle yields its
    // upright bounding box.
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec3& corner : object.transform.WorldCorners()) {
        const Vec2 screen(camera->WorldToScreenPoint(corner));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return Rect::FromCorners(low, high);
}

} // namespace

void SandboxAdCard::Open(std::string id, JavaObject adListener, Ref<SceneObject> screen, Rect feedArea) {
    adId = std::move(id);
    listener = std::move(adListener);
    owner = screen;
    // An empty `owner` can later mean none given or destroyed since; `LateUpdate` needs this flag
    // to close the card only in the second case.
    hasOwner = static_cast<bool>(screen);
    area = feedArea;
    if (btn_SandboxClose)
        btn_SandboxClose->onClick.AddListener(Weak([this] { Dismiss(); }));
    if (btn_SandboxConfirm) {
        btn_SandboxConfirm->onClick.AddListener(Weak([this] { Dismiss(); }));
        btn_SandboxConfirm->Object().SetActive(kind != SandboxAdKind::Rewarded);
    }
    if (kind == SandboxAdKind::Feed)
        PlaceFeed();
}

void SandboxAdCard::Start() {
    if (kind == SandboxAdKind::Splash)
        StartRoutine(CloseAfter(this, splashSeconds));
    else if (kind == SandboxAdKind::Rewarded)
        StartRoutine(CountDown(this));
}

void SandboxAdCard::LateUpdate() {
    if (kind != SandboxAdKind::Feed)
        return Component::LateUpdate();
    if (hasOwner && (!owner || !owner->ActiveInHierarchy()))
        return Dismiss();
    PlaceFeed();
}

void SandboxAdCard::Send(std::string_view event) const {
    // Captured by value, because `Dismiss` destroys the card right after this and the task may run
    // later.
    InProcessJava::Get().RunOnJavaThread([listener = listener, adId = adId, event = std::string(event)] {
        JavaInterop::Get().Call(listener, event, JavaType::Void, {adId});
    });
}

void SandboxAdCard::Dismiss() {
    // `Remove` sets the flag too, so the listener hears of at most one dismissal, and of none
    // after a silent removal.
    if (isClosed)
        return;
    Send("onAdDismiss");
    Remove();
}

void SandboxAdCard::Remove() {
    isClosed = true;
    Object().Destroy();
}

Routine SandboxAdCard::CloseAfter(Ref<SandboxAdCard> self, double seconds) {
    co_await WaitForSeconds(seconds);
    self->Dismiss();
}

Routine SandboxAdCard::CountDown(Ref<SandboxAdCard> self) {
    for (int left = rewardSeconds; left > 0; --left) {
        if (self->Txt_Countdown)
            self->Txt_Countdown->text = Format("{0} 秒后获得奖励 · Reward in {0} s", left);
        co_await WaitForSeconds(1);
    }
    self->isRewardVerified = true;
    self->Send("onRewardVerify");
    if (self->Txt_Countdown)
        self->Txt_Countdown->text = "奖励已发放 · Reward granted";
    if (self->btn_SandboxConfirm)
        self->btn_SandboxConfirm->Object().SetActive(true);
}

/// Fits the card into the feed's rectangle, giving way to every button of the game that shares its columns.
void SandboxAdCard::PlaceFeed() {
    if (!card)
        return;
    const float displayHeight = static_cast<float>(Display::Get().Height());
    const float left = area.x, right = area.x + area.width;
    // `area` counts down from the top, the camera's pixels up from the bottom: on a display 1920
    // high, y 1200 and height 400 give bottom 320 and top 720.
    float bottom = displayHeight - (area.y + area.height), top = displayHeight - area.y;
    for (const Ref<Button>& button : Scene::Get().FindAll<Button>()) {
        const SceneObject& node = button->Object();
        if (!node.ActiveInHierarchy() || node.IsInside(Object()))
            continue;
        const std::optional<Rect> rect = ScreenRectOf(node);
        // Tested against the strip as earlier buttons have left it; touching edges do not count.
        // In a strip from 320 to 720, a button from 600 to 680 leaves 280 below and 40 above, so
        // `top` becomes 600. A button covering the whole strip makes the height zero or negative,
        // which hides the card.
        if (!rect || rect->x >= right || rect->Max().x <= left || rect->y >= top || rect->Max().y <= bottom)
            continue;
        // Keep the larger of the parts below and above the button.
        if (rect->y - bottom >= top - rect->Max().y)
            top = rect->y;
        else
            bottom = rect->Max().y;
    }
    const bool fits = top - bottom >= feedMinimumHeight;
    card->SetActive(fits);
    const Canvas* canvas = Object().GetComponent<Canvas>().Get();
    // Turns pixels into canvas units: at scale 2, a width of 1080 pixels becomes 540. The fallback
    // of 1 avoids a division by zero.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    if (!fits)
        return;
    card->transform.SetAnchors({0, 0}, {0, 0});
    card->transform.SetPivot({0, 0});
    card->transform.SetAnchoredPosition(Vec2(left, bottom) / scale);
    card->transform.SetSize(Vec2(right - left, top - bottom) / scale);
}
