#pragma once

#include "engine/base/Fields.h"
#include "framework/core/SingletonTemplate.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// The two own modules whose classes can be found by name, in the order the console discovers them.
NAMED_ENUM(ClassModule, Game, Gameframe);

/// A class that can be found by name: its full name and its C++ type.
struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
};

/// One module: its name and its classes, in the order they joined.
struct ClassModuleInfo {
    std::string name;
    std::vector<ClassInfo> classes;
};

/// The lookup of classes by name in the game's module and the framework's. C++ has no reflection, so a class
/// joins its module before `main` through the registration that makes it findable (`REGISTER_SCREEN`,
/// `REGISTER_GM_COMMAND`); `Init` then loads both modules by name from those registrations.
class AssemblyHelper : public SingletonTemplate<AssemblyHelper> {
public:
    /// The framework's module name; the game's is the build's name for the game module.
    static constexpr std::string_view gameframeName = "TarvikGameFramework";
    static constexpr std::string_view gameName = "Lumbri";

    ClassModuleInfo game;
    ClassModuleInfo gameframe;

    void Init() override;

    /// Records a class of a module, before `main`. A type recorded twice keeps its first entry.
    static void Join(ClassModule module, const std::type_info& type);

    /// The game's class of that full name; none when absent.
    std::optional<ClassInfo> GetType(std::string_view name) const;
    /// The framework's class of that full name; none when absent.
    std::optional<ClassInfo> GetTypeByGameframe(std::string_view name) const;

    /// All classes of the game's module, in the order they joined.
    const std::vector<ClassInfo>& GetTypes() const { return game.classes; }
    /// All classes of the framework's module, in the order they joined.
    const std::vector<ClassInfo>& GetTypesByGameframe() const { return gameframe.classes; }
};
