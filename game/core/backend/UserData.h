#pragma once

#include "game/core/PlayerGameData.h"

#include <optional>

/// The reply of "/murn_toka/stages": the whole player record. A reply without "data" is a failed request.
class UserData {
public:
    std::optional<PlayerGameData> data;

    FIELDS(data)
};
