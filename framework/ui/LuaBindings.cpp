/*
 * Exposes scene objects, components, screens, list views and the tutorial engine to Lua scripts. A
 * class method takes its receiver from stack slot 1 through `Check`, reads its arguments from slot
 * 2 on and returns the number of results it pushed. `Bind` gathers these functions, wrapped in
 * `Guarded`, into classes and global tables, and is handed to `LuaEnvService` at start-up.
 * `PushParameter` works in the other direction and turns a screen's C++ parameter into a Lua
 * value.
 */
#include "framework/ui/LuaBindings.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaBind.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/LuaEnvService.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/LuaScreenHelper.h"
#include "framework/ui/LuaScreenParameter.h"
#include "framework/ui/LuaTool.h"
#include "framework/ui/LuaUICtrlBase.h"
#include "framework/ui/ReuseLayout.h"
#include "framework/ui/guide/GuideManager.h"

using LuaBind::Check;
using LuaBind::Guarded;

namespace {

// Copies by length, so zero bytes inside the string survive and the result does not depend on the
// Lua value staying on the stack. Lua also accepts a number here and converts it to its text.
std::string CheckString(lua_State* L, int index) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, index, &length);
    return {text, length};
}

/// A script function as a stored callback: it runs while the Lua state lives and logs its own errors.
Action<> ScriptCallback(lua_State* L, int index) {
    // Checked at registration, so that a wrong argument is reported to the script that passed it
    // and not at some later click.
    luaL_checktype(L, index, LUA_TFUNCTION);
    // The reference keeps the function reachable after this call has returned and its stack slot
    // is gone.
    return [function = LuaRef::FromStack(L, index)] { LuaEnvService::SafeCall(function); };
}

// Scene objects.

int ObjectName(lua_State* L) {
    lua_pushstring(L, Check<SceneObject>(L, 1).name.c_str());
    return 1;
}

int ObjectSetActive(lua_State* L) {
    // Lua truth applies: only false and nil, or a missing argument, switch the object off. The
    // number 0 switches it on.
    Check<SceneObject>(L, 1).SetActive(lua_toboolean(L, 2));
    return 0;
}

int ObjectIsActive(lua_State* L) {
    lua_pushboolean(L, Check<SceneObject>(L, 1).ActiveInHierarchy());
    return 1;
}

int ObjectFind(lua_State* L) {
    LuaBind::PushObject(L, Check<SceneObject>(L, 1).Find(CheckString(L, 2)).Get(), "SceneObject");
    return 1;
}

int ObjectGetComponent(lua_State* L) {
    SceneObject& go = Check<SceneObject>(L, 1);
    const std::string name = CheckString(L, 2);
    // The type is looked up by its member name. A number from the global `CtrlType` table does not
    // work here: 3 would be read as the name "3", which matches no member, and null goes to
    // `PushObject` without a search.
    const std::optional<int> type = EnumInfo::Of<CtrlType>().ValueOf(name);
    LuaBind::PushObject(L, type ? LuaTool::FindCtrl(go, static_cast<CtrlType>(*type)) : nullptr, "Component");
    return 1;
}

int ObjectDestroy(lua_State* L) {
    Check<SceneObject>(L, 1).Destroy();
    return 0;
}

// Components.

int ComponentObject(lua_State* L) {
    LuaBind::PushObject(L, &Check<Component>(L, 1).Object(), "SceneObject");
    return 1;
}

int ComponentSetEnabled(lua_State* L) {
    Check<Component>(L, 1).SetEnabled(lua_toboolean(L, 2));
    return 0;
}

int ButtonAddClick(lua_State* L) {
    Check<Button>(L, 1).onClick.AddListener(ScriptCallback(L, 2));
    return 0;
}

int ButtonClick(lua_State* L) {
    // Invokes the event directly, with no pointer event and no look at the button's state here.
    Check<Button>(L, 1).onClick.Invoke();
    return 0;
}

int ImageSetColor(lua_State* L) {
    // Alpha is optional and defaults to opaque: the arguments 1, 0.5, 0 give the colour (1, 0.5,
    // 0, 1).
    Check<Image>(L, 1).color =
        Color(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)),
              static_cast<float>(luaL_checknumber(L, 4)), static_cast<float>(luaL_optnumber(L, 5, 1)));
    return 0;
}

int TextGet(lua_State* L) {
    lua_pushstring(L, Check<Text>(L, 1).text.c_str());
    return 1;
}

int TextSet(lua_State* L) {
    Check<Text>(L, 1).text = CheckString(L, 2);
    return 0;
}

