#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Template.h"
#include "framework/ui/ScreenBase.h"

#include <array>
#include <map>

/// One clear effect that the effect layer loads: the name that the table "ClearConfig" gives, and its template.
struct ClearEffectEntry {
    std::string name;
    std::shared_ptr<Template> torbel;

    FIELDS(name, torbel)
};

class UIEffectPanelCtrl : public UICtrlBase {
public:
    Ref<ParticleSystem> Fireworks;

    /// Hidden at start.
    Ref<SceneObject> obj_Tips;

    /// The three clear ratings, lowest first.
    std::vector<Ref<SceneObject>> eliminationEvaluation;

    /// The clear effects that the layer loads when it opens.
    std::vector<ClearEffectEntry> clearEffects;

    COMPONENT_FIELDS(UICtrlBase, Fireworks, obj_Tips, eliminationEvaluation, clearEffects)
};

/// The layer above the board that carries the clear ratings and, under its root, the board's clear and fly
/// effects.
class UIEffectPanel final : public ScreenBase {
public:
    explicit UIEffectPanel(std::shared_ptr<ScreenParameter> param) : ScreenBase("UIEffectPanel", std::move(param)) {}

    /// Shows the rating of a cleared group of `nCount` tiles, with its sound; nothing below 5.
    void PlayClearTips(int nCount);

    /// The rating of a group of that size: 0 (none) below 5, 1 up to 8, 2 up to 15, 3 from 16.
    static int RatingOf(int nCount);

    /// Flies the red packets of a claimed reward of `reward` yuan into the currency bar.
    void ShowReward(float reward);

    /// The loaded clear effects by name, which the clear animations copy.
    std::map<std::string, Ref<SceneObject>, std::less<>> desEffectAnimalList;

protected:
    void OnLoadSuccessed() override;

private:
    void LoadEffects();

    Ref<UIEffectPanelCtrl> mCtrl;
};
