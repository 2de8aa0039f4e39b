#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/screens/currency/CurrencyPanelCtrl.h"

/// The currency bar's flash when something lands on it, and the rising tip of a red-packet reward at the landing
/// point. Its listeners stay registered; they do nothing once the helper is gone.
class CurrencyPanelEffectHelper : public Referable {
public:
    explicit CurrencyPanelEffectHelper(Ref<CurrencyPanelCtrl> ctrl);

    /// Plays every flash particle system, unless `isExistMaskPanel`.
    void DisplayEffect();

    /// "+" and the reward, rising from the red-packet landing point.
    void ShowCurrency(float reward);

    /// The rising tip; the same as the hub's.
    static void PlayTipsAni(Vec2 pos, Ref<SceneObject> parent, const std::string& Txt, const std::string& name);

    /// While set, a landing plays no flash.
    bool isExistMaskPanel = false;
    Ref<CurrencyPanelCtrl> mCtrl;
    std::vector<Ref<ParticleSystem>> particle;
};
