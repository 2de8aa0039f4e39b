/*
 * Finds the objects that guides point at, in two ways: by key among the registered units, or by
 * name below an open screen. The second way ignores the registry and builds a fresh unit on each
 * call.
 */
#include "framework/ui/guide/GuideComponentMgr.h"

#include "framework/ui/GameUIManager.h"

REGISTER_COMPONENT(GuideComponentMgr);

void GuideComponentMgr::RegisteGuideUnit(const Ref<SceneObject>& go, EGuideUnitType unitType, const std::string& id,
                                         const std::string& uiName) {
    guideDic.insert_or_assign(id, GuideComponent{uiName, go, unitType});
}

std::optional<GuideComponent> GuideComponentMgr::FindGuideUnit(std::string_view id) const {
    // The map's transparent comparison accepts the view without building a string.
    const auto found = guideDic.find(id);
    // Returns a copy, which stays valid when the entry is overwritten or cleared.
    return found == guideDic.end() ? std::nullopt : std::optional(found->second);
}

std::optional<GuideComponent> GuideComponentMgr::FindGuideUnit(const std::string& uiName, std::string_view objectName) {
    const std::shared_ptr<ScreenBase> screen = GameUIManager::Instance().GetUI(uiName);
    // Having the screen object is not enough; the manager must also report it as open.
    if (!screen || !GameUIManager::Instance().IsHasUI(uiName))
        return std::nullopt;
    const Ref<SceneObject> child = screen->FindChild(objectName);
    if (!child)
        return std::nullopt;
    return GuideComponent{uiName, child, EGuideUnitType::UI};
}

bool GuideComponentMgr::IsHasGuideComponent(std::string_view id) const {
    // The object is tested before it is asked for its active state, as a unit can be registered
    // with an empty one.
    const std::optional<GuideComponent> unit = FindGuideUnit(id);
    return unit && unit->type == EGuideUnitType::UI && GameUIManager::Instance().IsHasUI(unit->uiName) && unit->go &&
           unit->go->ActiveInHierarchy();
}

void GuideComponentMgr::UnInit() {
    SingletonMono::UnInit();
    guideDic.clear();
}
