#include "game/bridge/ZephRState.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"

void ZephRState::OnEnter(const std::shared_ptr<StateEvent>& /*data*/) {
    const std::weak_ptr<bool> self = alive;
    SdkMain::Instance().ZephRLogin([this, self](ESdkLoginCode code) {
        if (self.lock())
            OnZephRLogin(code);
    });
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
        return;
    }
    const std::string_view text = TextFor(loginCode);
    if (text.empty())
        return;
    const bool quits = loginCode == ESdkLoginCode::Forbidden || loginCode == ESdkLoginCode::TooYoung;
    const Action<> confirm = quits ? Action<>([] { Engine::Get().Quit(); }) : Action<>();
    GameUIManager::Instance().OpenUI<BreakOffPanelScreen>(
        std::make_shared<BreakOffPanelScreenParameter>(std::string(text), confirm, Action<>()));
}

void ZephRState::OnLoginComplate() {
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    AdData adData = cache.GetAnyData<AdData>(ADHandler::ADTAB);
    if (adData.nLoginType == 0) {
        adData.nLoginType = 1;
        TaAPIHelper::Track(SdkUserConst::USER_FIRST_VISITOR_LOGIN, {{SdkUserConst::USER_FIRST_VISITOR_LOGIN, 0}});
        cache.SetAnyData(ADHandler::ADTAB, adData);
    }
    Log::Info("ABtest配置表更新");
    if (cache.GetSdkData().ecpm == -1)
        SdkMain::Instance().EcpmMonitor({});
}
