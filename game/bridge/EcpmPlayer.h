#pragma once

#include "game/core/IntEx.h"

/// The player's eCPM as a whole number. Nothing sets it, so it reads 0.
class EcpmPlayer : public IntEx {
public:
    void UpdataData() override { IntEx::UpdataData(); }
};
