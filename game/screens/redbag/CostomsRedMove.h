#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandler.h"

#include <cstdint>
#include <vector>

/// The red bag that wanders over the board during a level. Armed at each level start and whenever its panel
/// closes, it grows ten seconds later (while the in-level red bag feature is open and no tutorial step runs) and
/// then moves between its
/// points, resting two or three seconds after each move. A tap asks the backend what it holds and opens its
/// panel. Each arming ends the chain of moves and timers of the one before, so chains never pile up. Needs a
/// collider on its object for taps. Main thread only.
class CostomsRedMove final : public Component, public PointerUpHandler {
public:
    /// The local positions the bag visits; at least three.
    std::vector<Vec2> MovePos;

    /// The index of the point of the current move.
    int aLastPos = 0;

    /// The rest before the next move, in seconds.
    float nLastTime = 0;

    /// The running move.
    TweenHandle tween;

    COMPONENT_FIELDS(Component, MovePos)

    /// Seconds from arming to the bag's growing, and its growing time.
    static constexpr float armDelay = 10;
    static constexpr float growSeconds = 0.5f;

    /// Seconds of each move.
    static constexpr float moveSeconds = 2;

    /// Where the bag waits, hidden, between its showings (local units).
    static constexpr Vec3 restPosition{1.9f, -3.24f, 0};

    /// Arms the bag: ends the earlier chain and, while the feature is open, shows the bag again after the delay.
    void OpenLevelRed();

    /// The rest after a move, then the next move.
    void RedMove();

    /// Moves to point `index` over `seconds`, then rests.
    void RedMove(int index, float seconds);

    /// Moves to one of the first three points other than the current one.
    void TimeRed();

    /// Hides the bag at its resting place.
    void InitPos();

    /// The tap: stops the bag, asks what it holds and hides it.
    void ClickEvent();

    /// Asks the backend what the bag holds; the reply opens the panel.
    void PostAny();

    /// The panel has closed: the bag is shown again, hidden at its place, and re-armed.
    void OnPanelClosed();

    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Runs `step` after `seconds` unless a later arming has ended this chain.
    void After(float seconds, void (CostomsRedMove::*step)());
    static bool IsShown();
    void Grow();
    void StartWandering();
    void PlayClip(bool play);

    /// Raised by each arming; a step of an older chain finds it changed and does nothing.
    uint64_t chain = 0;
};
