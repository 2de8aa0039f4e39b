/*
 * Steps a world sprite through its frames in a routine, one run at a time.
 */
#include "game/screens/widgets/AnimationController.h"

REGISTER_COMPONENT(AnimationController);

void AnimationController::PlayButtonOnClick() {
    // Ends a run still in progress, so that two routines do not write to the same sprite.
    StopButtonOnClick();
    AnimationPlay = StartRoutine(Play());
}

void AnimationController::StopButtonOnClick() {
    AnimationPlay.Stop();
}

Routine AnimationController::Play() {
    if (!spriteRenderer || sprites.empty())
        co_return;
    for (const std::shared_ptr<Sprite>& frame : sprites) {
        spriteRenderer->sprite = frame;
        co_await WaitForSeconds(1 / framesPerSecond);
    }
    // Hiding comes first, so the reset to the first frame is not seen.
    Object().SetActive(false);
    spriteRenderer->sprite = sprites.front();
}
