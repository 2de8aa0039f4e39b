/*
 * Wires the list template's button and cell callback once its view has loaded.
 */
#include "game/screens/samples/UIMainScreen.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(UIMain);
REGISTER_SCREEN(UIMainScreen);

void UIMainScreen::OnLoadSuccessed() {
    const Ref<UIMain> mainCtrl = View<UIMain>();
    // Listeners added earlier are dropped first, so a click runs OnClick once.
    mainCtrl->btn->onClick.RemoveAllListeners();
    mainCtrl->btn->onClick.AddListener(&UIMainScreen::OnClick);
    mainCtrl->reuseLayout->onUpdateCell = {this, &UIMainScreen::OnUpdateCell};
}

void UIMainScreen::OnUpdateCell(SubScreenBase& /*cell*/, int /*index*/) {}

void UIMainScreen::OnClick() {
    Log::Info(" mainCtrl.btn ");
}
