#pragma once

#include "engine/ui/Canvas.h"

/// Sets the scale factor of the canvas on its object so that a layout made for one display size fits others.
/// The factor blends the width ratio and the height ratio on a logarithmic scale: at `matchWidthOrHeight` 0 the
/// width decides, at 1 the height, and at 0.5 a display twice as wide and half as tall keeps the factor 1.
class CanvasScaler : public Component {
public:
    /// The display size, in pixels, for which the layout was made.
    Vec2 referenceResolution{750, 1624};

    /// 0 to 1; values outside are clamped.
    float matchWidthOrHeight = 0;

    /// Sprite pixels in one canvas unit for a sprite of 100 pixels per unit.
    float referencePixelsPerUnit = 100;

    COMPONENT_FIELDS(Component, referenceResolution, matchWidthOrHeight, referencePixelsPerUnit)

    /// The factor for a display of the given size; 1 while the reference resolution is not positive.
    float ScaleFactorFor(Vec2 display) const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply();
};
