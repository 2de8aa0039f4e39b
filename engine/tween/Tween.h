#pragma once

#include "engine/base/Action.h"
#include "engine/tween/Ease.h"

/// What a tween does after each pass: starts again, turns back, or goes on from where it ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

/// Something that changes over time: a tweener, which moves one value, or a sequence of them. The `TweenRunner`
/// owns the tweens that play by themselves, a sequence the ones inside it; everybody else holds a `TweenHandle`.
///
/// A tween belongs to its target, if it has one: once the target is destroyed, the tween ends at its next frame
/// without calling anything. Positions and durations are seconds of one pass, without the delay.
class Tween : public Referable {
public:
    Tween() = default;
    ~Tween() override;

    /// The number of passes; -1 for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;

    /// Runs on real time, so that a time scale of 0 does not stop it.
    bool isUnscaled = false;

    /// For tweeners: the end is added to the start value rather than reached.
    bool isRelative = false;

    /// For tweeners: the duration given is a speed, in units a second, and the duration follows from the distance.
    bool isSpeedBased = false;

    /// Killed once complete. A tween that is kept can be played again, also backward.
    bool autoKill = true;

    /// Each runs when it falls due; one that throws is logged and the tween goes on.
    Action<> onUpdate;
    Action<> onStepComplete;
    Action<> onComplete;
    Action<> onKill;

    /// The length of one pass, known once the tween has started when it is speed-based.
    double Duration() const { return duration; }

    /// Every pass; infinite when the tween loops for ever. A sequence plays one pass of an endless tween in it.
    double FullDuration() const;
    double Position() const { return position; }
    int CompletedLoops() const { return completedLoops; }
    bool IsPlaying() const { return isPlaying && !isKilled; }
    bool IsComplete() const { return isComplete; }
    bool IsKilled() const { return isKilled; }

    void SetTarget(const Referable& target);

    /// Seconds before the first pass, and again after a restart; a tween inside a sequence is placed that much
    /// later.
    void SetDelay(float seconds);
    float Delay() const { return delay; }

    /// Moves the tween to a position of its whole run, calling what it passes: start, update, step and complete.
    void GoTo(double position);

    /// Called by the runner with the frame's seconds.
    void Advance(float seconds);

    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    void PlayForward();
    void PlayBackward();

    /// Back to the beginning, delay included, and playing.
    void Restart();

    /// Back to the beginning, delay included, and paused.
    void Rewind();

    /// Jumps to the end; nothing for a tween that loops for ever.
    void Complete();

    /// Ends the tween; with `complete` it first jumps to the end. Calls `onKill`.
    void Kill(bool complete = false);

    /// Ends the tween without calling anything, as when its target is gone.
    void Drop();

    /// For tweeners: plays from the end value (or the current value plus it) to the current value instead, and
    /// shows the new start at once.
    virtual void PlayFromEnd(bool /*isRelativeFrom*/) {}

    /// True when the target, or the target of a tween inside, has been destroyed.
    virtual bool HasLostTarget() const;

    /// True when the tween, or a tween inside, belongs to the object.
    virtual bool Targets(const Referable& object) const;

protected:
    /// Runs once, when the tween first reaches its start: tweeners take their start value here.
    virtual void Startup() {}

    /// Shows the state at `localTime` seconds into pass number `loop`.
    virtual void Apply(double localTime, int loop) = 0;

    /// The tween has been sent back to its beginning.
    virtual void OnRewound() {}

    /// True on a yoyo pass that runs backward.
    bool IsMirrored(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    double duration = 0;

private:
    friend class Sequence;

    void Fire(const Action<>& callback);

    const Referable* target = nullptr;
    Lifetime targetLife;
    float delay = 0;
    double position = 0;
    float delayLeft = 0;
    int completedLoops = 0;
    bool isStarted = false;
    bool isPlaying = true;
    bool isBackwards = false;
    bool isComplete = false;
    bool isKilled = false;
    bool isNested = false;
};
