#include "game/screens/hub/UIEffectPanel.h"

#include "game/core/EventManagerEx.h"
#include "game/core/board/CubeClearLinks.h"
#include "game/screens/hub/MainPanelScreen.h"

REGISTER_COMPONENT(UIEffectPanelCtrl);
REGISTER_SCREEN(UIEffectPanel);

void UIEffectPanel::OnLoadSuccessed() {
    mCtrl = View<UIEffectPanelCtrl>();
    mCtrl->obj_Tips->SetActive(false);
    EventManagerEx::OnShowTips_GameEliminateLevel.AddEventListener({this, &UIEffectPanel::PlayClearTips});
    LoadEffects();
    CubeClearLinks& links = CubeClearLinks::Get();
    const Ref<UIEffectPanelCtrl> view = mCtrl;
    links.GetEffectView = [view]() -> Ref<SceneObject> { return view ? &view->Object() : nullptr; };
    const std::weak_ptr<UIEffectPanel> self = std::static_pointer_cast<UIEffectPanel>(shared_from_this());
    links.GetClearEffect = [self](const std::string& name) -> Ref<SceneObject> {
        const auto panel = self.lock();
        if (!panel)
            return nullptr;
        const auto found = panel->desEffectAnimalList.find(name);
        return found != panel->desEffectAnimalList.end() ? found->second : nullptr;
    };
}

// The board's links read as empty while no effect layer is open.
void UIEffectPanel::OnClose() {
    CubeClearLinks& links = CubeClearLinks::Get();
    links.GetEffectView = nullptr;
    links.GetClearEffect = nullptr;
}

// Each effect is copied once, hidden, under the layer; the clear animations copy it again where they play it.
void UIEffectPanel::LoadEffects() {
    for (const ClearEffectEntry& entry : mCtrl->clearEffects) {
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
    if (rating == 0 || rating > static_cast<int>(mCtrl->eliminationEvaluation.size()))
        return;
    mCtrl->eliminationEvaluation[rating - 1]->SetActive(true);
    CubeClearLinks::Get().PlaySound("Audio" + std::to_string(rating));
}
