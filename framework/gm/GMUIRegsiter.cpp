/*
 * Turns the registered command classes into entries of the menu tree that `GMData` holds. The scan
 * looks each known class up in the command registry and sends every command it makes through
 * `RegsiterGMCommand`, the same door a caller can use by hand. `RegsiterMenu` adds nodes below the
 * tree's root without any command.
 */
#include "framework/gm/GMUIRegsiter.h"

#include "engine/base/Log.h"
#include "framework/core/AssemblyHelper.h"
#include "framework/gm/GMCommand.h"
#include "framework/gm/GMData.h"

void GMUIRegsiter::RegsiterGMCommandByAttribute() {
    const AssemblyHelper& assemblies = AssemblyHelper::Instance();
    for (const std::vector<ClassInfo>* module : {&assemblies.GetTypes(), &assemblies.GetTypesByGameframe()})
        for (const ClassInfo& each : *module) {
            const GMCommandRegistry::Entry* entry = GMCommandRegistry::Find(each.type);
            if (!entry || !entry->isDirect || !entry->make)
                continue;
            for (const GMCommandInfoAttribute& info : entry->infos) {
                // `make` runs inside the path loop, so a class with two paths gives two commands;
                // a null one skips only its own path.
                std::shared_ptr<GMCommand> command = entry->make();
                if (!command) {
                    Log::Error("注册GM命令失败！");
                    continue;
                }
                RegsiterGMCommand(info.path, std::move(command));
            }
        }
}

bool GMUIRegsiter::RegsiterGMCommand(const std::string& path, std::shared_ptr<GMCommand> command) {
    return GMData::Instance().AddGMCommand(path, std::move(command));
}

void GMUIRegsiter::RegsiterMenu(const std::string& path) {
    GMData& data = GMData::Instance();
    data.AppendNode(*data.root, path);
}