int ToggleIsOn(lua_State* L) {
    lua_pushboolean(L, Check<Toggle>(L, 1).IsOn());
    return 1;
}

int ToggleSetIsOn(lua_State* L) {
    Check<Toggle>(L, 1).SetIsOn(lua_toboolean(L, 2));
    return 0;
}

// Screens and sub-screens.

int ScreenName(lua_State* L) {
    lua_pushstring(L, Check<ScreenBase>(L, 1).torbelName.c_str());
    return 1;
}

int ScreenCloseSelf(lua_State* L) {
    Check<ScreenBase>(L, 1).CloseSelf();
    return 0;
}

int ScreenFindChild(lua_State* L) {
    LuaBind::PushObject(L, Check<ScreenBase>(L, 1).FindChild(CheckString(L, 2)).Get(), "SceneObject");
    return 1;
}

int LuaScreenCreateSub(lua_State* L) {
    auto& screen = Check<LuaScreenHelper>(L, 1);
    const std::string script = CheckString(L, 2);
    const Ref<UISubCtrlBase> view = &Check<UISubCtrlBase>(L, 3);
    // Anything but a table in slot 4, a missing argument included, creates the sub-screen with a
    // null parameter and raises no error.
    const std::shared_ptr<ScreenParameter> param =
        lua_istable(L, 4) ? std::make_shared<LuaScreenParameter>(LuaRef::FromStack(L, 4)) : nullptr;
    // Only the raw pointer is passed on, and the returned shared pointer ends with this statement,
    // so the sub-screen needs another owner to stay alive.
    LuaBind::PushObject(L, screen.CreateLuaSubScreen(script, view, param).get(), "LuaSubScreenHelper");
    return 1;
}

int LuaScreenDelSub(lua_State* L) {
    // Bound on `ScreenBase`, so every kind of screen can drop a sub-screen, whereas creating one
    // from a script needs a `LuaScreenHelper`.
    Check<ScreenBase>(L, 1).DelSubScren(Check<SubScreenBase>(L, 2));
    return 0;
}

int SubScreenShow(lua_State* L) {
    Check<SubScreenBase>(L, 1).Show();
    return 0;
}

int SubScreenHide(lua_State* L) {
    Check<SubScreenBase>(L, 1).Hide();
    return 0;
}

int SubScreenIsShow(lua_State* L) {
    lua_pushboolean(L, Check<SubScreenBase>(L, 1).IsShow());
    return 1;
}

// List views.

int ListSetCellCount(lua_State* L) {
    // Stores the count and nothing more; `Rebuild` is a separate call for the script to make.
    Check<ReuseLayout>(L, 1).cellCount = static_cast<int>(luaL_checkinteger(L, 2));
    return 0;
}

int ListRebuild(lua_State* L) {
    Check<ReuseLayout>(L, 1).Rebuild(lua_toboolean(L, 2));
    return 0;
}

int ListSetCellScript(lua_State* L) {
    Check<ReuseLayout>(L, 1).luaCellScreenBase = CheckString(L, 2);
    return 0;
}

/// The function gets each cell's sub-screen and index when the cell is filled.
int ListSetOnUpdateCell(lua_State* L) {
    auto& list = Check<ReuseLayout>(L, 1);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    // Assigned, not added: a second call replaces the earlier function, unlike `AddClick`, which
    // adds a listener.
    list.onUpdateCell = [function = LuaRef::FromStack(L, 2)](SubScreenBase& cell, int index) {
        // The list may fill cells with no script function around the call, so a script error ends
        // here as a log line and does not pass into the list's code.
        try {
            function.Call([&](lua_State* state) {
                LuaBind::PushObject(state, &cell, "SubScreenBase");
                lua_pushinteger(state, index);
                // The number of arguments pushed, the cell and its index. The index is passed as
                // the list counts it, without a shift to Lua's counting from 1.
                return 2;
            });
        } catch (const LuaError& error) {
            Log::Error("lua error: {0}", error.what());
        }
    };
    return 0;
}

// The screen manager.

std::shared_ptr<ScreenParameter> OptionalParameter(lua_State* L, int index) {
    // The parameter refers to the script's own table instead of copying it, so later changes to
    // the table show through. Any other value gives null, and the screen opens without a
    // parameter.
    return lua_istable(L, index) ? std::make_shared<LuaScreenParameter>(LuaRef::FromStack(L, index)) : nullptr;
}

