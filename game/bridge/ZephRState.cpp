/*
 * Runs the step between the splash and the login: it queues the ad table, starts the SDK login and
 * acts on its result code. A failure code becomes a dialog and leaves the state in place, while
 * success goes through `OnLoginComplate`, which records a first login, reloads the ad table and
 * moves on to `LoginState`. If the eCPM is still unknown by then, a monitor is started that leads
 * through `OnEcpm` to `UpdateConfig` later. That last path is static, so it does not depend on
 * this state still existing.
 */
#include "game/bridge/ZephRState.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "framework/core/StateMachine.h"
#include "framework/core/TaskQueue.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdConfigData.h"
#include "game/bridge/AdData.h"
#include "game/bridge/CloudConfigData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/CMessageConfigData.h"
#include "game/core/FreshGuideConfig.h"
#include "game/core/GeneralConfig.h"
#include "game/core/LuckGiftDrawConfig.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetConfigTask.h"
#include "game/core/backend/NetTool.h"
#include "game/core/board/ClearConfigData.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/core/feature/FunctionParam.h"
#include "game/core/launch/LoginState.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"

void ZephRState::OnEnter(const std::shared_ptr<StateEvent>& /*data*/) {
    NetTool::SetHttpHeader();
    // Queued without the overwrite flag, unlike the tables in `UpdateConfig`.
    TaskQueue::Instance().PushTask(std::make_shared<NetConfigTask<AdConfigData>>(
        "ad_config",
        Action<std::shared_ptr<AdConfigData>>([](std::shared_ptr<AdConfigData>) { LoginState::SetProgress(0.1f); }),
        Action<>(), false));
    SdkMain::Instance().ZephRLogin({this, &ZephRState::OnZephRLogin});
}

std::string_view ZephRState::TextFor(ESdkLoginCode loginCode) {
    switch (loginCode) {
    case ESdkLoginCode::InitFail:
    case ESdkLoginCode::InitSdkFail:
        return "当前网络错误，请检查网络后重试";
    case ESdkLoginCode::LoginFail:
        return "当前网络错误，请稍后重试";
    case ESdkLoginCode::Forbidden:
        return "当前用户已被禁止，请联系客服!";
    case ESdkLoginCode::DeviceForbidden:
        return "当前设备已被禁止，请联系客服!";
    case ESdkLoginCode::TooYoung:
        return "当前用户未成年已被防沉迷，请联系客服！";
    default:
        return {};
    }
}

void ZephRState::OnZephRLogin(ESdkLoginCode loginCode) {
    Log::Info("OnZephRLogin {0}", EnumName(loginCode));
    if (loginCode == ESdkLoginCode::LoginComplate) {
        OnLoginComplate();
        LoginState::SetProgress(0.2f);
        return;
    }
    const std::string_view text = TextFor(loginCode);
    // Codes without a text, which `TextFor` returns as empty, are ignored here, so a new failure
    // code needs its text there to be seen by the player.
    if (text.empty())
        return;
    // The confirm action ends the game for these two codes; for the other failures it is empty and
    // the game stays open.
    const bool quits = loginCode == ESdkLoginCode::Forbidden || loginCode == ESdkLoginCode::TooYoung;
    const Action<> confirm = quits ? Action<>([] { Engine::Get().Quit(); }) : Action<>();
    GameUIManager::Instance().OpenUI<BreakOffPanelScreen>(
        std::make_shared<BreakOffPanelScreenParameter>(std::string(text), confirm, Action<>()));
}

void ZephRState::OnLoginComplate() {
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    AdData adData = cache.GetAnyData<AdData>(ADHandler::ADTAB);
    // 0 marks a player whose first login has not been recorded. It is tracked once and becomes 1,
    // so a later login that reads 1 skips this block. `adData` is a local copy, so the change is
    // lost unless it is written back to the cache.
    if (adData.nLoginType == 0) {
        adData.nLoginType = 1;
        TaAPIHelper::Track(SdkUserConst::USER_FIRST_VISITOR_LOGIN, {{SdkUserConst::USER_FIRST_VISITOR_LOGIN, 0}});
        cache.SetAnyData(ADHandler::ADTAB, adData);
    }
    NetTool::SetHttpHeader();
    Log::Info("ABtest配置表更新");
    GameDataManager::Instance().LoadConfig<AdConfigData>("ad_config", {}, nullptr);
    // -1 stands for an eCPM not known yet; with a known value, no monitor is started.
    if (cache.GetSdkData().ecpm == -1)
        SdkMain::Instance().EcpmMonitor(OnEcpm);
    StateMachine::Instance().ChangeState<LoginState>();
}

void ZephRState::OnEcpm(double ecpm) {
    // `UpdateConfig` is handed over as a continuation, not called here, so the refresh is left to
    // follow the upload.
    GetGameDataControl::Instance().UpdateEcpm(UpdateConfig, ecpm);
}

namespace {

/// Queues the table with the overwrite flag, so that it is fetched again and handed to `onResponse`.
template <class T>
void Refetch(const std::string& name, Action<std::shared_ptr<T>> onResponse = {}) {
    TaskQueue::Instance().PushTask(std::make_shared<NetConfigTask<T>>(name, std::move(onResponse), Action<>(), true));
}

} // namespace

void ZephRState::UpdateConfig() {
    Log::Info("UpdateConfig+更新所有配置表");
    // The strings are the server's table names and can differ from the type: "TextConfig" is read
    // as `CMessageConfigData`.
    Refetch<AdConfigData>("ad_config");
    Refetch<CloudConfigData>("CloudConfig");
    Refetch<ClearConfigData>("ClearConfig");
    Refetch<LuckGiftDrawConfig>("LuckGiftDraw");
    // A null table is skipped, so the owner keeps the data it has; "FunctionConfig" below does
    // likewise.
    Refetch<FreshGuideConfig>("FreshGuideConfig", [](const std::shared_ptr<FreshGuideConfig>& table) {
        if (table)
            GuideAndFunctionManger::Instance().SetGuideConfig(*table);
    });
    Refetch<GeneralConfig>("GeneralConfig");
    Refetch<ClearRewardConfig>("ClearRewardConfig");
    Refetch<CMessageConfigData>("TextConfig");
    Refetch<FunctionrData>("FunctionConfig", [](const std::shared_ptr<FunctionrData>& table) {
        if (table)
            FunctionOpenControl::Instance().SetFunctionData(*table);
    });
}
