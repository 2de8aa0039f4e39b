#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

#include <vector>

class Component;

/// Resumes the started routines, in the order of starting, when their waits are over.
class RoutineRunner : public Service<RoutineRunner> {
public:
    ~RoutineRunner();

    /// Runs the first step at once. On an inactive host nothing runs and the handle is empty.
    RoutineHandle Start(Component& host, Routine routine);

    void Update();
    void EndFrame();
    int Count() const;

private:
    void ResumeDue(bool isEndOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<std::shared_ptr<RunningRoutine>> ended;
};
