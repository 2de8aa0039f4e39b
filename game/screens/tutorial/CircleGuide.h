#pragma once

#include "game/screens/tutorial/GuideBase.h"

/// A round hole through the target's corners: its radius is half the target's diagonal. Sets "_Slider".
class CircleGuide : public GuideBase {
public:
    float r = 0;
    float scaleR = 0;

    COMPONENT_FIELDS(GuideBase, r, scaleR)

protected:
    void MeasureTarget(float scale) override;
    void ApplySize(float blend) override;
};
