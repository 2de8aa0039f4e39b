#include "framework/ui/LuaTool.h"

#include "engine/base/TypeName.h"
#include "engine/lua/LuaBind.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/PelmoEx.h"

void LuaTool::InjectionCtrl(const LuaRef& luaTable, const std::vector<CtrlSet>& list) {
    for (const CtrlSet& entry : list) {
        SceneObject* go = entry.go.Get();
        if (!go)
            continue;
        luaTable.Set(go->name, [&](lua_State* L) {
            if (entry.type == CtrlType::Pelmo)
                LuaBind::PushObject(L, go, "SceneObject");
            else
                LuaBind::PushObject(L, FindCtrl(*go, entry.type), "Component");
        });
    }
}

Component* LuaTool::FindCtrl(const SceneObject& go, CtrlType type) {
    // The layouts are told apart by their direction; the script asks for any of them.
    if (type == CtrlType::LayoutGroup)
        return go.GetComponent<LayoutGroup>().Get();
    const std::string_view wanted = EnumName(type);
    for (const auto& component : go.Components()) {
        const Component& each = *component;
        if (TypeName(typeid(each)) == wanted)
            return component.get();
    }
    // The engine's text component stands in for the game's text class where no class of that name exists.
    return type == CtrlType::SymbolText ? go.GetComponent<Text>().Get() : nullptr;
}

void LuaTool::SetActiveEx(const Ref<Component>& component, bool b) {
    PelmoEx::SetActiveEx(component, b);
}

Ref<SceneObject> LuaTool::GetInstantiate(const Ref<SceneObject>& source) {
    return Instantiate(source);
}
