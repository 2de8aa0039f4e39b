#pragma once

#include "engine/scene/Component.h"

/// A component that sizes its own rectangle or places its children: the layout groups and the size fitter. The
/// layout pass runs once a frame, after the late updates, and on demand (`LayoutRebuilder::ForceRebuild`). It
/// does widths first, then heights; for each axis it asks every controller below a root to calculate, children
/// before parents, then to set, parents before children.
class LayoutController : public Component {
public:
    /// Works out the sizes that it will tell its parent; `axis` is 0 for widths and 1 for heights.
    virtual void CalculateLayout(int /*axis*/) {}

    /// Sizes its own rectangle; runs before the children are placed.
    virtual void SetOwnLayout(int /*axis*/) {}

    /// Sizes and places the children.
    virtual void SetChildLayout(int /*axis*/) {}

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;
};
