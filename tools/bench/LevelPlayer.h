#pragma once

#include "app/GameProcess.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CubeClearControl;
class GameCubeCollect;
class SceneObject;

/// Plays the real game by taps, as a player would: confirms the account SDK's checks, clears groups while the
/// board takes taps, and takes each level's red packet. Every wait counts in game time, so a run repeats.
class LevelPlayer {
public:
    explicit LevelPlayer(GameProcess& game) : game(game) {}

    /// The board, once the scene has one.
    static CubeClearControl* Board();

    /// True while the board holds all its tiles and takes taps.
    static bool IsBoardReady();

    /// True while a level runs and the board takes taps, with no clear going on.
    static bool TakesTaps();

    /// Steps until the board is ready, passing the checks on the way; false when it is not within the seconds.
    bool WaitForBoard(double seconds);

    /// Plays the current level to its end, takes its red packet and steps until the next level's board is ready;
    /// false when that does not happen within the seconds.
    bool PlayLevel(double seconds);

    /// The player's stage: the level being played.
    static int Stage();

    /// The names of the screens that show, for telling where a run got stuck.
    static std::string OpenScreens();

    /// Presses and releases on the tile, a frame each, through the real raycast.
    void Tap(const GameCubeCollect& tile);

    /// Taps the active object whose path ends with the name when a tap at its centre would reach it.
    bool TapIfShown(std::string_view name);

private:
    /// Taps whatever button moves the game on when it shows: a check, a claim, a close. True when one did.
    bool PassPopUps();

    /// Taps a tile of the largest group when the board takes taps, and steps through the clear. True when it did.
    bool ClearAGroup();

    /// The object's centre on the display, from the bottom left; none when it has no place on the screen.
    static std::optional<Vec2> DisplayPoint(const SceneObject& object);

    void PressAndRelease(Vec2 point);
    void Step(double seconds);

    GameProcess& game;
};
