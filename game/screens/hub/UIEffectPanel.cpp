/*
 * Runs the effect layer: on load it hides the tips object, subscribes to the clear and reward
 * events and prepares hidden copies of the clear effects. A clear event then switches on one
 * rating and plays its sound, while a reward event is handed on to RedBagGoldAni.
 */
#include "game/screens/hub/UIEffectPanel.h"

#include "game/core/AudioMgr.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/reward/RedBagGoldAni.h"

REGISTER_COMPONENT(UIEffectPanelCtrl);
REGISTER_SCREEN(UIEffectPanel);

void UIEffectPanel::OnLoadSuccessed() {
    mCtrl = View<UIEffectPanelCtrl>();
    mCtrl->obj_Tips->SetActive(false);
    EventManagerEx::OnShowTips_GameEliminateLevel.AddEventListener({this, &UIEffectPanel::PlayClearTips});
    EventManagerEx::OnShowRewards_RedPack.AddEventListener({this, &UIEffectPanel::ShowReward});
    LoadEffects();
}

// Each effect is copied once, hidden, under the layer; the clear animations copy it again where they play it.
void UIEffectPanel::LoadEffects() {
    for (const ClearEffectEntry& entry : mCtrl->clearEffects) {
        // Entries without a template are skipped, and the first of two entries with the same name
        // wins.
        if (!entry.torbel || desEffectAnimalList.contains(entry.name))
            continue;
        const Ref<SceneObject> effect = Instantiate(entry.torbel->Root(), &mCtrl->Object());
        effect->SetActive(false);
        desEffectAnimalList.emplace(entry.name, effect);
    }
}

int UIEffectPanel::RatingOf(int nCount) {
    if (nCount >= 16)
        return 3;
    if (nCount >= 9)
        return 2;
    return nCount >= 5 ? 1 : 0;
}

void UIEffectPanel::PlayClearTips(int nCount) {
    for (const Ref<SceneObject>& rating : mCtrl->eliminationEvaluation)
        rating->SetActive(false);
    const int rating = RatingOf(nCount);
    // Ratings count from 1, the list from 0: a group of 9 has rating 2, shows element 1 and plays
    // "Audio2".
    if (rating == 0 || rating > static_cast<int>(mCtrl->eliminationEvaluation.size()))
        return;
    mCtrl->eliminationEvaluation[rating - 1]->SetActive(true);
    AudioMgr::Instance().PlaySound("Audio" + std::to_string(rating));
}

void UIEffectPanel::ShowReward(float reward) {
    RedBagGoldAni::Instance().PlayRedAni(reward);
}
