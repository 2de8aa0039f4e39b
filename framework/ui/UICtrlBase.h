#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/ScreenParameter.h"

class ScreenBase;

/// The base of a screen's order; screens of one priority stack above each other.
NAMED_ENUM(UIPriority, LowLevel = 0, Normal = 100, Resident = 200, MidLevel = 500, HeightLevel = 600, Warning = 1000,
           HighestLevel = 1500);

/// Which open screens a screen hides when it opens.
NAMED_ENUM(HideScreenMode, None = 0, HideScreen = 1, HideResident = 2, HideAllScreen = 3,
           HideAllScreenAndScreenShot = 4, HideUnResident = 5);

/// The group under which a screen is registered once it has loaded, so that a whole group can close at once.
NAMED_ENUM(EUIType, Login = 0, Game = 1, Battle = 2, Resident = 3, System = 4);

/// The view of a screen: the component on the root of its template. A screen's view derives from it and names
/// its widgets as fields, which the template binds by name.
class UICtrlBase : public Component {
public:
    UIPriority priority = UIPriority::LowLevel;
    HideScreenMode hideScreen = HideScreenMode::None;

    /// A full-screen mask behind the view; a click on it closes the screen unless `isEnableMaskClose` is off.
    bool enableMask = false;
    bool isEnableMaskClose = true;
    Color maskCol{0, 0, 0, 0.6f};

    /// Never hidden by other screens.
    bool alwaysShow = false;

    /// This screen decides whether the shared currency bar shows.
    bool isJoinCurrecy = false;
    ECurrecyShowMode currecyShowMode = ECurrecyShowMode::None;

    EUIType uIType = EUIType::Login;

    /// Plays the open and close scale animations.
    bool isShowAnimation = false;

    COMPONENT_FIELDS(Component, priority, hideScreen, enableMask, isEnableMaskClose, maskCol, alwaysShow, isJoinCurrecy,
                     currecyShowMode, uIType, isShowAnimation)

    /// The screen bound to this view; empty until binding and once the screen has closed.
    Ref<ScreenBase> screenBase;

protected:
    /// Shows the bound screen, once, before the view's first frame. An override calls this.
    void Start() override;
};
