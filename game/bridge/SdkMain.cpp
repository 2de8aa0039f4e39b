#include "game/bridge/SdkMain.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/bridge/AuthenticationJsonData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SecretMask.h"
#include "game/bridge/Ticker.h"
#include "game/bridge/ZephRAndroidNative.h"
#include "game/bridge/ZephRNative.h"
#include "game/core/FunctionAnalysis.h"

#include <set>

void SdkMain::Init() {
    if (const auto config = Assets::Get().LoadBuiltIn<SdkConfig>("SdkConfig"))
        sdkConfig = *config;
    else
        Log::Error("The built-in asset SdkConfig is missing; requests carry no product id");
    if (const auto info = Assets::Get().LoadBuiltIn<AppInfoConfig>("AppInfoConfig"))
        appInfoConfig = *info;
    version = appInfoConfig.app_version;
}

void SdkMain::AppInfoLog() const {
    const SdkConfig& c = sdkConfig;
    Log::Info("===== Sdk&App Info ======");
    Log::Info("sdk version:{0}", c.sdk_version);
    Log::Info("app version:{0}", version);
    Log::Info("项目id:{0}", c.product_id);
    Log::Info("项目名称:{0}", c.product_name);
    Log::Info("微信AppId:{0}", c.WxAppId);
    Log::Info("支付宝AppId:{0}", c.AlipayId);
    Log::Info("BuglyAppId:{0}", c.BuglyAppId);
    Log::Info("友盟AppId:{0}", c.UMengAppId);
    Log::Info("ToponAppId:{0}", c.ToponAppId);
    Log::Info("ToponAppKey:{0}", SecretMask::Hide(c.ToponAppKey));
    Log::Info("GromoreAppId：{0}", c.GromoreAppId);
    Log::Info("数盟AppId:{0}", c.SMAppId);
    Log::Info("数数AppId:{0}", c.SSAppId);
    Log::Info("数数ReportUrl:{0}", c.SSReportUrl);
    Log::Info("归因appId:{0}", c.CSJAppId);
    Log::Info("包名:{0}", appInfoConfig.packageName);
    Log::Info("Sdk正式版：{0}", appInfoConfig.isRealese);
    Log::Info("初始channel：{0}", c.channel);
    Log::Info("是否开启广告功能：{0}", c.AdEnable);
    Log::Info("=====================");
}

void SdkMain::InitSdk(const Action<bool>& /*callback*/) {}

void SdkMain::Report(ESdkLoginCode code) {
    if (loginResult)
        loginResult(code);
}

void SdkMain::ZephRLogin(Action<ESdkLoginCode> result) {
    loginResult = std::move(result);
    stage = ELoginStage::Init3rdSdk;
    FunctionAnalysis::Begin("init3rdSdk");
    RiskControllerSdk::ZephRAndroidNative& bridge = RiskControllerSdk::ZephRAndroidNative::Instance();
    // The bridge starts once per process and answers only then; a later login goes straight on.
    if (bridge.zephrAndroid)
        OnInit3rdSdk(true);
    else
        bridge.InitEnvirment(Weak([this](bool isOk) { OnInit3rdSdk(isOk); }));
}

void SdkMain::OnInit3rdSdk(bool isOk) {
    if (!isOk) {
        FunctionAnalysis::End("init3rdSdk");
        Report(ESdkLoginCode::InitFail);
        return;
    }
    ZephRNative::Instance().init3rdSdk(sdkConfig.product_id,
                                       ZephRiskControlSystemInitCallBack(Weak([this](std::string) {
                                                                             FunctionAnalysis::End("init3rdSdk");
                                                                             StartTouristLogin();
                                                                         }),
                                                                         Weak([this] {
                                                                             FunctionAnalysis::End("init3rdSdk");
                                                                             Report(ESdkLoginCode::InitFail);
                                                                         })));
}

void SdkMain::StartTouristLogin() {
    stage = ELoginStage::TouristLogin;
    FunctionAnalysis::Begin("touristLogin");
    ZephRNative::Instance().touristLogin(
        TouristLoginCallBack(Weak([this](TouristLoginJsonData data) { OnTouristLogin(data); }),
                             Weak([this](ELoginFailStatus status) { OnTouristLoginFail(status); })));
}

void SdkMain::OnTouristLoginFail(ELoginFailStatus status) {
    FunctionAnalysis::End("touristLogin");
    switch (status) {
    case ELoginFailStatus::NetError:
    case ELoginFailStatus::ConfigError:
        Report(ESdkLoginCode::LoginFail);
        break;
    case ELoginFailStatus::UserForbidden:
    case ELoginFailStatus::Other:
        Report(ESdkLoginCode::Forbidden);
        break;
    case ELoginFailStatus::DeviceForbidden:
        Report(ESdkLoginCode::DeviceForbidden);
        break;
    case ELoginFailStatus::UserRefuse:
        break;
    }
}

void SdkMain::OnTouristLogin(const TouristLoginJsonData& data) {
    FunctionAnalysis::End("touristLogin");
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    SdkDataSet record = cache.GetSdkData();
    record.id = data.id;
    record.access_token = data.access_token;
    record.main_product_id = data.main_product_id;
    record.main_product_name = data.main_product_name;
    record.product_id = data.product_id;
    record.product_name = data.product_name;
    record.headimgurl = data.headimgurl;
    record.nickname = data.nickname;
    record.real_name_authenticated = data.real_name_authenticated;
    record.whether_asult = data.whether_asult;
    record.version = data.version;
    // A visitor login; the messenger login is kept apart in `wxLogined`.
    record.loginType = 1;
    cache.SetSdkData(record);
    Log::Info("touristLogin {0}", SecretMask::Apply(ToJson(record).ToString()));

    stage = ELoginStage::InitSdk;
    FunctionAnalysis::Begin("init");
    ZephRNative::Instance().init(
        ZephRiskControlSystemCompleteCallBack(Weak([this] { OnInitSdk(true); }), Weak([this] { OnInitSdk(false); })));
}

