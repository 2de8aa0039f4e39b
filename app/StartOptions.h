#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

/// What the command line asks of a start of the game.
struct StartOptions {
    std::string scene = "main";
    std::optional<std::string> settingsFile;

    /// Where preferences, the log and the local backend's files are kept.
    std::string dataFolder;

    /// The display's size in pixels.
    Vec2Int size{750, 1624};

    /// For a repeatable run: the seed of chance, and the moment at which the clock starts.
    uint64_t seed = 0;
    std::optional<double> now;

    /// A window for play; the driver draws offscreen.
    bool isWindowed = true;

    /// Off for a run that measures the game's logic alone: nothing is drawn, not even offscreen.
    bool isDrawn = true;

    /// For tests that read a player's road back: the local backend keeps a log of the requests it receives.
    bool keepsRequests = false;
};

/// The outcome of reading the command line: options to start with, or a text to print and a status to exit with.
struct ParsedCommandLine {
    std::optional<StartOptions> options;
    std::string message;
    int exitStatus = 0;
};

/// Reads the game's options; `withReplay` adds `--seed` and `--now`, which the driver takes.
ParsedCommandLine ParseCommandLine(std::string_view program, const std::vector<std::string>& arguments,
                                   bool withReplay);

/// `$XDG_DATA_HOME/lumbri`, or `~/.local/share/lumbri`.
std::string DefaultDataFolder();
