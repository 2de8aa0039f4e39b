#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

/// Which action runs a guide.
NAMED_ENUM(EGuideMode, Overlay = 0, Hollow = 1, Lua = 2);

/// Only a guide in `Ready` triggers.
NAMED_ENUM(EGuideState, Ready = 0, Showing = 1, Complate = 2);

/// Where a guide's target is looked up: a control on a screen, or a registered scene object.
NAMED_ENUM(EGuideUnitType, UI = 0, Scene = 1);

/// The shape of a hollow guide's cut-out.
NAMED_ENUM(EGuideType, Rect = 0, Circle = 1);

/// One tutorial step, as the guide file gives it.
class GuideData {
public:
    /// Seconds between the start of the guide and its action; 0 or less starts at once.
    float delay = 0;
    bool enable = false;

    /// A forced guide cannot be dismissed by a click on the dark mask.
    bool isForce = false;
    EGuideMode mode = EGuideMode::Overlay;
    EGuideState state = EGuideState::Ready;
    int id = 0;

    /// The key of the screen that holds the target.
    std::string atUiName;

    /// The target object below that screen; empty for none.
    std::string compName;

    /// The class of a screen opened with the guide and closed at its completion; empty for none.
    std::string guideName;

    /// The cut-out of a hollow guide without a target object, in canvas units.
    Rect maskRect;

    /// While a started guide with this flag is in progress, no other guide triggers.
    bool wait = false;
    EGuideUnitType type = EGuideUnitType::UI;

    /// The address of a Lua guide's script.
    std::string luaName;

    FIELDS(delay, enable, isForce, mode, state, id, atUiName, compName, guideName, maskRect, wait, type, luaName)
};

/// A guide file: its records in order.
struct GuideConfigData {
    std::vector<GuideData> list;

    FIELDS(list)
};
