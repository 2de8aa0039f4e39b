#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <vector>

/// One server withdrawal tier.
struct WithDrawItem {
    int money_id = 0;

    /// The tier's amount in yuan.
    double reward = 0;
    int user_level = 0;
    int login_days = 0;

    /// Levels to pass today, and in all.
    int redeem_level_pass = 0;
    int level_complete = 0;

    /// Withdrawals left; above 0 means available.
    int remain_times = 0;
    int remain_cd = 0;
    int reward_video_counts = 0;

    /// 1 marks the fresh player's tier.
    int is_noob = 0;
    bool is_show = false;

    FIELDS(money_id, reward, user_level, login_days, redeem_level_pass, level_complete, remain_times, remain_cd,
           reward_video_counts, is_noob, is_show)
};

/// The reply of the withdraw list: the tiers and the player's progress counters. A reply without "data" is a
/// failed request.
class WithDrawData {
public:
    struct WithdrawList {
        std::vector<WithDrawItem> list;

        /// Days logged in, levels passed today and in all, rewarded videos watched.
        int user_login_logs = 0;
        int daily_stage_num = 0;
        int acc_stage_num = 0;
        int ads_click_times = 0;
        FIELDS(list, user_login_logs, daily_stage_num, acc_stage_num, ads_click_times)
    };

    std::optional<WithdrawList> data;
    int status = 0;

    FIELDS(data, status)
};
