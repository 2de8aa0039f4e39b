#include "game/bridge/WithdrawControl.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/LogMask.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/AndroidToOrvaneHelperNative.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/ZephRNative.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/backend/NullData.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/wechat/WeChatPanelScreen.h"
#include "game/screens/withdraw/WithDrawScedPanelScreen.h"

namespace {

constexpr int autoWithdrawAd = 114;

} // namespace

void WithdrawControl::wechatWithdrawa(int DrawId, std::string withdraw_type, Action<> Sueeced, bool bCallback) {
    const SdkMain& sdk = SdkMain::Instance();
    const std::string uid = SdkLocalCacal::Instance().GetSdkData().id;
    JavaObject request;
    try {
        request = AndroidToOrvaneHelperNative::Instance().CreateJsonObject({{"uid", uid},
                                                                            {"product_id", sdk.sdkConfig.product_id},
                                                                            {"channel", sdk.chanel},
                                                                            {"versions", sdk.version},
                                                                            {"withdraw_id", DrawId},
                                                                            {"withdraw_type", withdraw_type},
                                                                            {"desc", ""}});
    } catch (const std::exception& error) {
        Log::Warning("The withdrawal request cannot be built: {0}", error.what());
        return;
    }
    Log::Info("id:{0}", uid);
    Log::Info("product_id:{0}", sdk.sdkConfig.product_id);
    Log::Info("chanel:{0}", sdk.chanel);
    Log::Info("versions:{0}", sdk.version);
    Log::Info("withdraw_type:{0}", withdraw_type);
    Log::Info("nGuideDrawId:{0}", DrawId);
    if (sdk.IsWxLogined()) {
        SendWithdrawal(request, Sueeced, bCallback);
        return;
    }
    WechatLogin([this, request, Sueeced, bCallback] { SendWithdrawal(request, Sueeced, bCallback); },
                [] { Log::Warning("The withdrawal waits for a WeChat login, which failed"); });
}

void WithdrawControl::SendWithdrawal(const JavaObject& request, const Action<>& Sueeced, bool bCallback) {
    ZephRNative::Instance().vchatWithdrawal(
        request, VchatWithdrawalCallBack(
                     [this, Sueeced, bCallback](const WithdrawSuccessInfo& info) {
                         Log::Info("withdrawal settled {0}", LogMask::Hide(ToJson(info).ToString()));
                         Sueeced();
                         if (bCallback)
                             WithDrawCallback();
                     },
                     [](const std::string& code, const std::string& message) {
                         Log::Warning("withdrawal refused {0} {1}", code, LogMask::Hide(message));
                     }));
}

void WithdrawControl::PushStartWithdrawTrack(int stage, double Reward) {
    TaAPIHelper::Track(SdkEventConst::START_WITHDRAWING,
                       {{SdkUserConst::SCENE_ID, "red_pack_redeem"},
                        {SdkUserConst::WITHDRAWAL_METHOD, 0},
                        {SdkUserConst::AMOUNT, ToFixed(Reward, 1)},
                        {SdkUserConst::TOTAL, GameDataManager::Instance().Userdata.reward},
                        {"name", SdkLocalCacal::Instance().GetSdkData().nickname},
                        {SdkUserConst::PLATFORM_ID, 0},
                        {SdkUserConst::STATU, stage}});
}

void WithdrawControl::AutoWithdraw(Action<> Sueeced) {
    GameUIManager::Instance().CloseAllUI();
    const auto playAd = [this, Sueeced] {
        AdPlayManger::Instance().LoadAndShow(autoWithdrawAd, [this, Sueeced] {
            const UserWithdrawData& tier = GameDataManager::Instance().userWithdrawData;
            PushStartWithdrawTrack(0, tier.nDrawMoneny);
            wechatWithdrawa(tier.nGuideDrawId, "auto_withdraw", Sueeced, true);
        });
    };
    if (SdkMain::Instance().IsWxLogined()) {
        playAd();
        return;
    }
    GameUIManager::Instance().OpenUI<WeChatPanelScreen>(std::make_shared<WechatParam>(playAd));
}

