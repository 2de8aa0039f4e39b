#pragma once

#include "framework/core/SingletonTemplate.h"

#include <memory>
#include <string>

class GMCommand;

/// Finds the command classes and puts them into the menu tree.
class GMUIRegsiter : public SingletonTemplate<GMUIRegsiter> {
public:
    /// Takes the registered classes of the game's module, then of the framework's; each that derives from
    /// `GMCommand` directly is made once for each of its menu paths and added there.
    void RegsiterGMCommandByAttribute();
    void RegiterAllMenu() { RegsiterGMCommandByAttribute(); }

    bool RegsiterGMCommand(const std::string& path, std::shared_ptr<GMCommand> command);

    /// Makes the menus of a path.
    void RegsiterMenu(const std::string& path);
};
