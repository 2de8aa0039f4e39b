#pragma once

#include "engine/tween/TweenHandle.h"

/// The older board's level end: the pass banner grows, then the next map is dealt. It also holds the older
/// board's level red packet, which nothing opens.
class PassLevel_Old {
public:
    /// Tracks the pass, plays its sound and grows the hub's pass banner from 0 to full over 1 s; then hides it
    /// and starts the next stage. Without the hub the next stage starts after the same time.
    void PlayGameOverAni();

    /// Hides the banner, tracks the pass of an early stage, closes the game-group screens and opens the level red
    /// packet with its default amounts, and tracks the level's end.
    void LoadRedPanel();

    /// The banner's growth, or the wait in its place.
    TweenHandle bannerTween;

private:
    static int Stage();
};
