#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least until the next frame.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Operation };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    const void* operation = nullptr;
    bool (*isDone)(const void* operation) = nullptr;
};

constexpr Wait NextFrame() {
    return {};
}

/// Until the current frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// In game time.
constexpr Wait WaitForSeconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Until `operation.IsDone()`: a request, or another routine's handle. The operation must be a named local.
template <class Operation>
Wait WaitFor(const Operation& operation) {
    const auto isDone = [](const void* erased) { return static_cast<const Operation*>(erased)->IsDone(); };
    return {Wait::Kind::Operation, 0, &operation, isDone};
}

template <class Operation>
Wait WaitFor(const Operation&& operation) = delete;

/// A resumable function. Calling it only builds it; `Component::StartRoutine` runs it. Inside, `co_await` takes a
/// `Wait` or another routine, which then runs to its end.
///
/// Take parameters by value, and never make a capturing lambda a routine. GCC 12 destroys a capturing lambda or an
/// aggregate temporary inside a `co_await` expression twice, so give it a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept { *this = std::move(other); }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the next wait; false once the routine has ended. An exception ends it and reaches the caller.
    bool Resume();

    /// The wait at which `Resume` last stopped.
    const Wait& CurrentWait() const;

    /// Ties the routine to an owner besides its host; `Weak(Spin())` is the way to call this.
    void EndWith(const Lifetime& ownerLife) { owner = ownerLife, hasOwner = true; }
    bool HasLostOwner() const { return hasOwner && !owner.IsAlive(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
    Lifetime owner;
    bool hasOwner = false;
};

struct Routine::promise_type {
    /// Skips the suspension when an inner routine ends without waiting, and passes its exception on.
    struct InnerAwaiter {
        promise_type& outer;

        bool await_ready() const { return !outer.ResumeInner(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { outer.RethrowFailure(); }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }

    InnerAwaiter await_transform(Routine&& routine) {
        inner = std::move(routine);
        return {*this};
    }

    /// True while the inner routine still waits.
    bool ResumeInner();
    void RethrowFailure();

    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

struct RunningRoutine;

/// Names a started routine without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    /// True also for a stopped routine and for an empty handle.
    bool IsDone() const;

    /// May be called from inside the routine, which then runs on to its next wait and no further.
    void Stop() const;

    bool operator==(const RoutineHandle& other) const { return running.lock() == other.running.lock(); }

private:
    std::weak_ptr<RunningRoutine> running;
};