int OpenLuaUI(lua_State* L) {
    GameUIManager::Instance().OpenLuaUI(CheckString(L, 1), OptionalParameter(L, 2));
    return 0;
}

int LuaCloseUI(lua_State* L) {
    GameUIManager::Instance().LuaCloseUI(CheckString(L, 1));
    return 0;
}

int OpenCSUI(lua_State* L) {
    GameUIManager::Instance().OpenCSUI(CheckString(L, 1), OptionalParameter(L, 2));
    return 0;
}

int CloseUI(lua_State* L) {
    GameUIManager::Instance().CloseUI(CheckString(L, 1));
    return 0;
}

int IsHasUI(lua_State* L) {
    lua_pushboolean(L, GameUIManager::Instance().IsHasUI(CheckString(L, 1)));
    return 1;
}

// The helpers of `LuaTool`.

int ToolSetActiveEx(lua_State* L) {
    LuaTool::SetActiveEx(&Check<Component>(L, 1), lua_toboolean(L, 2));
    return 0;
}

int ToolGetInstantiate(lua_State* L) {
    const std::string address = CheckString(L, 1);
    const std::shared_ptr<Template> source = VintaroHelper::Instance().LoadAsset<Template>(address);
    // Thrown as a C++ exception, so that `address` and `source` are unwound on the way out to the
    // `Guarded` wrapper.
    if (!source)
        throw std::runtime_error("there is no template \"" + address + "\"");
    LuaBind::PushObject(L, LuaTool::GetInstantiate(source->Root()).Get(), "SceneObject");
    // Balances the `LoadAsset` above. It comes after the instantiation because the template's root
    // must still be there while it is copied.
    VintaroHelper::Instance().Release(source);
    return 1;
}

int ToolInjectionCtrl(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const LuaRef table = LuaRef::FromStack(L, 1);
    Component& view = Check<Component>(L, 2);
    // Screen views and sub-screen views each carry their own `list`, so the dynamic type decides
    // which one fills the table. Any other component leaves the table as it was, without an error.
    if (const auto* screenView = dynamic_cast<LuaUICtrlBase*>(&view))
        LuaTool::InjectionCtrl(table, screenView->list);
    else if (const auto* subView = dynamic_cast<LuaSubCtrlBase*>(&view))
        LuaTool::InjectionCtrl(table, subView->list);
    return 0;
}

// The tutorial engine, so that a Lua guide can end itself.

int GuideComplate(lua_State* L) {
    GuideManager::Instance().ComplateGuide(static_cast<int>(luaL_checkinteger(L, 1)));
    return 0;
}

int GuideHasComplate(lua_State* L) {
    lua_pushboolean(L, GuideManager::Instance().HasComplateGuide(static_cast<int>(luaL_checkinteger(L, 1))));
    return 1;
}

void DefineCtrlTypes(lua_State* L) {
    lua_newtable(L);
    // Built from the enum's own member list, so a member added to `CtrlType` reaches the scripts
    // without a change here.
    for (const EnumInfo::Member& member : EnumInfo::Of<CtrlType>().Members()) {
        lua_pushinteger(L, member.value);
        // The table lies just below the pushed value, hence -2. Setting the field pops the value,
        // which leaves the table on top for the next round.
        lua_setfield(L, -2, std::string(member.name).c_str());
    }
    lua_setglobal(L, "CtrlType");
}

