#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <string>
#include <vector>

// The records that a level exchanges with the backend and the analytics. Every request is written with all its
// fields; a text that was never set goes out empty.

/// The server table "ClearRewardConfig": the divisor of the clear reward by range of stages.
struct ClearRewardConfig : BaseConfig {
    struct ClearRewardInfo {
        int clear_id = 0;

        /// An inclusive range of stages written "[a,b]", such as "[1,5]".
        std::string level_area;
        double m_value = 0;
        double n_value = 0;

        FIELDS(clear_id, level_area, m_value, n_value)
    };

    struct Data {
        std::vector<ClearRewardInfo> ClearRewardConfig;
        FIELDS(ClearRewardConfig)
    };

    Data data;
    int status = 0;
    FIELDS(data, status)

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;
};

/// The properties of the analytics event of a level's first clear.
struct ClearData {
    int star_tap = 0;
    FIELDS(star_tap)
};

/// The score to add, posted at each clear's completion.
struct ScoreData {
    int source = 0;
    std::string st;
    FIELDS(source, st)
};

/// The tiles of a clear, posted for its reward.
struct PostRewardClear {
    int star = 0;
    std::string st;
    std::string encrypt_data;
    FIELDS(star, st, encrypt_data)
};

/// The reply to the reward post.
struct Res_RewardClear {
    struct Data {
        double reward = 0;
        FIELDS(reward)
    };

    std::string message;
    int status = 0;
    Data data;
    FIELDS(message, status, data)
};

/// The body of the stage verification and of the red-packet claims.
struct PassGate {
    int uid = 0;
    int product_id = 0;
    int stage_num = 0;
    int acc_source = 0;
    bool is_excitation = false;
    std::string st;
    FIELDS(uid, product_id, stage_num, acc_source, is_excitation, st)
};
