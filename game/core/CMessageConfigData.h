#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <vector>

/// The rows of the text table: a text by its id.
struct CMessageConfig {
    struct ConfigUnit {
        int text_id = 0;
        std::string text_string;
        FIELDS(text_id, text_string)
    };

    std::vector<ConfigUnit> TextConfig;
    FIELDS(TextConfig)
};

/// The server table "TextConfig".
class CMessageConfigData : public BaseConfig {
public:
    CMessageConfig data;
    int status = 0;

    /// Nothing to prepare.
    void InitData() override {}

    FIELDS(data, status)
};
