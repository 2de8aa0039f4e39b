#include "framework/ui/UIRegister.h"

#include "framework/ui/GameUIManager.h"

#include <algorithm>

void UIRegister::Register(EUIType type, const std::string& key) {
    std::vector<std::string>& group = list[type];
    if (std::ranges::find(group, key) == group.end())
        group.push_back(key);
}

void UIRegister::UnRegister(EUIType type, const std::string& key) {
    std::vector<std::string>& group = list[type];
    if (const auto found = std::ranges::find(group, key); found != group.end())
        group.erase(found);
}

void UIRegister::CloseUI(EUIType type) {
    const auto group = list.find(type);
    if (group == list.end())
        return;
    // A close may register another screen of the group, so the walk goes over the list as it stood.
    for (const std::string& key : std::vector(group->second))
        GameUIManager::Instance().CloseUI(key);
}

void UIRegister::CloseUI(std::span<const EUIType> types) {
    for (const EUIType type : types)
        CloseUI(type);
}
