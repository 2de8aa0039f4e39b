#pragma once

#include "engine/base/Fields.h"

/// The body of a level task's claim.
struct LevelTaskData {
    int level_task_id = 0;
    FIELDS(level_task_id)
};
