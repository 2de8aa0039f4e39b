#pragma once

#include "framework/core/EventHelper.h"
#include "game/screens/guide/GuideCondition.h"
#include "game/screens/guide/GuideData_newperson.h"

/// The first-level guide: once the older board has built its map, it points at the largest group of tiles.
class Guide_One_Action final : public GuidAction {
public:
    /// Waits for the map under the blocking mask.
    void GuideStart() override;

    /// Lifts the mask and opens the pane over the largest group.
    void StartGuide();

    /// Stops waiting for the map.
    void GuideOver(int step) override;

    /// The largest group, the first of the map's order among equals; empty when there is none.
    static std::vector<GuideCube> LargestGroup(const std::vector<std::vector<GuideCube>>& groups);

private:
    EventHelper mapBuilt;
};
