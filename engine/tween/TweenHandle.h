#pragma once

#include "engine/tween/Tween.h"

/// A checked handle to a tween, for setting it up and controlling it. Once the tween has been killed, or has
/// ended with its target, the handle reads as inactive and every call on it does nothing. Handles of one tween
/// are equal. A tween inside a sequence plays as the sequence says: control the sequence instead.
///
///     TweenMove(icon, target, 1.2f).SetEase(Ease::InQuint).OnComplete(Weak([this] { Land(); }));
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : tween(&tween) {}

    /// Null once the tween has ended.
    Tween* Get() const { return tween.Get(); }
    bool IsActive() const { return static_cast<bool>(tween); }
    bool IsPlaying() const { return tween && tween->IsPlaying(); }
    bool IsComplete() const { return tween && tween->IsComplete(); }
    double Position() const { return tween ? tween->Position() : 0; }
    double Duration() const { return tween ? tween->Duration() : 0; }
    int CompletedLoops() const { return tween ? tween->CompletedLoops() : 0; }

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);

    /// `count` passes, -1 for ever.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetRelative(bool isRelative = true);
    TweenHandle& SetSpeedBased(bool isSpeedBased = true);
    TweenHandle& SetUnscaled(bool isUnscaled = true);
    TweenHandle& SetAutoKill(bool autoKill);

    /// Ties the tween to one more owner: it ends when that is destroyed. A tween has one target; this replaces it.
    TweenHandle& SetTarget(const Referable& target);

    /// Plays from the end value given to the current value instead; `isRelative` counts it from the current one.
    TweenHandle& From(bool isRelative = false);

    TweenHandle& OnUpdate(Action<> callback);
    TweenHandle& OnStepComplete(Action<> callback);
    TweenHandle& OnComplete(Action<> callback);
    TweenHandle& OnKill(Action<> callback);

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackward() const;
    void Restart() const;
    void Rewind() const;
    void Complete() const;

    /// Ends the tween; with `complete` it first jumps to the end, calling what that passes.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

private:
    template <class Change>
    TweenHandle& Set(Change change) {
        if (Tween* target = tween.Get())
            change(*target);
        return *this;
    }

    Ref<Tween> tween;
};

/// A handle to a sequence. What is added to it leaves the runner and plays as part of it; a tween that has
/// started, ended or is already inside a sequence cannot be added.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Tween& sequence) : TweenHandle(sequence) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Prepend(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float seconds, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(Action<> callback);
    SequenceHandle& InsertCallback(float seconds, Action<> callback);
};
