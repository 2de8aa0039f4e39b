/*
 * Stores and finds shared pictures by name; emplace leaves an existing entry untouched, so the
 * first picture added under a name stays.
 */
#include "game/core/NetResManager.h"

void NetResManager::AddNetRes(const std::string& name, std::shared_ptr<Texture> picture) {
    textureDic.emplace(name, std::move(picture));
}

std::shared_ptr<Texture> NetResManager::GetNetRes(const std::string& name) const {
    const auto found = textureDic.find(name);
    return found != textureDic.end() ? found->second : nullptr;
}
