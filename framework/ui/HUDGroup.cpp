#include "framework/ui/HUDGroup.h"

#include "framework/ui/HUDObject.h"

#include <algorithm>

std::shared_ptr<HUDEntity> HUDGroup::CreateHUD(std::string perfabName, std::shared_ptr<HUDParameter> parameter,
                                               Ref<SceneObject> bound, Vec3 position) {
    try {
        return Add(std::make_shared<HUDEntity>(std::move(perfabName), std::move(parameter)), std::move(bound),
                   position);
    } catch (const std::exception& error) {
        Log::Warning("{0}", error.what());
        Log::Error("CreateHUD 构造函数参数错误 !");
        return nullptr;
    }
}

void HUDGroup::DelHUD(const std::shared_ptr<HUDEntity>& entity) {
    if (!entity)
        return;
    const auto found = std::ranges::find(entities, entity);
    if (found == entities.end()) {
        entity->Close();
        return;
    }
    // Taking over the list's hold keeps the item alive until it has closed, also when `entity` refers into the list.
    const std::shared_ptr<HUDEntity> closing = std::move(*found);
    entities.erase(found);
    closing->Close();
}

void HUDGroup::DelHUD(const HUDObject* hudObj) {
    if (!hudObj)
        return;
    const auto found = std::ranges::find_if(
        entities, [hudObj](const std::shared_ptr<HUDEntity>& entity) { return entity->hudObj.Get() == hudObj; });
    if (found != entities.end())
        DelHUD(std::shared_ptr<HUDEntity>(*found));
}

void HUDGroup::UpdateEntity() {
    // Hooks may add or remove items while the pass runs: it walks the list as the frame began.
    const std::vector<std::shared_ptr<HUDEntity>> snapshot = entities;
    for (const std::shared_ptr<HUDEntity>& entity : snapshot) {
        if (entity->IsLoading() || std::ranges::find(entities, entity) == entities.end())
            continue;
        if (entity->IsClosed() || entity->IsMissHudObj()) {
            DelHUD(entity);
            return;
        }
        entity->Update();
    }
}

void HUDGroup::Clear() {
    const std::vector<std::shared_ptr<HUDEntity>> closing = std::move(entities);
    entities.clear();
    for (const std::shared_ptr<HUDEntity>& entity : closing)
        entity->Close();
}
