#pragma once

#include "engine/ui/LayoutController.h"

NAMED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own rectangle to what the content on its object asks for (a text, a layout group), per axis.
class ContentSizeFitter : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    COMPONENT_FIELDS(LayoutController, horizontalFit, verticalFit)

    void SetOwnLayout(int axis) override;
};
