#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

/// Stopping only marks a routine. Its frame is destroyed later, when it cannot be the one that is running.
struct RunningRoutine {
    Routine routine;
    Ref<Component> host;
    int hostEpoch = 0;
    bool isStopped = false;
    int64_t suspendedFrame = 0;
    double suspendedTime = 0;

    bool IsDone() const { return isStopped || !host || host->RoutineEpoch() != hostEpoch || routine.HasLostOwner(); }

    bool IsDue(bool isEndOfFrame) const {
        // Frames of a sixtieth of a second do not add up exactly, and waits are often given as floats.
        constexpr double tolerance = 1e-6;
        const Wait& wait = routine.CurrentWait();
        if (isEndOfFrame || wait.kind == Wait::Kind::EndOfFrame)
            return isEndOfFrame && wait.kind == Wait::Kind::EndOfFrame;
        const Time& time = Time::Get();
        if (suspendedFrame == time.FrameCount())
            return false;
        if (wait.kind == Wait::Kind::Operation)
            return wait.isDone(wait.operation);
        return time.GameTime() + tolerance >= suspendedTime + wait.seconds;
    }

    void Resume() {
        bool isWaiting = false;
        RunGuarded([&] { isWaiting = routine.Resume(); });
        isStopped = isStopped || !isWaiting;
        suspendedFrame = Time::Get().FrameCount();
        suspendedTime = Time::Get().GameTime();
    }
};

bool RoutineHandle::IsDone() const {
    const auto routine = running.lock();
    return !routine || routine->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock())
        routine->isStopped = true;
}

RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
    if (!host.Object().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {0}", host.Object().Path());
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>();
    running->routine = std::move(routine);
    running->host = &host;
    running->hostEpoch = host.RoutineEpoch();
    routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void RoutineRunner::Update() {
    ResumeDue(false);
}

void RoutineRunner::EndFrame() {
    ResumeDue(true);
    // A frame's destructors may start routines, so the ended ones leave the list before they are destroyed.
    for (auto& running : routines)
        if (running->IsDone())
            ended.push_back(std::move(running));
    std::erase(routines, nullptr);
    ended.clear();
}

int RoutineRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(routines, [](const auto& running) { return !running->IsDone(); }));
}

void RoutineRunner::ResumeDue(bool isEndOfFrame) {
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        RunningRoutine& running = *routines[index];
        if (!running.IsDone() && running.IsDue(isEndOfFrame))
            running.Resume();
    }
}
