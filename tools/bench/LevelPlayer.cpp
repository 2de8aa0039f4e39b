/*
 * Plays the game from outside by pressing the pointer at points on the display, and steps game
 * time between looks. `PlayLevel` repeats one round, closing a pop-up or else clearing a group or
 * else waiting, until a later stage has a ready board. The board is looked up afresh by each
 * helper, and no pointer to it is kept in the player.
 */
#include "tools/bench/LevelPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameDataManager.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/GameCubeCollect.h"
#include "tools/drive/ObjectRect.h"

#include <algorithm>
#include <array>

namespace {

/// How often the player looks at the game, in seconds of game time.
constexpr double lookPeriod = 0.25;

/// The buttons that move the game on, in the order in which they are tried: the account SDK's checks, the level
/// red packet's plain claim, and the closes of whatever else opens on the way.
constexpr std::array<std::string_view, 9> passButtons{"btn_SandboxConfirm", "btn_NormalClame", "Next_btn",
                                                      "Exit_btn",           "btn_Close",       "btn_exit",
                                                      "btn_Exit",           "exitBtn",         "closePanel_btn"};

} // namespace

CubeClearControl* LevelPlayer::Board() {
    const Ref<SceneObject> object = Scene::Get().Root().FindDescendant("CubeClearControl");
    return object ? object->FindComponent<CubeClearControl>() : nullptr;
}

// `TakesTaps` comes first because it also establishes that there is a board to look at. Ready
// means more than taking taps: every entry of `Cubes` must hold a tile.
bool LevelPlayer::IsBoardReady() {
    return TakesTaps() &&
           std::ranges::all_of(Board()->Cubes, [](const Ref<GameCubeCollect>& tile) { return bool(tile); });
}

bool LevelPlayer::TakesTaps() {
    const CubeClearControl* board = Board();
    return board && board->bIsClick && board->bRestGame && board->CubeRemoveDict.empty();
}

bool LevelPlayer::WaitForBoard(double seconds) {
    // At a look every 0.25 s, 120 s allow 480 looks; the check after the loop covers the last
    // step.
    for (double waited = 0; waited < seconds; waited += lookPeriod) {
        if (IsBoardReady())
            return true;
        PassPopUps();
        Step(lookPeriod);
    }
    return IsBoardReady();
}

bool LevelPlayer::PlayLevel(double seconds) {
    const int stage = Stage();
    // Each round counts as 0.25 s, even when its clear took longer, so 600 s means at most 2400
    // rounds.
    for (double waited = 0; waited < seconds; waited += lookPeriod) {
        if (Stage() > stage && IsBoardReady())
            return true;
        // Pop-ups come before the board, and time is stepped here only when there was nothing to
        // tap.
        if (!PassPopUps() && !ClearAGroup())
            Step(lookPeriod);
    }
    return false;
}

bool LevelPlayer::ClearAGroup() {
    if (!TakesTaps())
        return false;
    const CubeClearControl& board = *Board();
    const std::vector<CubeCell> group = board.Layout().HintGroup();
    if (group.size() < 2)
        return false;
    Tap(*board.At(group.front()));
    // The clear runs tile by tile; the board takes taps again once it has settled.
    for (int looks = 0; looks < 100 && !TakesTaps() && Board() && Board()->bRestGame; ++looks)
        Step(lookPeriod);
    // Also true when the board has not settled after 100 looks, 25 s of game time; the caller
    // simply looks again.
    return true;
}

int LevelPlayer::Stage() {
    return GameDataManager::Instance().Userdata.stage_num;
}

std::string LevelPlayer::OpenScreens() {
    std::string names;
    if (const Ref<SceneObject> screens = Scene::Get().Root().FindDescendant("UICanvas/Screens"))
        for (const auto& screen : screens->Children())
            if (screen->ActiveInHierarchy())
                names += (names.empty() ? "" : ", ") + screen->name;
    return names;
}

// Aims at `obj_Cube` when the tile has one, else at the tile's own object. Without a point on the
// display nothing is pressed.
void LevelPlayer::Tap(const GameCubeCollect& tile) {
    const std::optional<Vec2> point = DisplayPoint(tile.obj_Cube ? *tile.obj_Cube : tile.Object());
    if (point)
        PressAndRelease(*point);
}

void LevelPlayer::PressAndRelease(Vec2 point) {
    Engine& engine = game.GetEngine();
    Input::Get().PressPointer(point);
    // The press gets a frame of its own, so that the game sees the pointer down before it goes up.
    engine.RunFrame();
    Input::Get().ReleasePointer(point);
    engine.RunFrame();
}

bool LevelPlayer::TapIfShown(std::string_view name) {
    const Ref<SceneObject> object = Scene::Get().Root().FindDescendant(name);
    if (!object || !object->ActiveInHierarchy())
        return false;
    const std::optional<Vec2> point = DisplayPoint(*object);
    // A button can be active and yet covered by something else; it then counts as not shown, and
    // the caller can try another.
    if (!point || !EventSystem::Get().WouldTapReach(*object, *point))
        return false;
    PressAndRelease(*point);
    return true;
}

bool LevelPlayer::PassPopUps() {
    // Stops at the first button that takes a tap, so a call taps at most once and the order of
    // `passButtons` decides which.
    return std::ranges::any_of(passButtons, [this](std::string_view name) { return TapIfShown(name); });
}

std::optional<Vec2> LevelPlayer::DisplayPoint(const SceneObject& object) {
    const std::optional<Rect> rect = ScreenRectOf(object);
    if (!rect)
        return std::nullopt;
    const Vec2 centre = rect->Center();
    // The rect and the pointer measure y from opposite edges: on a display 1624 high, a centre at
    // 1600 becomes 24.
    return Vec2(centre.x, static_cast<float>(Display::Get().Height()) - centre.y);
}

void LevelPlayer::Step(double seconds) {
    game.GetEngine().RunFor(seconds);
}
