/*
 * Turns frame time into a position of the whole run, and that into a pass number and a time inside
 * the pass for Apply. Advance uses up the delay first and then calls GoTo, as Rewind and Complete
 * do, so starting, showing and calling back happen in one place. Callbacks may kill the tween, so
 * isKilled is looked at again after they run.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frames of a sixtieth of a second do not add up exactly.
constexpr double tolerance = 1e-6;

} // namespace

Tween::~Tween() = default;

double Tween::FullDuration() const {
    // Inside a sequence an endless tween counts as one pass, which keeps the length finite. A pass
    // of no length is never endless either.
    if (loops < 0 && !isNested && duration > 0)
        return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

void Tween::SetTarget(const Referable& object) {
    target = &object;
    targetLife = object.Life();
}

void Tween::SetDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    delayLeft = delay;
}

void Tween::GoTo(double to) {
    if (isKilled)
        return;
    // A handle may move a tween whose target has gone before the runner has noticed.
    if (!isNested && HasLostTarget()) {
        Drop();
        return;
    }
    if (!std::exchange(isStarted, true)) {
        Startup();
    }
    const double full = FullDuration();
    to = to + tolerance >= full ? full : std::max(to, 0.0);
    const bool isForward = to >= position;
    position = to;

    const int passes = std::max(loops, 1);
    const bool isEndless = std::isinf(full);
    int loop = 0;
    double local = duration;
    int passed = to >= full ? passes : 0;
    if (duration > 0) {
        loop = static_cast<int>(std::floor((to + tolerance) / duration));
        passed = isEndless ? loop : std::min(loop, passes);
        // The very end belongs to the last pass: with 3 passes of 2 seconds, 6 gives pass 2 at
        // local time 2, while 2 gives pass 1 at 0.
        if (!isEndless && loop >= passes)
            loop = passes - 1;
        local = std::clamp(to - loop * duration, 0.0, duration);
    }
    Apply(local, loop);
    Fire(onUpdate);
    // Going back lowers the count without calling anything, so the steps are called again on the
    // way forward.
    if (!isForward)
        completedLoops = passed;
    while (completedLoops < passed && !isKilled) {
        ++completedLoops;
        Fire(onStepComplete);
    }
    if (isKilled)
        return;
    if (to < full) {
        isComplete = false;
    } else if (!std::exchange(isComplete, true)) {
        Fire(onComplete);
        if (autoKill && !isNested)
            Kill();
    }
}

void Tween::Advance(float seconds) {
    if (!isPlaying || isKilled || isNested)
        return;
    if (delayLeft > 0) {
        delayLeft -= seconds;
        if (delayLeft > 0)
            return;
        // What the frame has beyond the delay moves the tween: 0.1 left and a frame of 0.25 give
        // 0.15.
        seconds = -delayLeft;
        delayLeft = 0;
    }
    GoTo(position + (isBackwards ? -seconds : seconds));
    if (isBackwards ? position <= 0 : isComplete)
        isPlaying = false;
}

void Tween::PlayForward() {
    isBackwards = false;
    isPlaying = true;
}

void Tween::PlayBackward() {
    isBackwards = true;
    isPlaying = true;
}

void Tween::Restart() {
    Rewind();
    isBackwards = false;
    isPlaying = true;
}

void Tween::Rewind() {
    delayLeft = delay;
    // Before the start, GoTo would call Startup and take the start value too early.
    if (isStarted)
        GoTo(0);
    OnRewound();
    isPlaying = false;
}

void Tween::Complete() {
    if (!std::isinf(FullDuration()))
        GoTo(FullDuration());
}

void Tween::Kill(bool complete) {
    if (isKilled || isNested)
        return;
    if (HasLostTarget()) {
        Drop();
        return;
    }
    if (complete)
        Complete();
    // Completing may have killed the tween already, through autoKill or a callback; onKill must
    // not run twice.
    if (isKilled)
        return;
    isKilled = true;
    Fire(onKill);
    Expire();
}

void Tween::Drop() {
    isKilled = true;
    Expire();
}

bool Tween::HasLostTarget() const {
    return target && !targetLife.IsAlive();
}

bool Tween::Targets(const Referable& object) const {
    return target == &object;
}

void Tween::Fire(const Action<>& callback) {
    if (callback)
        RunGuarded(callback);
}
