/*
 * Runs a screen's or sub-screen's behaviour from a script and forwards its life cycle to functions
 * that the script defines. The script is loaded by address, run once in the owner's Lua table, and
 * the functions found there are kept as references and called later through SafeCall. Both classes
 * hand the script its object, view and parameter through the same helpers, and closing gives the
 * table back to LuaEnvService. A missing script is logged, and its owner then carries on without
 * handlers.
 */
#include "framework/ui/LuaScreenHelper.h"

#include "engine/base/Log.h"
#include "engine/lua/LuaBind.h"
#include "framework/core/LuaEnvService.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/LuaBindings.h"
#include "framework/ui/LuaTool.h"
#include "framework/ui/LuaUICtrlBase.h"

namespace {

/// The script's text, or nothing after logging the error that names the address.
std::shared_ptr<TextAsset> LoadScript(const std::string& name) {
    std::shared_ptr<TextAsset> script = VintaroHelper::Instance().LoadAsset<TextAsset>(name);
    if (!script)
        Log::Error("LoadLuaScript error name:{0} ", name);
    return script;
}

void SetObject(const LuaRef& table, std::string_view key, Referable* object, std::string_view fallback) {
    table.Set(key, [&](lua_State* L) { LuaBind::PushObject(L, object, fallback); });
}

void SetParameter(const LuaRef& table, const std::shared_ptr<ScreenParameter>& param) {
    table.Set("param", [&](lua_State* L) { LuaBindings::PushParameter(L, param); });
}

} // namespace

LuaScreenHelper::LuaScreenHelper(std::string address, std::shared_ptr<ScreenParameter> parameter)
    : ScreenBase(address, std::move(parameter)), luaEnv(LuaEnvService::Instance().GetLuaEnv(address)) {
    // Set at construction, before LoadLuaScript runs, so the script's top-level code can already
    // use "self".
    SetObject(luaEnv, "self", this, "LuaScreenHelper");
}

LuaScreenHelper::~LuaScreenHelper() = default;

void LuaScreenHelper::OnLoadSuccessed() {
    ScreenBase::OnLoadSuccessed();
    SetObject(luaEnv, "ctrl", ctrl.Get(), "UICtrlBase");
    SetParameter(luaEnv, param);
    if (const Ref<LuaUICtrlBase> view = View<LuaUICtrlBase>())
        LuaTool::InjectionCtrl(luaEnv, view->list);
}

void LuaScreenHelper::OnInit() {
    ScreenBase::OnInit();
    LoadLuaScript(torbelName);
}

// The script's top-level code defines the handlers, so they can be read just after it has run. A
// handler the script lacks stays empty. With no script the handlers stay as they were and onOpen
// is not called.
void LuaScreenHelper::LoadLuaScript(const std::string& name) {
    screenName = name;
    const std::shared_ptr<TextAsset> script = LoadScript(name);
    if (!script)
        return;
    LuaEnvService::Instance().SafeDoString(script->text, name, luaEnv);
    onOpen = luaEnv.Get("onOpen");
    onShow = luaEnv.Get("onShow");
    onHide = luaEnv.Get("onHide");
    onClose = luaEnv.Get("onClose");
    LuaEnvService::SafeCall(onOpen);
    VintaroHelper::Instance().Release(script);
}

std::shared_ptr<LuaSubScreenHelper> LuaScreenHelper::CreateLuaSubScreen(const std::string& subName,
                                                                        const Ref<UISubCtrlBase>& view,
                                                                        std::shared_ptr<ScreenParameter> parameter) {
    auto sub = CreateSubScreen<LuaSubScreenHelper>(view, std::move(parameter));
    // The sub-screen is returned even when its script is missing; its luaEnv is then empty.
    sub->LoadLuaScript(subName);
    return sub;
}

void LuaScreenHelper::OnShow() {
    ScreenBase::OnShow();
    LuaEnvService::SafeCall(onShow);
}

void LuaScreenHelper::OnHide() {
    ScreenBase::OnHide();
    LuaEnvService::SafeCall(onHide);
}

void LuaScreenHelper::OnClose() {
    ScreenBase::OnClose();
    // The handlers are cleared before the call, so a script whose onClose leads back here does not
    // run it twice. The local copy keeps the function alive, and the table goes last because
    // onClose still uses it.
    const LuaRef closing = onClose;
    onOpen = onShow = onHide = onClose = {};
    LuaEnvService::SafeCall(closing);
    LuaEnvService::Instance().DelLuaEnv(torbelName);
    luaEnv = {};
}

LuaSubScreenHelper::~LuaSubScreenHelper() = default;

void LuaSubScreenHelper::LoadLuaScript(const std::string& subName) {
    screenName = subName;
    const std::shared_ptr<TextAsset> script = LoadScript(subName);
    if (!script)
        return;
    // Taken once the script is known to exist, so an empty luaEnv marks a sub-screen without a
    // script; ReBind and OnDestroy test for that.
    luaEnv = LuaEnvService::Instance().GetLuaEnv(subName);
    LuaEnvService::Instance().SafeDoString(script->text, subName, luaEnv);
    // The script's top-level code has already run, so unlike a screen's script it cannot read
    // "self" there; its functions can, from onOpen on.
    HandViewToScript();
    SetParameter(luaEnv, param);
    SetObject(luaEnv, "self", this, "LuaSubScreenHelper");
    onOpen = luaEnv.Get("onOpen");
    onClose = luaEnv.Get("onClose");
    LuaEnvService::SafeCall(onOpen);
    VintaroHelper::Instance().Release(script);
}

void LuaSubScreenHelper::ReBind(const Ref<UISubCtrlBase>& view) {
    SubScreenBase::ReBind(view);
    if (!luaEnv)
        return;
    // The script is not run again: its table keeps its state, and just "ctrl" and the named
    // controls move to the new view before onOpen sees them.
    HandViewToScript();
    LuaEnvService::SafeCall(onOpen);
}

void LuaSubScreenHelper::HandViewToScript() {
    SetObject(luaEnv, "ctrl", ctrl().Get(), "UISubCtrlBase");
    if (const Ref<LuaSubCtrlBase> view = View<LuaSubCtrlBase>())
        LuaTool::InjectionCtrl(luaEnv, view->list);
}

void LuaSubScreenHelper::OnDestroy() {
    SubScreenBase::OnDestroy();
    const LuaRef closing = onClose;
    onOpen = onClose = {};
    LuaEnvService::SafeCall(closing);
    // Only this instance's table goes: other cells that run the same script keep theirs.
    if (luaEnv)
        LuaEnvService::Instance().DelLuaEnv(screenName, luaEnv);
    luaEnv = {};
}
