/*
 * Adds press feedback to the plain button: one tween, built in `Start`, runs forward on press and
 * backward on release, and a click plays a sound after the base handler.
 */
#include "game/screens/tools/ButtonEx.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioMgr.h"

REGISTER_COMPONENT(ButtonEx);

void ButtonEx::Start() {
    Button::Start();
    t = TweenScale(Object(), pressScale, pressSeconds).SetAutoKill(false);
    // Left running, the tween would shrink the button before any press.
    t.Pause();
}

void ButtonEx::OnPointerDown(PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (isScale)
        t.PlayForward();
}

void ButtonEx::OnPointerUp(PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (isScale)
        t.PlayBackward();
}

void ButtonEx::OnPointerClick(PointerEventData& eventData) {
    Button::OnPointerClick(eventData);
    AudioMgr::Instance().PlaySound("btn");
}
