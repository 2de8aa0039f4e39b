#pragma once

#include "engine/base/Fields.h"

#include <string>

/// The tiles of a clear, posted for its reward. It goes out with every field; a text never set goes out empty.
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
