#pragma once

#include "game/screens/tutorial/GuideBase.h"

/// A rectangular hole the size of the target. Sets its half width and half height as "_SliderX" and "_SliderY".
class RectGuide : public GuideBase {
public:
    float width = 0;
    float height = 0;
    float scalewidth = 0;
    float scaleheight = 0;

    COMPONENT_FIELDS(GuideBase, width, height, scalewidth, scaleheight)

protected:
    void MeasureTarget(float scale) override;
    void ApplySize(float blend) override;
};
