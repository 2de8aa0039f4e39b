/*
 * Runs the visible part of a guide. PrepareAction leads to StartAction at once or after the delay,
 * and ComplateAction undoes it. Each mode extends the base steps, which handle the optional extra
 * screen: two modes open a guide screen that receives the record and the action, and the third
 * loads a script and calls its hooks. Overrides must call the base, or the extra screen neither
 * opens nor closes.
 */
#include "framework/ui/guide/GuideAction.h"

#include "engine/base/Log.h"
#include "engine/lua/LuaBind.h"
#include "framework/core/EventManager.h"
#include "framework/core/LuaEnvService.h"
#include "framework/core/Scheduler.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/guide/GuideComponentMgr.h"
#include "framework/ui/guide/GuideScreens.h"

void GuideAction::PrepareAction() {
    if (data.delay <= 0) {
        StartAction();
        return;
    }
    // The member pointer dispatches virtually, so the delayed call reaches the override of the
    // derived action.
    Scheduler::DaleyScheduler(data.delay, {this, &GuideAction::StartAction});
}

void GuideAction::StartAction() {
    if (!data.guideName.empty())
        GameUIManager::Instance().OpenCSUI(data.guideName);
}

void GuideAction::ComplateAction() {
    if (!data.guideName.empty())
        GameUIManager::Instance().CloseUI(data.guideName);
}

std::shared_ptr<UIGuideScreenParam> GuideAction::ScreenParam() {
    // Needs an action already owned by a shared pointer. The parameter holds its own copy of the
    // record, so later changes to data do not reach it, and it keeps the action alive as long as
    // it exists itself.
    return std::make_shared<UIGuideScreenParam>(data, std::static_pointer_cast<GuideAction>(shared_from_this()));
}

void GuideAction::FindCloneButton() {
    // Without a screen name the target is a registered unit under the guide's id as text, so guide
    // 12 looks up "12"; with one it is the named child of that open screen.
    const std::optional<GuideComponent> unit =
        data.atUiName.empty() ? GuideComponentMgr::Instance().FindGuideUnit(std::to_string(data.id))
                              : GuideComponentMgr::FindGuideUnit(data.atUiName, data.compName);
    if (unit && unit->go)
        EventManager::OnGuideInstantiate.BroadcastMessage(unit->go, unit->go->transform.Position());
}

void OverlayGuideAction::StartAction() {
    GuideAction::StartAction();
    GameUIManager::Instance().OpenUI<UIGuideOverlayScreen>(ScreenParam());
}

void OverlayGuideAction::ComplateAction() {
    GuideAction::ComplateAction();
    GameUIManager::Instance().CloseUI<UIGuideOverlayScreen>();
}

void HollowGuideAction::StartAction() {
    GuideAction::StartAction();
    GameUIManager::Instance().OpenUI<UIGuideHollowScreen>(ScreenParam());
}

void HollowGuideAction::ComplateAction() {
    GuideAction::ComplateAction();
    GameUIManager::Instance().CloseUI<UIGuideHollowScreen>();
}

void HollowGuideAction::SendMaskRect() {
    EventManager::OnGuideMaskRect.BroadcastMessage(data.maskRect);
}

void LuaGuideAction::StartAction() {
    GuideAction::StartAction();
    // Copied for the callback, which may run after this action and its record are gone.
    const std::string address = data.luaName;
    // A script that arrives after the guide has ended is not run, and is released all the same.
    const Action<const std::string&> run = Weak([this](const std::string& text) { RunScript(text); });
    const auto loaded = [run, address](std::shared_ptr<TextAsset> script) {
        if (!script) {
            Log::Error("LoadLuaScript error name:{0} ", address);
            return;
        }
        run(script->text);
        VintaroHelper::Instance().Release(script);
    };
    VintaroHelper::Instance().LoadAssetAsync<TextAsset>(address, loaded);
}

void LuaGuideAction::RunScript(const std::string& text) {
    LuaEnvService& host = LuaEnvService::Instance();
    luaEnv = host.GetLuaEnv(data.luaName);
    // The script has to run first, because running it defines the two hooks fetched below.
    host.SafeDoString(text, data.luaName, luaEnv);
    // Set after the script's top level has run, so the hooks can read the record but top-level
    // code cannot count on it.
    luaEnv.Set("data", [this](lua_State* L) { LuaBind::PushJson(L, ToJson(data)); });
    onStartGuide = luaEnv.Get("onStartGuide");
    onComplateGuide = luaEnv.Get("onComplateGuide");
    LuaEnvService::SafeCall(onStartGuide);
}

void LuaGuideAction::ComplateAction() {
    GuideAction::ComplateAction();
    LuaEnvService::SafeCall(onComplateGuide);
}
