#pragma once

#include "game/screens/guide/GuideCondition.h"

/// The fifth-level guide: highlights the currency bar's withdraw button, which must be open.
class Guide_Five_Action final : public GuidAction {
public:
    void GuideStart() override;

    /// Closes the highlight.
    void GuideOver(int step) override;
};
