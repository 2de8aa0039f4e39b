/*
 * Keeps the item groups by name and drives them from the component's update. Creation goes through
 * `GetOrAddGroup`, while deletion and the frame pass only look groups up and never make one.
 */
#include "framework/ui/HUDManager.h"

REGISTER_COMPONENT(HUDManager);

void HUDManager::Init() {
    SingletonMono::Init();
    canvas = Object().GetComponentInChildren<Canvas>(true);
    hudRoot = Object().Child(0);
}

void HUDManager::UnInit() {
    SingletonMono::UnInit();
    for (auto& [name, group] : groups)
        group->Clear();
    groups.clear();
}

HUDGroup* HUDManager::RegisterHUDGroup(std::string_view name) {
    if (groups.contains(name)) {
        Log::Error("the HUD group {0} exists already", name);
        return nullptr;
    }
    // The map holds each group through a pointer of its own, so the returned address stays valid
    // while other groups come and go.
    return groups.emplace(std::string(name), std::make_unique<HUDGroup>(std::string(name))).first->second.get();
}

void HUDManager::UnRegisterHUDGroup(std::string_view name) {
    const auto found = groups.find(name);
    if (found == groups.end())
        return;
    // The group leaves the map before its items close, so that their hooks cannot reach it.
    const std::unique_ptr<HUDGroup> group = std::move(found->second);
    groups.erase(found);
    group->Clear();
}

HUDGroup& HUDManager::GetOrAddGroup(std::string_view name) {
    const auto found = groups.find(name);
    // Registration gives null only for a taken name, which the lookup has just ruled out, so the
    // result can be dereferenced.
    return found != groups.end() ? *found->second : *RegisterHUDGroup(name);
}

bool HUDManager::DelHUD(std::string_view group, const std::shared_ptr<HUDEntity>& entity) {
    const auto found = groups.find(group);
    if (found == groups.end())
        return false;
    // The true below says that the group exists, not that it held the item: the group also closes
    // an item missing from its list.
    found->second->DelHUD(entity);
    return true;
}

void HUDManager::Update() {
    // A hook may unregister groups while the pass runs: each group is looked up afresh.
    std::vector<std::string> names;
    names.reserve(groups.size());
    for (const auto& [name, group] : groups)
        names.push_back(name);
    for (const std::string& name : names)
        if (const auto found = groups.find(name); found != groups.end())
            found->second->UpdateEntity();
}
