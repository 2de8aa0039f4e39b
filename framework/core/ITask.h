#pragma once

#include "engine/base/Action.h"

#include <functional>

/// Work for the serial task queue.
class ITask {
public:
    virtual ~ITask() = default;

    /// Polled once per frame until it returns true, which means done.
    virtual bool work() = 0;

    /// Runs once, right after `work` has returned true.
    virtual void workComplate() = 0;
};

/// A task made of two callbacks. `WorkCb` must not outlive what it captures.
class DefaultTask : public ITask {
public:
    DefaultTask(std::function<bool()> work, Action<> complete)
        : WorkCb(std::move(work)), WorkComplateCB(std::move(complete)) {}

    bool work() override { return WorkCb(); }
    void workComplate() override { WorkComplateCB(); }

    std::function<bool()> WorkCb;
    Action<> WorkComplateCB;
};

/// A task that is done at its first poll and then runs its callback.
class MainThreadTask : public ITask {
public:
    explicit MainThreadTask(Action<> callback) : callBack(std::move(callback)) {}

    bool work() override { return true; }
    void workComplate() override { callBack(); }

    Action<> callBack;
};
