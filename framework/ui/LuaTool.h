#pragma once

#include "engine/lua/LuaRef.h"
#include "framework/ui/CtrlSet.h"

#include <vector>

class Component;
class SceneObject;

/// Helpers that scripts and the script-driven screens call.
namespace LuaTool {

/// Sets, in list order, the field named after each entry's object: the object itself for `Pelmo`, otherwise its
/// component of the listed kind (nil when it has none). A later entry of the same name wins.
void InjectionCtrl(const LuaRef& luaTable, const std::vector<CtrlSet>& list);

/// The component of the listed kind on the object; null when it has none.
Component* FindCtrl(const SceneObject& go, CtrlType type);

void SetActiveEx(const Ref<Component>& component, bool b);

/// A top-level copy of the template's root.
Ref<SceneObject> GetInstantiate(const Ref<SceneObject>& source);

} // namespace LuaTool
