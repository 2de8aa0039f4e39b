#pragma once

#include "engine/base/Fields.h"
#include "framework/ui/guide/GuideTrigger.h"

#include <map>

/// An extra condition of one guide: the guide triggers only while `pass` is set.
struct GuideConditions {
    int id = 0;
    bool pass = false;

    FIELDS(id, pass)
};

/// A trigger that adds a condition of its own to the guides that it holds one for.
class GuideTriggerEx final : public GuideTrigger {
public:
    std::map<int, GuideConditions> gcDic;

    /// The base rule, and the guide's own condition when there is one.
    bool IsTrigger(const GuideData& data) override;

    /// Adds each condition under its guide's id. A list that names an id twice, or one already held, is refused
    /// whole with an error that names the id.
    bool LoadGuideConditions(const std::vector<GuideConditions>& list);
};
