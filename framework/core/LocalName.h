#pragma once

#include <string_view>

/// Preferences keys that the framework shares with the game.
struct LocalName {
    /// The list of tutorial guides that have been completed.
    static constexpr std::string_view ComplatedGuide = "ComplatedGuide";
};
