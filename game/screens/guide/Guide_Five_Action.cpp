/*
 * Opens the highlight panel over the currency bar's withdraw button and closes it when the guide
 * ends. The start needs the bar and its button; without them it logs a warning and opens nothing.
 */
#include "game/screens/guide/Guide_Five_Action.h"

#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/screens/currency/CurrencyPanelCtrl.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/guide/GameGuideRectPanel.h"

void Guide_Five_Action::GuideStart() {
    Log::Info("第5关的新手指引开始");
    GameUIManager& manager = GameUIManager::Instance();
    const auto bar = manager.GetUI<CurrencyPanelScreen>();
    const Ref<CurrencyPanelCtrl> view = bar ? bar->View<CurrencyPanelCtrl>() : nullptr;
    if (!view || !view->btn_WithDraw) {
        Log::Warning("The fifth-level guide needs the currency bar to be open");
        return;
    }
    // The rectangle is measured once, here, so the hole does not follow a button that moves
    // afterwards.
    const Rect rect = GameGuideRectPanel::CanvasRectOf(view->btn_WithDraw->Object());
    manager.OpenUI<GameGuideRectPanel>(
        std::make_shared<GameGuideRectPanelPara>(GameGuideRectPanelPara().SetRect(rect)));
}

void Guide_Five_Action::GuideOver(int /*step*/) {
    GameUIManager::Instance().CloseUI<GameGuideRectPanel>();
}
