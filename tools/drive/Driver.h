#pragma once

#include "app/GameProcess.h"
#include "engine/base/Json.h"

#include <functional>
#include <map>

/// Plays the real game, stepped at 60 frames a second without a window, one command a line. Each command is
/// answered by one line of JSON: `{"ok":true,...}` or `{"ok":false,"error":"..."}`. Pixels count from the top left.
class Driver {
public:
    explicit Driver(GameProcess& game);

    /// Runs one command line; gives the answer's text. Sets `IsDone` after `quit`.
    std::string Execute(std::string_view line);

    bool IsDone() const { return isDone; }

private:
    using Words = std::vector<std::string_view>;
    using Command = std::function<Json(const Words& words)>;

    void Add(std::string name, std::string usage, size_t minimumWords, size_t maximumWords, Command command);
    Json Stats() const;
    Json Tap(const Words& words);
    Json Drag(const Words& words);
    Json Dump() const;
    Json Open(std::string_view screen);

    /// From the driver's pixels (from the top left) to the display's (from the bottom left).
    static Vec2 ToDisplay(Vec2 pixel);

    /// Presses at the first point, moves through the others one frame each, and releases at the last.
    void Gesture(const std::vector<Vec2>& points);

    struct Entry {
        std::string usage;
        size_t minimumWords;
        size_t maximumWords;
        Command run;
    };

    GameProcess& game;
    std::map<std::string, Entry, std::less<>> commands;
    bool isDone = false;
};
