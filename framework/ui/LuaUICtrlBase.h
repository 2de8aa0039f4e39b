#pragma once

#include "framework/ui/CtrlSet.h"
#include "framework/ui/SubScreenBase.h"

/// The view of a script-driven screen: the controls that its script gets by name.
class LuaUICtrlBase : public UICtrlBase {
public:
    std::vector<CtrlSet> list;

    COMPONENT_FIELDS(UICtrlBase, list)
};

/// The view of a script-driven sub-screen or list cell: the controls that its script gets by name.
class LuaSubCtrlBase : public UISubCtrlBase {
public:
    std::vector<CtrlSet> list;

    COMPONENT_FIELDS(UISubCtrlBase, list)
};
