#include "app/StartOptions.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <sstream>

namespace {

std::optional<Vec2Int> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    const std::optional<int> width = ParseInt(sides[0]);
    const std::optional<int> height = ParseInt(sides[1]);
    if (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192)
        return std::nullopt;
    return Vec2Int(*width, *height);
}

} // namespace

std::string DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/lumbri";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/lumbri";
}

ParsedCommandLine ParseCommandLine(std::string_view program, const std::vector<std::string>& arguments,
                                   bool withReplay) {
    StartOptions options{.dataFolder = DefaultDataFolder()};
    std::string settingsFile, size = "750x1624", now;
    CLI::App app{"Lumbri: tap groups of animal tiles and collect the rewards.", std::string(program)};
    app.add_option("--scene", options.scene,
                   "The scene to start: main, debug, classic, sdk-panel, guide-sample, lua-sample, engine-sample or "
                   "ui-tools-sample")
        ->capture_default_str();
    app.add_option("--settings", settingsFile, "A JSON settings file; every key is optional");
    app.add_option("--data-dir", options.dataFolder, "Where preferences, the log and local data are kept")
        ->capture_default_str();
    app.add_option("--size", size, "The display's size in pixels, WIDTHxHEIGHT")->capture_default_str();
    if (withReplay) {
        app.add_option("--seed", options.seed, "The seed of chance")->capture_default_str();
        app.add_option("--now", now, "The moment at which the clock starts, such as 2030-01-15T12:00:00Z");
    }

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        const int status = app.exit(error, out, err);
        return {std::nullopt, out.str() + err.str(), status};
    }
    if (!settingsFile.empty())
        options.settingsFile = settingsFile;
    const std::optional<Vec2Int> parsedSize = ParseSize(size);
    if (!parsedSize)
        return {std::nullopt, Format("--size: expected WIDTHxHEIGHT between 64 and 8192, not \"{0}\"\n", size), 2};
    options.size = *parsedSize;
    if (!now.empty()) {
        options.now = ParseIso8601(now);
        if (!options.now)
            return {std::nullopt, Format("--now: expected a moment such as 2030-01-15T12:00:00Z, not \"{0}\"\n", now),
                    2};
    }
    return {options, "", 0};
}
