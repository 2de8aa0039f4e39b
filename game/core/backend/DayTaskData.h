/*
 * Models the daily task reply as three nested levels: the status with its payload, the payload's
 * counters and task list, and the single tasks.
 */
#pragma once

#include "engine/base/Fields.h"

#include <vector>

/// The reply of the daily tasks' list; a status of 200 is a success.
struct DayTaskData {
    struct DayTaskItem {
        int id = 0;
        int task_level = 0;
        double reward = 0;
        int task_type = 0;
        std::string task_desc;
        int task_target = 0;
        int task_money = 0;
        double money_counts = 0;

        /// 1: claimable.
        int recieve_status = 0;
        int current_count = 0;
        // Each of the three structs names all its members in its FIELDS list, so a new member has
        // to be added there as well.
        FIELDS(id, task_level, reward, task_type, task_desc, task_target, task_money, money_counts, recieve_status,
               current_count)
    };

    // Differs from the enclosing `DayTaskData` in the case of one letter; this one is the payload
    // under `data`.
    struct DayTaskdata {
        int user_login_times = 0;
        int receive_box_times = 0;
        int user_daily_red_packet = 0;
        int user_daily_stage = 0;
        int user_daily_ads = 0;
        bool is_new_task = false;
        std::vector<DayTaskItem> tasks;
        FIELDS(user_login_times, receive_box_times, user_daily_red_packet, user_daily_stage, user_daily_ads,
               is_new_task, tasks)
    };

    DayTaskdata data;
    int status = 0;

    FIELDS(data, status)
};
