/*
 * Connects the guide template's button to a static handler that needs no screen instance.
 */
#include "game/screens/samples/UIGuideScreen.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(UIGuideCtrl);
REGISTER_SCREEN(UIGuideScreen);

void UIGuideScreen::OnLoadSuccessed() {
    View<UIGuideCtrl>()->btn->onClick.AddListener(&UIGuideScreen::OnClick);
}

void UIGuideScreen::OnClick() {
    Log::Info("OnClick");
}
