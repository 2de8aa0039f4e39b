#pragma once

#include "engine/base/Action.h"
#include "engine/scene/SceneObject.h"

#include <functional>

/// The tutorial's calls into the screens that other parts of the game own: the follow-up pop-ups, the in-level
/// red bag, the daily chest and the hub's targets. Each of those parts fills its own entries when it starts. An
/// entry left empty does nothing or gives nothing, and the step waits: a missing target shows no finger. Main
/// thread only.
struct GuideLinks {
    /// The follow-up pop-ups: the automatic-withdrawal notice, the lottery and the surprise red packet.
    Action<> OpenWeChatDrawTips;
    Action<> OpenLotteryPanel;
    Action<> OpenSurprisedRedPanel;

    /// The board's in-level red bag, which the red-bag step moves into view.
    std::function<Ref<SceneObject>()> GetCostomsRed;

    /// Asks the backend for the in-level red bag and, on its answer, hides the board's bag and opens its claim.
    Action<> ClaimCostomsRed;

    /// The hub's red-bag button and the features column's daily chest button.
    std::function<Ref<SceneObject>()> GetCostRedButton;
    std::function<Ref<SceneObject>()> GetDayBoxButton;

    /// Opens the daily chest page, which completes the chest step.
    Action<> OpenDailyTreasureChest;

    /// The one set of links of the run.
    static GuideLinks& Get();
};
