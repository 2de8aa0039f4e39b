/*
 * Collects command classes and their attributes in one registry, then turns a class's parameter
 * declaration into the nodes that a command object carries. The Add functions go through EntryOf,
 * so for one class they can run in any order. The GMCommand constructor reads the registry back,
 * so a class's registrations must have run before an object of it is made.
 */
#include "framework/gm/GMCommand.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "framework/core/AssemblyHelper.h"
#include "framework/gm/GMLocalStore.h"

#include <algorithm>

namespace {

std::vector<GMCommandRegistry::Entry>& Entries() {
    // Built on first use, so registrations that run during static initialization in other source
    // files find the vector ready.
    static std::vector<GMCommandRegistry::Entry> entries;
    return entries;
}

/// The entry of a class, made empty when an attribute comes before the class's own registration.
GMCommandRegistry::Entry& EntryOf(const std::type_info& type) {
    std::vector<GMCommandRegistry::Entry>& entries = Entries();
    const auto found = std::ranges::find(entries, std::type_index(type), &GMCommandRegistry::Entry::type);
    if (found != entries.end())
        return *found;
    // Growing the vector may move its entries, so a reference from here holds only until another
    // class is added; the callers use it at once.
    GMCommandRegistry::Entry& made = entries.emplace_back();
    made.type = type;
    made.className = TypeName(type);
    return made;
}

// The text after the first colon, or the whole part when there is none: "type:Input" gives
// "Input", and so does a bare "Input".
std::string_view AfterColon(std::string_view part) {
    const size_t colon = part.find(':');
    return colon == std::string_view::npos ? part : part.substr(colon + 1);
}

} // namespace

void GMCommandRegistry::AddClass(ClassModule module, const std::type_info& type, bool isDirect,
                                 std::function<std::shared_ptr<GMCommand>()> make) {
    AssemblyHelper::Join(module, type);
    Entry& entry = EntryOf(type);
    entry.isDirect = isDirect;
    entry.make = std::move(make);
}

void GMCommandRegistry::AddInfo(const std::type_info& type, std::string path) {
    EntryOf(type).infos.push_back({std::move(path)});
}

void GMCommandRegistry::AddParams(const std::type_info& type, std::vector<std::string> declarations) {
    EntryOf(type).params.push_back(std::move(declarations));
}

const GMCommandRegistry::Entry* GMCommandRegistry::Find(std::type_index type) {
    const auto found = std::ranges::find(Entries(), type, &Entry::type);
    return found == Entries().end() ? nullptr : &*found;
}

GMCommandParamAttribute GMCommandParamAttribute::Parse(const std::vector<std::string>& declarations) {
    GMCommandParamAttribute attribute;
    for (const std::string& declaration : declarations) {
        // The first comma splits label from type: "name:关卡,type:Input" gives the label "关卡" and
        // the word "Input".
        const size_t comma = declaration.find(',');
        if (comma == std::string::npos) {
            Log::Error("A GM parameter needs a name and a type: {0}", declaration);
            continue;
        }
        const std::string_view text = declaration;
        const std::string_view second = text.substr(comma + 1);
        const std::string name(AfterColon(text.substr(0, comma)));
        // A further comma ends the type, so "name:A,type:Toggle,x" still gives "Toggle". Without
        // one, find returns npos and substr keeps the whole rest.
        const std::string word(AfterColon(second.substr(0, second.find(','))));
        EGMUIType type = EGMUIType::Lable;
        if (word == "Input")
            type = EGMUIType::Input;
        else if (word == "Toggle")
            type = EGMUIType::Toggle;
        else
            Log::Error("不支持这个类型：{0}", word);
        attribute.sets.push_back({name, type});
    }
    return attribute;
}

GMCommand::GMCommand(std::string name, const std::type_info& type) : name(std::move(name)) {
    const GMCommandRegistry::Entry* entry = GMCommandRegistry::Find(type);
    // A class without an entry or without declared parameters leaves attr empty, and the store is
    // not read.
    if (!entry || entry->params.empty())
        return;
    const GMCommandParamAttribute declared = GMCommandParamAttribute::Parse(entry->params.front());
    // The member has to be named through this, because the plain name is the parameter, which has
    // been moved from.
    const std::vector<std::string> stored = GMLocalStore::Instance().LoadData(this->name);
    // With two declared fields and the single stored text "5", the first node gets "5" and the
    // second "0".
    for (size_t i = 0; i < declared.sets.size(); ++i)
        attr.push_back(std::make_unique<UIDataNode>(declared.sets[i].name, declared.sets[i].type,
                                                    i < stored.size() ? stored[i] : "0"));
}

// Does nothing by default, so a command that does not override it can still be run.
void GMCommand::RequestProtocol(const std::vector<std::any>& /*inputs*/) {}
