/*
 * Resumes nested coroutines from the outside in: the innermost waiting routine advances first, and
 * its outer one goes on only once it has ended.
 */
#include "engine/scene/Routine.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    // The frame held before passes to `other`, whose destructor destroys it.
    std::swap(frame, other.frame);
    std::swap(owner, other.owner);
    std::swap(hasOwner, other.hasOwner);
    return *this;
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

bool Routine::Resume() {
    if (!frame || frame.done() || HasLostOwner())
        return false;
    promise_type& promise = frame.promise();
    if (promise.ResumeInner())
        return true;
    // The inner routine's last step may have ended the owner.
    if (HasLostOwner())
        return false;
    frame.resume();
    promise.RethrowFailure();
    return !frame.done();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = frame.promise();
    return promise.inner.frame ? promise.inner.CurrentWait() : promise.wait;
}

bool Routine::promise_type::ResumeInner() {
    try {
        if (inner.Resume())
            return true;
    } catch (...) {
        // Kept until the outer routine resumes, so that its `co_await` throws and it can catch the
        // exception there.
        failure = std::current_exception();
    }
    inner = {};
    return false;
}

void Routine::promise_type::RethrowFailure() {
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
}
