/*
 * Keeps one command object per name, which RegisterCommand adds and FindCommand shares with its
 * callers.
 */
#include "framework/gm/GMCommandManager.h"

void GMCommandManager::RegisterCommand(std::shared_ptr<GMCommand> command) {
    // Copied first, so that the key does not depend on the pointer being handed over in the next
    // call.
    const std::string key = command->name;
    commands.try_emplace(key, std::move(command));
}

std::shared_ptr<GMCommand> GMCommandManager::FindCommand(const std::string& name) const {
    const auto found = commands.find(name);
    return found == commands.end() ? nullptr : found->second;
}
