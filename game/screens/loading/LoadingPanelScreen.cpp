#include "game/screens/loading/LoadingPanelScreen.h"

#include "framework/core/CoroutineMgr.h"
#include "framework/ui/TambloClickEventer.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(LoadingPanelCtrl);
REGISTER_SCREEN(LoadingPanelScreen);

namespace {

/// The target at which the older launcher offers the WeChat login.
constexpr float loginTarget = 0.2f;

/// The bar routine's step, in seconds, and how far the bar creeps in one.
constexpr double barStep = 0.01;
constexpr float barCreep = 0.02f;

} // namespace

void LoadingPanelScreen::OnLoadSuccessed() {
    mCtrl = View<LoadingPanelCtrl>();
    RegisterFEvent(EventManagerEx::ChangeLoadingProgress.Register({this, &LoadingPanelScreen::SetPro}));
    CoroutineMgr::Instance().StartRoutine(Weak(BarRoutine()));
    TambloClickEventer::Get(*mCtrl->userProtocol)->onClick.AddListener([](PointerEventData&) {
        SdkEventHelper::Instance().OpenUserProtocol();
    });
    TambloClickEventer::Get(*mCtrl->privateProtocol)->onClick.AddListener([](PointerEventData&) {
        SdkEventHelper::Instance().OpenPrivacyProtocol();
    });
    mCtrl->wchatBtn->onClick.AddListener({this, &LoadingPanelScreen::WxLogin});
    GetLocalData(0);
}

void LoadingPanelScreen::SetProgress(float value) {
    if (static_cast<double>(value) >= 0.95)
        value = 1;
    if (value < shown || !mCtrl)
        return;
    shown = value;
    mCtrl->Load_sldr->SetValueWithoutNotify(value);
    mCtrl->Login_txt->text = std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

void LoadingPanelScreen::SetPro(float va) {
    maxVA = va;
    if (va == loginTarget)
        GetLocalData(loginTarget);
}

// Ends with the screen, also when someone else closes it.
Routine LoadingPanelScreen::BarRoutine() {
    while (curVA <= 1) {
        SetProgress(curVA);
        if (curVA < maxVA)
            curVA += barCreep;
        if (curVA >= 1) {
            SetProgress(1);
            CloseSelf();
            EventManagerEx::GameInitComplete.BroadcastMessage();
            co_return;
        }
        co_await WaitForSeconds(barStep);
    }
}

void LoadingPanelScreen::GetLocalData(float code) {
    const bool loggedIn = GameGlobeData::Instance().GetGlobeData().has_value();
    ShowGroups(loggedIn);
    if (code == loginTarget && loggedIn)
        EventManagerEx::ChangeLoadingProgress.BroadcastMessage(1);
}

void LoadingPanelScreen::ShowGroups(bool loggedIn) {
    const std::vector<Ref<SceneObject>>& groups = mCtrl->hideGroup;
    if (!groups.empty() && groups[0])
        groups[0]->SetActive(loggedIn);
    if (groups.size() > 1 && groups[1])
        groups[1]->SetActive(!loggedIn);
}

void LoadingPanelScreen::WxLogin() {
    if (!mCtrl->toggle->IsOn()) {
        UITools::OpenUIFlapScreen("请勾选用户协议和隐私政策 ~");
        return;
    }
    // The answer may come after the screen has closed; it still stores the login.
    SdkEventHelper::Instance().WChatLogin(Strong([this](bool success) { OnWxLogin(success); }));
}

// A failed login does not count: the WeChat group stays for another try.
void LoadingPanelScreen::OnWxLogin(bool success) {
    if (!success) {
        UITools::OpenUIFlapScreen("登录失败，请重新尝试");
        return;
    }
    if (mCtrl)
        ShowGroups(true);
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(1);
    GameGlobeData::Instance().SetGlobeData(LoginData{});
}
