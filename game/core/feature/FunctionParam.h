#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <vector>

/// One row of the server table "FunctionConfig": when a feature opens.
struct FunctionParam {
    int function_id = 0;
    std::string function_name;

    /// 0: the feature is off.
    int is_unlock = 0;

    /// The stage at which it opens.
    int unlock_level = 0;

    /// The eCPM band, written like "[a,b)"; empty for any eCPM.
    std::string unlock_ecpm_area;
    int default_unlock_level = 0;
    int is_switch = 0;

    FIELDS(function_id, function_name, is_unlock, unlock_level, unlock_ecpm_area, default_unlock_level, is_switch)
};

/// The server table "FunctionConfig".
class FunctionrData : public BaseConfig {
public:
    struct Data {
        std::vector<FunctionParam> FunctionConfig;
        FIELDS(FunctionConfig)
    };

    Data data;
    int status = 0;

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;

    FIELDS(data, status)
};
