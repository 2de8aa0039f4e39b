#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <string>

/// The body of a task claim.
struct PostDailyTaskItem {
    int task_id = 0;
    bool is_ad_reward = false;
    int uid = 0;
    int product_id = 0;
    FIELDS(task_id, is_ad_reward, uid, product_id)
};

/// The reply of a task claim; a status of 200 with its data is a paid claim.
struct Res_TaskReward {
    struct Data {
        float reward = 0;
        float user_reward = 0;
        bool is_ad_reward = false;
        float gloden = 0;
        FIELDS(reward, user_reward, is_ad_reward, gloden)
    };

    std::optional<Data> data;
    int status = 0;
    std::string message;

    /// True when the backend paid the claim.
    bool IsPaid() const { return status == 200 && data.has_value(); }

    FIELDS(data, status, message)
};