void Bind(lua_State* L) {
    using LuaBind::DefineClass;
    // Bases are defined before the classes that name them; keep that order when adding one. The
    // class names are also the strings given to `PushObject`, so a renamed class must change in
    // both places.
    DefineClass(L, "Referable", "", {});
    DefineClass(L, "SceneObject", "Referable",
                {{"GetName", Guarded<ObjectName>},
                 {"SetActive", Guarded<ObjectSetActive>},
                 {"IsActive", Guarded<ObjectIsActive>},
                 {"Find", Guarded<ObjectFind>},
                 {"GetComponent", Guarded<ObjectGetComponent>},
                 {"Destroy", Guarded<ObjectDestroy>}});
    DefineClass(L, "Component", "Referable",
                {{"GetObject", Guarded<ComponentObject>}, {"SetEnabled", Guarded<ComponentSetEnabled>}});
    DefineClass(L, "Button", "Component", {{"AddClick", Guarded<ButtonAddClick>}, {"Click", Guarded<ButtonClick>}});
    DefineClass(L, "Image", "Component", {{"SetColor", Guarded<ImageSetColor>}});
    DefineClass(L, "Text", "Component", {{"GetText", Guarded<TextGet>}, {"SetText", Guarded<TextSet>}});
    DefineClass(L, "Toggle", "Component", {{"IsOn", Guarded<ToggleIsOn>}, {"SetIsOn", Guarded<ToggleSetIsOn>}});
    // No methods of its own: the entry gives the type its place in the chain, through which
    // scripts reach `GetObject` and `SetEnabled` of `Component`.
    DefineClass(L, "UICtrlBase", "Component", {});
    DefineClass(L, "LuaUICtrlBase", "UICtrlBase", {});
    DefineClass(L, "UISubCtrlBase", "Component", {});
    DefineClass(L, "LuaSubCtrlBase", "UISubCtrlBase", {});
    DefineClass(L, "ScreenBase", "Referable",
                {{"GetName", Guarded<ScreenName>},
                 {"CloseSelf", Guarded<ScreenCloseSelf>},
                 {"FindChild", Guarded<ScreenFindChild>},
                 {"DelSubScren", Guarded<LuaScreenDelSub>}});
    DefineClass(L, "LuaScreenHelper", "ScreenBase", {{"CreateLuaSubScreen", Guarded<LuaScreenCreateSub>}});
    DefineClass(
        L, "SubScreenBase", "Referable",
        {{"Show", Guarded<SubScreenShow>}, {"Hide", Guarded<SubScreenHide>}, {"IsShow", Guarded<SubScreenIsShow>}});
    DefineClass(L, "LuaSubScreenHelper", "SubScreenBase", {});
    DefineClass(L, "ReuseLayout", "Component",
                {{"SetCellCount", Guarded<ListSetCellCount>},
                 {"Rebuild", Guarded<ListRebuild>},
                 {"SetCellScript", Guarded<ListSetCellScript>},
                 {"SetOnUpdateCell", Guarded<ListSetOnUpdateCell>}});
    DefineClass(L, "FoldReuseLayout", "ReuseLayout", {});
    // These are plain functions without a receiver, so their arguments start at slot 1. Scripts
    // call them with a dot, as in GameUIManager.CloseUI(name); a colon would put the table itself
    // into slot 1, where the name is expected.
    LuaBind::DefineTable(L, "GameUIManager",
                         {{"OpenLuaUI", Guarded<OpenLuaUI>},
                          {"LuaCloseUI", Guarded<LuaCloseUI>},
                          {"OpenCSUI", Guarded<OpenCSUI>},
                          {"CloseUI", Guarded<CloseUI>},
                          {"IsHasUI", Guarded<IsHasUI>}});
    LuaBind::DefineTable(L, "GuideManager",
                         {{"ComplateGuide", Guarded<GuideComplate>}, {"HasComplateGuide", Guarded<GuideHasComplate>}});
    LuaBind::DefineTable(L, "LuaTool",
                         {{"SetActiveEx", Guarded<ToolSetActiveEx>},
                          {"GetInstantiate", Guarded<ToolGetInstantiate>},
                          {"InjectionCtrl", Guarded<ToolInjectionCtrl>}});
    DefineCtrlTypes(L);
}

} // namespace

// Only hands `Bind` over; the Lua state to fill reaches it later as its argument.
REGISTER_AT_START_UP(LuaEnvService::AddBinding(Bind));

// Leaves exactly one value on the stack whichever branch runs, so callers can count on it. A null
// parameter fails every cast and ends as nil, like a parameter of an unlisted type.
void LuaBindings::PushParameter(lua_State* L, const std::shared_ptr<ScreenParameter>& param) {
    if (const auto* lua = dynamic_cast<const LuaScreenParameter*>(param.get())) {
        lua_newtable(L);
        // Setting a field to nil leaves it absent, so an empty reference gives the script an empty
        // table, not nil in place of the table.
        lua->luaParam ? lua->luaParam.Push(L) : lua_pushnil(L);
        lua_setfield(L, -2, "luaParam");
    } else if (const auto* cell = dynamic_cast<const ScrollCellParameter*>(param.get())) {
        lua_newtable(L);
        // The index goes over unchanged: cell 4 arrives as a table with index = 4.
        lua_pushinteger(L, cell->index);
        lua_setfield(L, -2, "index");
    } else if (const auto* values = dynamic_cast<const ScreenObjectParameter*>(param.get())) {
        lua_newtable(L);
        // The values pass through a temporary `Json`, so the script gets a copy and its changes do
        // not reach the C++ parameter.
        LuaBind::PushJson(L, Json(values->luaParam));
        lua_setfield(L, -2, "luaParam");
    } else {
        lua_pushnil(L);
    }
}
