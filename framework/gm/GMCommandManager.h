#pragma once

#include "framework/core/SingletonTemplate.h"
#include "framework/gm/GMCommand.h"

#include <map>

/// The console's commands by name, for the whole process.
class GMCommandManager : public SingletonTemplate<GMCommandManager> {
public:
    std::map<std::string, std::shared_ptr<GMCommand>> commands;

    /// A name already present keeps its first command.
    void RegisterCommand(std::shared_ptr<GMCommand> command);

    /// Null when there is no command of that name.
    std::shared_ptr<GMCommand> FindCommand(const std::string& name) const;
};
