#include "game/screens/withdraw/WithDrawScedPanelScreen.h"

#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkMain.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/gold/GoldReturnPanelScreen.h"

REGISTER_COMPONENT(WithDrawScedPanelCtrl);
REGISTER_SCREEN(WithDrawScedPanelScreen);

namespace {

constexpr int gateAd = 110;
constexpr int interstitialAd = 310;

} // namespace

WithDrawScedPanelScreen::WithDrawScedPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("WithDrawScedPanel", std::move(param)) {}

void WithDrawScedPanelScreen::OnLoadSuccessed() {
    mCtrl = View<WithDrawScedPanelCtrl>();
    mParam = Param<WithdrawScedParam>();
    mCtrl->Exit_btn->onClick.AddListener({this, &WithDrawScedPanelScreen::Withdraw});
    mCtrl->Down_txt->onClick.AddListener({this, &WithDrawScedPanelScreen::Withdraw});
}

void WithDrawScedPanelScreen::OnInit() {
    mCtrl->Tips_txt->text = SdkMain::Instance().sdkConfig.product_name;
}

// The reply and the ad come after the pop-up has gone, so neither step refers to it.
void WithDrawScedPanelScreen::Withdraw() {
    if (mParam->bIsGold) {
        NetTool::PostAsync<LoginResponse, WithdrawScedData>(NetToolConst::GOLDSCEDDATA,
                                                            GetGameDataControl::Instance().GetRequestInfo(),
                                                            Action<const WithdrawScedData&>(&OnGoldReturned), nullptr);
    } else {
        AdPlayManger::Instance().SetAdIsPlay("WithdrawSurCount", gateAd, {},
                                             [] { AdPlayManger::Instance().LoadAndShow(interstitialAd); });
    }
    GameUIManager::Instance().CloseUI<WithDrawScedPanelScreen>();
}

void WithDrawScedPanelScreen::OnGoldReturned(const WithdrawScedData& data) {
    if (data.status != 200 || !data.data) {
        Log::Warning("The gold return was refused with status {0}", data.status);
        return;
    }
    GameUIManager::Instance().OpenUI<GoldReturnPanelScreen>(std::make_shared<WGoldReturnParam>(data.data->golden));
    GetGameDataControl::Instance().UpdatePlayerData();
}
