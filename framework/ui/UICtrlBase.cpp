/*
 * Shows the bound screen when its view starts, and does nothing when none is bound.
 */
#include "framework/ui/UICtrlBase.h"

#include "framework/ui/ScreenBase.h"

REGISTER_COMPONENT(UICtrlBase);

void UICtrlBase::Start() {
    if (screenBase)
        screenBase->Show();
}
