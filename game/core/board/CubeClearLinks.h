#pragma once

#include "engine/base/Action.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>

struct ClearConfigData;
class Camera;

/// The board's calls into the parts of the game that answer for the tables, sound,
/// analytics, the level flow and the hub. Each of those parts fills its own entries when it starts. An entry
/// left empty does nothing or gives nothing, and the board still plays: without a table a tile has no sprite,
/// without a target a red packet does not fly. Main thread only.
struct CubeClearLinks {
    /// The cached table "ClearConfig"; null while it has not arrived.
    std::function<const ClearConfigData*()> GetClearConfig;

    /// Sends an analytics event with its properties.
    Action<const std::string&, const Json&> Track;

    /// Plays a sound by name, when the player has sound on; `AudioMgr` unless a test listens instead.
    Action<const std::string&> PlaySound;

    /// Adds a clear's score to the player record and posts it.
    Action<int> AddScoreData;

    /// The loaded clear-effect template of that name on the effect layer; empty when there is none.
    std::function<Ref<SceneObject>(const std::string&)> GetClearEffect;

    /// The effect layer's view, under which clear effects and flying red packets are placed.
    std::function<Ref<SceneObject>()> GetEffectView;

    /// The hub's button at which flying red packets land.
    std::function<Ref<SceneObject>()> GetRedPacketTarget;

    /// The camera of the canvas.
    std::function<Ref<Camera>()> GetUICamera;

    // The level flow's hub and screens.

    /// Hands a clear's reward and its tile count to the open currency bar, which posts the reward.
    Action<int, int> SetCurrencyData;

    /// The hub's pass banner; empty while the hub is closed.
    std::function<Ref<SceneObject>()> GetPassBanner;

    /// Opens the level red packet with the "data" of the verification reply.
    Action<const Json&> OpenRedPacketPanel;

    /// Lets the fresh-player guide look at the stage, once a level's board has been built.
    Action<> CheckGuideStage;

    // The tutorial's guide screen, while it is open.

    /// The object under which the guide shows its copies of the hinted tiles.
    std::function<Ref<SceneObject>()> GetGuideParent;

    /// Shows or hides the guide's tip at an anchored position, with its text.
    Action<bool, Vec3, const std::string&> SetGuideTipsStage;

    /// Points the guide's finger at an anchored position.
    Action<Vec3> PlayFigerTips;

    /// Tells the guide that the player has cleared the hinted group.
    Action<> GuideClearCube;

    /// The one set of links of the run.
    static CubeClearLinks& Get();
};
