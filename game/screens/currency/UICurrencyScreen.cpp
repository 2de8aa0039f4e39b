/*
 * Registers the bar's component and screen, and logs each successful load.
 */
#include "game/screens/currency/UICurrencyScreen.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(UICurrecyCtrl);
REGISTER_SCREEN(UICurrencyScreen);

void UICurrencyScreen::OnLoadSuccessed() {
    Log::Info("  UICurrencyScreen  ");
}
