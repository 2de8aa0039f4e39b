#pragma once

#include "engine/scene/Component.h"
#include "framework/core/AssemblyHelper.h"
#include "framework/gm/UIDataNode.h"

#include <any>
#include <functional>
#include <typeindex>

/// Base of a debug command of the console. A command class joins the console with `REGISTER_GM_COMMAND` and
/// says where it appears with one `GM_COMMAND_INFO` per menu path; `GM_COMMAND_PARAM` declares its input fields.
///
///     class ResetLevel : public GMCommand {
///     public:
///         ResetLevel() : GMCommand("重置关卡", typeid(ResetLevel)) {}
///         void RequestProtocol(const std::vector<std::any>& inputs) override;
///     };
///     REGISTER_GM_COMMAND(ClassModule::Game, ResetLevel, GMCommand);
///     GM_COMMAND_INFO(ResetLevel, "关卡/重置");
///     GM_COMMAND_PARAM(ResetLevel, "name:关卡,type:Input");
class GMCommand {
public:
    virtual ~GMCommand() = default;

    /// The display name, also the key of the remembered inputs.
    std::string name;

    /// The parameter nodes, in declaration order, their values the remembered inputs or "0".
    std::vector<std::unique_ptr<UIDataNode>> attr;

    /// Runs the command with the texts of its input fields, in field order.
    virtual void RequestProtocol(const std::vector<std::any>& inputs);
    virtual void ReceiveProtocol() {}

protected:
    /// Builds `attr` from the first parameter declaration registered for `type`.
    GMCommand(std::string name, const std::type_info& type);
};

/// The menu path of a command, segments separated by "/".
struct GMCommandInfoAttribute {
    std::string path;
};

/// A command's declared parameters, each "name:<label>,type:<Input|Toggle>".
struct GMCommandParamAttribute {
    std::vector<CommadAttributeSet> sets;

    /// Parses the declarations. One without a type part is invalid: logged and left out. An unknown type word is
    /// logged and gives a label.
    static GMCommandParamAttribute Parse(const std::vector<std::string>& declarations);
};

/// The command classes, as their registrations declare them. Filled before `main`; read afterwards.
namespace GMCommandRegistry {

struct Entry {
    std::string className;
    std::type_index type = typeid(void);

    /// Whether the class derives from `GMCommand` directly; only those are discovered.
    bool isDirect = false;
    std::function<std::shared_ptr<GMCommand>()> make;
    std::vector<GMCommandInfoAttribute> infos;
    std::vector<std::vector<std::string>> params;
};

void AddClass(ClassModule module, const std::type_info& type, bool isDirect,
              std::function<std::shared_ptr<GMCommand>()> make);
void AddInfo(const std::type_info& type, std::string path);
void AddParams(const std::type_info& type, std::vector<std::string> declarations);

/// Null for a class that is not registered.
const Entry* Find(std::type_index type);

} // namespace GMCommandRegistry

#define REGISTER_GM_COMMAND(Module, Type, Base)                                                                        \
    static_assert(std::is_base_of_v<GMCommand, Type>, #Type " is no GMCommand");                                       \
    REGISTER_AT_START_UP(GMCommandRegistry::AddClass(Module, typeid(Type), std::is_same_v<Base, GMCommand>, [] {       \
        return std::static_pointer_cast<GMCommand>(std::make_shared<Type>());                                          \
    }))
#define GM_COMMAND_INFO(Type, path) REGISTER_AT_START_UP(GMCommandRegistry::AddInfo(typeid(Type), path))
#define GM_COMMAND_PARAM(Type, ...) REGISTER_AT_START_UP(GMCommandRegistry::AddParams(typeid(Type), {__VA_ARGS__}))