void SdkMain::OnInitSdk(bool isOk) {
    FunctionAnalysis::End("init");
    if (!isOk) {
        Log::Error("Sdk初始化失败!");
        Report(ESdkLoginCode::InitSdkFail);
        return;
    }
    Log::Info("Sdk初始化成功!");
    FunctionAnalysis::Begin("equipmentJudgment");
    OnLoginAllowed();
}

void SdkMain::OnLoginAllowed() {
    FunctionAnalysis::End("equipmentJudgment");
    const SdkDataSet record = SdkLocalCacal::Instance().GetSdkData();
    const AuthenticationJsonData identity{.uid = record.id,
                                          .main_product_id = record.main_product_id,
                                          .main_product_name = record.main_product_name,
                                          .product_id = record.product_id,
                                          .product_name = record.product_name};
    Log::Info("AuthenticationJsonData {0}", ToJson(identity).ToString());
    // The SDK asks for the real-name check through the login record, and for the age check through the adult flag.
    if (!record.real_name_authenticated) {
        stage = ELoginStage::Authentication;
        FunctionAnalysis::Begin("authentication");
        RiskControllerSdk::ZephRAndroidNative::Instance().AuthenticationIdentification(
            Weak([this](bool isOk, int result) { OnAuthentication(isOk, result); }));
    } else if (!record.whether_asult) {
        StartAntiAddiction();
    } else {
        Report(ESdkLoginCode::LoginComplate);
    }
}

void SdkMain::OnLoginRefused() {
    FunctionAnalysis::End("equipmentJudgment");
    Report(ESdkLoginCode::Forbidden);
}

void SdkMain::OnAuthentication(bool isOk, int result) {
    FunctionAnalysis::End("authentication");
    if (!isOk) {
        Report(ESdkLoginCode::AuthenticationCancel);
        return;
    }
    Log::Info("authentication result {0}", result);
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    SdkDataSet record = cache.GetSdkData();
    record.real_name_authenticated = true;
    cache.SetSdkData(record);
    if (!record.whether_asult)
        StartAntiAddiction();
    else
        Report(ESdkLoginCode::LoginComplate);
}

void SdkMain::StartAntiAddiction() {
    stage = ELoginStage::AntiAddiction;
    FunctionAnalysis::Begin("antiAddiction");
    const auto answer = [this](ESdkLoginCode code) {
        return Weak([this, code] {
            FunctionAnalysis::End("antiAddiction");
            Report(code);
        });
    };
    ZephRNative::Instance().antiAddiction(AntiAddictionCompleteCallBack(
        answer(ESdkLoginCode::LoginComplate), answer(ESdkLoginCode::AntiInvalid), answer(ESdkLoginCode::TooYoung)));
}

int SdkMain::IsLogin() const {
    return SdkLocalCacal::Instance().GetSdkData().loginType;
}

bool SdkMain::IsAuthenticated() const {
    return SdkLocalCacal::Instance().GetSdkData().real_name_authenticated;
}

bool SdkMain::IsWhetherAsult() const {
    return SdkLocalCacal::Instance().GetSdkData().whether_asult;
}

bool SdkMain::IsWxLogined() const {
    return SdkLocalCacal::Instance().GetSdkData().wxLogined;
}

bool SdkMain::IsVersionEquals() const {
    return SdkLocalCacal::Instance().GetSdkData().version == version;
}

void SdkMain::EcpmMonitor(Action<double> onComplate) {
    const double cached = SdkLocalCacal::Instance().GetSdkData().ecpm;
    if (cached != -1) {
        onComplate(cached);
        return;
    }
    if (!ecpmAction)
        ecpmAction = Weak([this, onComplate] { PollEcpm(onComplate); });
    Ticker& ticker = Ticker::Instance();
    ticker.Register(ecpmAction);
    ticker.StartTick();
}

void SdkMain::PollEcpm(const Action<double>& onComplate) {
    const double ecpm = ZephRNative::Instance().getAdSceneIdEcpm();
    if (ecpm == -1)
        return;
    Ticker::Instance().StopTick();
    onComplate(ecpm);
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    SdkDataSet record = cache.GetSdkData();
    record.ecpm = ecpm;
    cache.SetSdkData(record);
}

ELoginFailStatus SdkMain::analysisErroCode(const std::string& code) {
    Log::Info("code :{0}", code);
    static const std::set<std::string, std::less<>> net{"410001", "401004"};
    static const std::set<std::string, std::less<>> config{"400001", "400002", "400003", "400004", "400005", "401010"};
    static const std::set<std::string, std::less<>> forbidden{"401005", "401007", "401008", "401009", "410000"};
    if (net.contains(code))
        return ELoginFailStatus::NetError;
    if (config.contains(code))
        return ELoginFailStatus::ConfigError;
    if (forbidden.contains(code))
        return ELoginFailStatus::UserForbidden;
    if (code == "401006")
        return ELoginFailStatus::DeviceForbidden;
    if (code == "420000" || code == "430000")
        return ELoginFailStatus::UserRefuse;
    return ELoginFailStatus::Other;
}
