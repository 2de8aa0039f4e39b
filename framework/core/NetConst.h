#pragma once

#include <string_view>

/// Paths of the backend that the framework knows.
struct NetConst {
    /// Returns a server table by name, for a posted `GameConfigRequset`.
    static constexpr std::string_view GAME_CONFIG = "/api/backend/game_config_messages/gain_rules";
};
