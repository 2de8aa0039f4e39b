/*
 * Ties two global events to the money bar: a landing plays its flash particles, and a red-packet
 * reward raises a tip at the landing point.
 */
#include "game/screens/currency/CurrencyPanelEffectHelper.h"

#include "engine/base/Format.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/screens/hub/MainPanelScreen.h"

// `ctrl` must not be empty, as its particle list is copied at once. The copy reads `mCtrl`, which
// therefore has to stay declared before `particle`.
CurrencyPanelEffectHelper::CurrencyPanelEffectHelper(Ref<CurrencyPanelCtrl> ctrl)
    : mCtrl(std::move(ctrl)), particle(mCtrl->flashParticle) {
    Game::EventManager::OnRedpackFlyToCurrencyCB.AddEventListener({this, &CurrencyPanelEffectHelper::DisplayEffect});
    EventManagerEx::OnShowRewards_CurrencyRedPack.AddEventListener({this, &CurrencyPanelEffectHelper::ShowCurrency});
}

void CurrencyPanelEffectHelper::DisplayEffect() {
    if (isExistMaskPanel)
        return;
    // Empty entries in the list are skipped.
    for (const Ref<ParticleSystem>& flash : particle)
        if (flash)
            flash->Play();
}

void CurrencyPanelEffectHelper::ShowCurrency(float reward) {
    PlayTipsAni({40, -61}, GameGlobeData::Instance().GetCurrencyRedPackPos(), "+" + ToText(reward), "obj_TipsIcon");
}

void CurrencyPanelEffectHelper::PlayTipsAni(Vec2 pos, Ref<SceneObject> parent, const std::string& Txt,
                                            const std::string& name) {
    MainPanelScreen::PlayTipsAni(pos, std::move(parent), Txt, name);
}
