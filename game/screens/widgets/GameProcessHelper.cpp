#include "game/screens/widgets/GameProcessHelper.h"

#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/GameDataManager.h"
#include "game/core/GeneralConfig.h"

bool GameProcessHelper::VChatLogin(Action<> cb, Action<> failcb, std::shared_ptr<WechatParam> para) {
    if (SdkMain::Instance().IsWxLogined())
        return true;
    const auto config = GameDataManager::Instance().GetGameConfigData<GeneralConfig>("GeneralConfig");
    const bool authorizePage =
        config && !config->data.GeneralConfig.empty() && config->data.GeneralConfig.front().WeChat_authorize_ui != 0;
    if (authorizePage)
        GameUIManager::Instance().OpenCSUI("WeChatPanelScreen", std::move(para));
    else
        WithdrawControl::Instance().WechatLogin(std::move(cb), std::move(failcb));
    return false;
}
