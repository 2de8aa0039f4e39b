#pragma once

#include "game/core/DoubleEx.h"

/// Observable amounts of the economy's older screens; nothing creates them.
class Cash : public DoubleEx {
public:
    void UpdataData() override {}
};

class Ingot : public DoubleEx {};

class ExperienceCash : public DoubleEx {
public:
    int experienceCashState = 0;

    void UpdataData() override {}
};
