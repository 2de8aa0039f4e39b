#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <vector>

/// The server table "LuckGiftDraw": the lottery's prizes.
class LuckGiftDrawConfig : public BaseConfig {
public:
    struct LuckGiftDrawInfo {
        /// The eCPM condition under which the row holds.
        std::string ecpm_tag;
        int draw_id = 0;
        int gift_type = 0;
        std::string gift_pic;
        std::string reward_text;
        float gift_count = 0;
        FIELDS(ecpm_tag, draw_id, gift_type, gift_pic, reward_text, gift_count)
    };

    struct LuckGiftDrawList {
        std::vector<LuckGiftDrawInfo> LuckGiftDraw;
        FIELDS(LuckGiftDraw)
    };

    LuckGiftDrawList data;
    int status = 0;

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;

    FIELDS(data, status)
};
