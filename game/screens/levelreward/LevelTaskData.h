#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The body of a level task's claim.
struct LevelTaskData {
    int level_task_id = 0;
    FIELDS(level_task_id)
};

/// The reply of a level task's claim. A reply that reports failure or lacks its data pays nothing.
struct LevelTaskClaimData {
    struct Data {
        /// The task that was claimed.
        int level_task_id = 0;
        FIELDS(level_task_id)
    };

    std::optional<Data> data;
    int status = 0;
    FIELDS(data, status)

    bool IsGranted() const { return status == 200 && data.has_value(); }
};