void WithdrawControl::WechatLogin(Action<> Callback, Action<> loginFail) {
    const SdkMain& sdk = SdkMain::Instance();
    Log::Info("微信登录");
    Log::Info("微信id{0}", sdk.sdkConfig.WxAppId);
    Log::Info("产品id{0}", sdk.sdkConfig.product_id);
    Log::Info("数盟ID+{0}", sdk.queryID);
    SdkEventHelper::Instance().WChatLogin([this, Callback, loginFail](bool isOk) {
        if (!isOk) {
            loginFail();
            return;
        }
        // The messenger's identity joins the account: the SDK's login record now carries it.
        ZephRNative::Instance().touristLogin(TouristLoginCallBack(
            [this, Callback](const TouristLoginJsonData& data) {
                WxLoginSuccessCB(data);
                SdkLocalCacal& cache = SdkLocalCacal::Instance();
                SdkDataSet record = cache.GetSdkData();
                record.wxLogined = true;
                record.headimgurl = data.headimgurl;
                record.nickname = data.nickname;
                cache.SetSdkData(record);
                Callback();
            },
            [loginFail](ELoginFailStatus) { loginFail(); }));
    });
}

void WithdrawControl::WxLoginSuccessCB(const TouristLoginJsonData& data) {
    Log::Info("TouristLoginJsonData:{0}", data.headimgurl);
    SdkLocalCacal::Instance().SetAnyData(ADHandler::OpenidData, data);
}

void WithdrawControl::WithDrawCallback() {
    GameUIManager::Instance().CloseAllUI();
    const float amount = GameDataManager::Instance().userWithdrawData.nDrawMoneny;
    GameUIManager::Instance().OpenUI<WithDrawScedPanelScreen>(
        std::make_shared<WithdrawScedParam>(Format("{0}元", amount), false));
    GetGameDataControl::Instance().UpdatePlayerData();
}

void WithdrawControl::UpdateToken() {
    LoginResponse request = GetGameDataControl::Instance().GetRequestInfo();
    request.openid = SdkLocalCacal::Instance().GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData).openid;
    NetTool::PostAsync<LoginResponse, NullData>(
        NetToolConst::UPDATE_SCORE, request,
        Action<const NullData&>([](const NullData&) { Log::Info("更新Token值成功"); }), nullptr);
}

void WithdrawControl::SetTimerTime(float Time, Action<> Succecd, Action<> Fail) {
    TimerTime = Time;
    CoroutineMgr::Instance().StopCoroutine(EWorkType::Timer, WithdrawCrt);
    WithdrawCrt = CoroutineMgr::Instance().StartCoroutine(EWorkType::Timer, CountDown(Succecd, Fail));
}

Routine WithdrawControl::CountDown(Action<> Succecd, Action<> Fail) {
    while (TimerTime > 0) {
        co_await WaitForSeconds(1);
        TimerTime -= 1;
        if (TimerTime > 0) {
            Fail();
        } else if (TimerTime == 0) {
            Succecd();
            GetGameDataControl::Instance().UpdatePlayerData();
        }
    }
}

void WithdrawControl::WithdrawTimer(std::string str, std::string color, Ref<Text> text, Ref<Slider> slider) {
    DrawTime = TimerTime;
    CoroutineMgr::Instance().StopCoroutine(EWorkType::Timer, WithDrawTimer);
    WithDrawTimer = CoroutineMgr::Instance().StartCoroutine(
        EWorkType::Timer, ShowCountDown(std::move(str), std::move(color), std::move(text), std::move(slider)));
}

Routine WithdrawControl::ShowCountDown(std::string str, std::string color, Ref<Text> text, Ref<Slider> slider) {
    while (DrawTime > 0) {
        co_await WaitForSeconds(1);
        DrawTime -= 1;
        if (DrawTime <= 0)
            break;
        if (slider)
            slider->SetValue(DrawTime / 600);
        if (text)
            text->text = str + color + FormatTime(DrawTime) + "</color>";
    }
}

std::string WithdrawControl::FormatTime(float seconds) {
    return UITools::FormatTime(seconds);
}
