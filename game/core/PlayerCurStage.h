#pragma once

#include "game/core/IntEx.h"

/// The local stage; every change is broadcast as `EventManagerEx::OnStageDataChanged`.
class PlayerCurStage : public IntEx {
public:
    /// The number of stages per withdrawal chance.
    int gameMaxStage_One = 4;
    int gameMaxStage_Two = 7;
    bool isSatisfyStage = false;

    void UpdataData() override;
};
