/*
 * Runs child tweens and callbacks on one shared timeline. The building methods place entries and
 * keep the total duration and the start that the next Join uses. During play, Apply maps a loop's
 * local time to an eased timeline time and settles a change of loop, then Render moves the
 * children and fires the callbacks passed on the way forward. A renderedTime of -1 means before
 * the start, so that a callback at 0 still fires.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

void Sequence::Append(std::unique_ptr<Tween> tween) {
    Place(duration, std::move(tween));
}

void Sequence::Prepend(std::unique_ptr<Tween> tween) {
    if (!tween)
        return;
    tween->isNested = true;
    // Makes room first, so that the new tween at 0 ends where the earlier entries now begin.
    Shift(Span(*tween));
    Place(0, std::move(tween));
}

void Sequence::Join(std::unique_ptr<Tween> tween) {
    Place(lastStart, std::move(tween));
}

void Sequence::Insert(double seconds, std::unique_ptr<Tween> tween) {
    Place(std::max(seconds, 0.0), std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
    // A Join after this starts together with the interval, not after it.
    lastStart = duration;
    duration += std::max(seconds, 0.0f);
}

void Sequence::PrependInterval(float seconds) {
    Shift(std::max(seconds, 0.0f));
    lastStart = 0;
}

void Sequence::AppendCallback(Action<> callback) {
    InsertCallback(duration, std::move(callback));
}

void Sequence::InsertCallback(double seconds, Action<> callback) {
    calls.push_back({std::max(seconds, 0.0), std::move(callback)});
    duration = std::max(duration, calls.back().time);
}

bool Sequence::HasLostTarget() const {
    return Tween::HasLostTarget() ||
           std::ranges::any_of(children, [](const Child& child) { return child.tween->HasLostTarget(); });
}

bool Sequence::Targets(const Referable& object) const {
    return Tween::Targets(object) ||
           std::ranges::any_of(children, [&](const Child& child) { return child.tween->Targets(object); });
}

void Sequence::Place(double seconds, std::unique_ptr<Tween> tween) {
    if (!tween)
        return;
    tween->isNested = true;
    lastStart = seconds;
    duration = std::max(duration, seconds + Span(*tween));
    children.push_back({seconds, std::move(tween)});
}

void Sequence::Shift(double seconds) {
    for (Child& child : children)
        child.start += seconds;
    for (Call& call : calls)
        call.time += seconds;
    duration += seconds;
}

void Sequence::Apply(double localTime, int loop) {
    double time = IsMirrored(loop) ? duration - localTime : localTime;
    if (duration > 0)
        time = duration * Evaluate(ease, static_cast<float>(time / duration));
    if (loop != renderedLoop) {
        // Play out the pass that was showing up to the edge that the step crosses, then begin the next one.
        const bool isAhead = loop > renderedLoop;
        // The edge is the end when moving ahead from a plain pass or back from a mirrored one, and
        // 0 otherwise.
        Render(isAhead != IsMirrored(renderedLoop) ? duration : 0);
        // A yoyo pass begins where the last one ended, so its children need no move to the
        // opposite edge.
        if (loopType != LoopType::Yoyo)
            Jump(isAhead ? 0 : duration);
        renderedLoop = loop;
    }
    Render(time);
}

void Sequence::OnRewound() {
    renderedTime = -1;
    renderedLoop = 0;
}

void Sequence::Render(double time) {
    const double from = renderedTime;
    renderedTime = time;
    if (time >= from) {
        for (size_t index = 0; index < children.size(); ++index)
            RenderChild(children[index], time);
        // The range leaves out from and includes time, so steps from 1 to 2 and from 2 to 3 fire a
        // callback at 2 once. A killed sequence fires no more of them.
        for (size_t index = 0; index < calls.size() && !IsKilled(); ++index)
            if (calls[index].time > from && calls[index].time <= time)
                Fire(calls[index].callback);
    } else {
        // Backward, the earlier tweens show last, so that they win where several change one value.
        for (size_t index = children.size(); index-- > 0;)
            RenderChild(children[index], time);
    }
}

void Sequence::RenderChild(Child& child, double time) {
    Tween& tween = *child.tween;
    const double local = time - child.start - tween.Delay();
    // Only a tween that has already moved is taken back to its beginning; one that has not started
    // stays unstarted.
    if (local < 0) {
        if (tween.isStarted && tween.position > 0)
            tween.GoTo(0);
    } else if (!tween.isComplete || local < tween.FullDuration()) {
        // A finished tween is left alone past its end, so that it does not overwrite a later tween
        // of the same value.
        tween.GoTo(local);
    }
}

/// Moves every tween inside to the time without calling the sequence's callbacks.
void Sequence::Jump(double time) {
    if (time <= 0) {
        for (size_t index = children.size(); index-- > 0;)
            RenderChild(children[index], -1);
        renderedTime = -1;
    } else {
        for (Child& child : children)
            RenderChild(child, time);
        renderedTime = time;
    }
}
