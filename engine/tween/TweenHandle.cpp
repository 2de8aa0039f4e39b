/*
 * Forwards calls to a tween that may have ended meanwhile. The setters go through Set, which
 * changes the tween at once if it still exists and returns the handle for chaining; the controls
 * look the tween up in each call. Adding to a sequence goes through Take, which moves ownership
 * from the runner to a local pointer and on into the sequence. A refused addition leaves both
 * tweens as they were, and the chain goes on.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/base/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return Set([&](Tween& target) { target.SetDelay(seconds); });
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return Set([&](Tween& target) { target.ease = ease; });
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    return Set([&](Tween& target) {
        // Every negative count becomes -1, so -5 is endless too. A count of 0 is kept and plays as
        // one pass, since FullDuration and GoTo take at least 1.
        target.loops = count < 0 ? -1 : count;
        target.loopType = type;
    });
}

TweenHandle& TweenHandle::SetRelative(bool isRelative) {
    return Set([&](Tween& target) { target.isRelative = isRelative; });
}

TweenHandle& TweenHandle::SetSpeedBased(bool isSpeedBased) {
    return Set([&](Tween& target) { target.isSpeedBased = isSpeedBased; });
}

TweenHandle& TweenHandle::SetUnscaled(bool isUnscaled) {
    return Set([&](Tween& target) { target.isUnscaled = isUnscaled; });
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    return Set([&](Tween& target) { target.autoKill = autoKill; });
}

TweenHandle& TweenHandle::SetTarget(const Referable& owner) {
    return Set([&](Tween& target) { target.SetTarget(owner); });
}

TweenHandle& TweenHandle::From(bool isRelative) {
    // Fixes start and end right away for a plain tweener, so a later SetRelative has no effect on
    // it; use the argument here instead.
    return Set([&](Tween& target) { target.PlayFromEnd(isRelative); });
}

TweenHandle& TweenHandle::OnUpdate(Action<> callback) {
    // Replaces the callback set before; a tween holds one of each kind.
    return Set([&](Tween& target) { target.onUpdate = std::move(callback); });
}

TweenHandle& TweenHandle::OnStepComplete(Action<> callback) {
    return Set([&](Tween& target) { target.onStepComplete = std::move(callback); });
}

TweenHandle& TweenHandle::OnComplete(Action<> callback) {
    return Set([&](Tween& target) { target.onComplete = std::move(callback); });
}

TweenHandle& TweenHandle::OnKill(Action<> callback) {
    return Set([&](Tween& target) { target.onKill = std::move(callback); });
}

void TweenHandle::Play() const {
    if (Tween* target = Get())
        target->Play();
}

void TweenHandle::Pause() const {
    if (Tween* target = Get())
        target->Pause();
}

void TweenHandle::PlayForward() const {
    if (Tween* target = Get())
        target->PlayForward();
}

void TweenHandle::PlayBackward() const {
    if (Tween* target = Get())
        target->PlayBackward();
}

void TweenHandle::Restart() const {
    if (Tween* target = Get())
        target->Restart();
}

void TweenHandle::Rewind() const {
    if (Tween* target = Get())
        target->Rewind();
}

void TweenHandle::Complete() const {
    if (Tween* target = Get())
        target->Complete();
}

void TweenHandle::Kill(bool complete) const {
    // A tween inside a sequence is left alone, since Tween::Kill returns for nested ones.
    if (Tween* target = Get())
        target->Kill(complete);
}

namespace {

/// The sequence behind a handle, and the tween to add taken from the runner; both null when that cannot be.
std::pair<Sequence*, std::unique_ptr<Tween>> Take(const TweenHandle& sequence, const TweenHandle& tween) {
    // A SequenceHandle can be made over any tween, so the type is checked here; an ended sequence
    // gives null as well.
    auto* owner = dynamic_cast<Sequence*>(sequence.Get());
    Tween* added = tween.Get();
    // A sequence added to itself would own itself.
    if (!owner || !added || added == owner)
        return {};
    // Released only after the checks: from here the returned pointer is the tween's one owner, and
    // a later refusal would destroy it.
    std::unique_ptr<Tween> taken = TweenRunner::Get().Release(*added);
    if (!taken)
        Log::Warning("A tween that has started or is in a sequence cannot join another sequence");
    return {owner, std::move(taken)};
}

} // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // A non-null tween implies a non-null sequence, so one test covers both.
    if (auto [sequence, taken] = Take(*this, tween); taken)
        sequence->Append(std::move(taken));
    return *this;
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
    if (auto [sequence, taken] = Take(*this, tween); taken)
        sequence->Prepend(std::move(taken));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto [sequence, taken] = Take(*this, tween); taken)
        sequence->Join(std::move(taken));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween) {
    if (auto [sequence, taken] = Take(*this, tween); taken)
        sequence->Insert(seconds, std::move(taken));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto* sequence = dynamic_cast<Sequence*>(Get()))
        sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto* sequence = dynamic_cast<Sequence*>(Get()))
        sequence->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Action<> callback) {
    // The callback is moved only when there is a sequence to take it; otherwise it is dropped with
    // the argument.
    if (auto* sequence = dynamic_cast<Sequence*>(Get()))
        sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, Action<> callback) {
    if (auto* sequence = dynamic_cast<Sequence*>(Get()))
        sequence->InsertCallback(seconds, std::move(callback));
    return *this;
}
