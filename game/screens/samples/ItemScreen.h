#pragma once

#include "framework/ui/SubScreenBase.h"

/// The view of the sub-screen template.
class ItemCtrl : public UISubCtrlBase {};

/// A template for a sub-screen; it adds nothing to the base.
class ItemScreen final : public SubScreenBase {
public:
    using SubScreenBase::SubScreenBase;
};
