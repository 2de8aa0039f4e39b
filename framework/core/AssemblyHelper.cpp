/*
 * Records classes by module as they join, then sorts them into two lists that are searched by
 * name. Join fills a shared list and Init distributes it, so a class that joins later is not found
 * until Init runs again.
 */
#include "framework/core/AssemblyHelper.h"

#include "engine/base/TypeName.h"

#include <algorithm>

namespace {

struct Joined {
    ClassModule module;
    ClassInfo info;
};

/// The classes recorded before `main`, in recording order.
std::vector<Joined>& JoinedClasses() {
    // Built on first use, so Join works during static initialization, whatever the order of the
    // source files.
    static std::vector<Joined> joined;
    return joined;
}

std::optional<ClassInfo> Named(const ClassModuleInfo& module, std::string_view name) {
    const auto found = std::ranges::find(module.classes, name, &ClassInfo::name);
    return found == module.classes.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void AssemblyHelper::Join(ClassModule module, const std::type_info& type) {
    std::vector<Joined>& joined = JoinedClasses();
    // Compared by type alone: the first module to join a class keeps it.
    if (std::ranges::none_of(joined, [&](const Joined& each) { return each.info.type == type; }))
        joined.push_back({module, {TypeName(type), type}});
}

void AssemblyHelper::Init() {
    // Starting from empty lists keeps a repeated Init from doubling entries.
    game = {std::string(gameName), {}};
    gameframe = {std::string(gameframeName), {}};
    for (const Joined& each : JoinedClasses())
        (each.module == ClassModule::Game ? game : gameframe).classes.push_back(each.info);
}

std::optional<ClassInfo> AssemblyHelper::GetType(std::string_view name) const {
    return Named(game, name);
}

std::optional<ClassInfo> AssemblyHelper::GetTypeByGameframe(std::string_view name) const {
    return Named(gameframe, name);
}
