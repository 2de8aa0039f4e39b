/*
 * Shows the withdrawal notice and carries a claim through login to the withdrawal. Opening fills
 * in the amount, adapts the page to the login state and schedules the banner; a claim goes
 * straight to the withdrawal when signed in, else through the login, and both paths meet in
 * WechatLogin. The shared flag bGuideDraw decides between the guided and the automatic withdrawal,
 * and is cleared only when the guided one has gone through. The banner's way out is triggered by a
 * broadcast event that the screen also listens to.
 */
#include "game/screens/wechat/WeChatDrawTipsScreen.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Scheduler.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/wechat/AgreementLinks.h"

REGISTER_COMPONENT(WeChatDrawTipsCtrl);
REGISTER_SCREEN(WeChatDrawTipsScreen);

namespace {

constexpr int guidedWithdrawStep = 501;
constexpr float bannerInY = 637;
constexpr float bannerOutY = 906;
constexpr float slideSeconds = 0.5f;
constexpr float bannerStaySeconds = 2;
constexpr float bannerDelay = 0.5f;

bool AutoDrawOpen() {
    return FunctionOpenControl::Instance().GetAutoDrawStage();
}

bool IsLogined() {
    return SdkMain::Instance().IsWxLogined();
}

const UserWithdrawData& Tier() {
    return GameDataManager::Instance().userWithdrawData;
}

} // namespace

void WeChatDrawTipsScreen::OnLoadSuccessed() {
    mCtrl = View<WeChatDrawTipsCtrl>();
    mCtrl->btn_WechatLogin->onClick.AddListener({this, &WeChatDrawTipsScreen::OnClaimClick});
    RegisterScreenClose(mCtrl->btn_Exit);
    mCtrl->btn_privacy->onClick.AddListener(Weak([this] { AgreementLinks::Open(mCtrl->privacyUrl); }));
    mCtrl->btn_userUrl->onClick.AddListener(Weak([this] { AgreementLinks::Open(mCtrl->userUrl); }));
    // The answer may come after the screen has gone, hence Weak. The link buttons read the
    // addresses at the tap, so they pick up whatever has arrived by then.
    AgreementLinks::Ask(Weak([this](const AgreementLinks& links) {
        mCtrl->privacyUrl = links.privacyUrl;
        mCtrl->userUrl = links.userUrl;
    }));
    RegisterFEvent(Game::EventManager::OnWechatDrawAni.Register({this, &WeChatDrawTipsScreen::PlayWechatAni}));
}

void WeChatDrawTipsScreen::OnInit() {
    mCtrl->Txt_WechatDraw->text = "收款通知-来自" + SdkMain::Instance().sdkConfig.product_name + "转账";
    mCtrl->Txt_Moneny->text = "￥" + ToText(Tier().nDrawMoneny) + "元";
    WechatLoginInfo();
    // The banner's timeline from opening is a 0.5 s delay, 0.5 s sliding in, 2 s staying and 0.5 s
    // sliding out, 3.5 s in total.
    Scheduler::DaleyScheduler(bannerDelay, Weak([this] { PlayAni(); }));
}

void WeChatDrawTipsScreen::OnClaimClick() {
    if (IsLogined())
        WechatLogin();
    else
        OnClickWxLogin();
    // When signed in, this runs after WechatLogin has already asked the screen to close, so the
    // tracking must not rely on the view.
    ApperaAutoTrack();
}

void WeChatDrawTipsScreen::WechatLoginInfo() {
    ApperaTrack();
    // The guided step counts as completed once the notice is shown, not when the claim is made.
    // The withdrawal is therefore marked as owed here, and WechatLogin clears that mark after it
    // succeeds.
    if (GameDataManager::Instance().functionStage.bGuideDraw) {
        TaAPIHelper::Track(SdkEventConst::FRESHMAN_STEP_WECHAT_LOGIN, {{SdkUserConst::FRESHMAN_SOP, 0}});
        GuideAndFunctionManger::Instance().CompleteGuideStep(guidedWithdrawStep);
        GuideAndFunctionManger::SetGuideDrawOwed(true);
    }
    const bool logined = IsLogined();
    // The check box is needed only before a login, so it and the signed-in tip are never shown
    // together.
    mCtrl->toggle->Object().SetActive(!logined);
    mCtrl->Txt_Tips->Object().SetActive(logined);
    if (logined) {
        mCtrl->Txt_LoginGet->text = "点击领取";
    } else {
        mCtrl->Txt_UserAndPrv->text = AgreementLinks::AgreementText();
        mCtrl->Txt_LoginGet->text = "登录领取";
    }
}

void WeChatDrawTipsScreen::OnClickWxLogin() {
    if (!mCtrl->toggle->IsOn()) {
        UITools::OpenUIFlapScreen("请先勾选下方选项");
        return;
    }
    // Strong keeps the screen alive until the login answers, since the claim continues from there.
    // No failure handler is passed.
    WithdrawControl::Instance().WechatLogin(Strong([this] { WechatLogin(); }), {});
}

// The notice closes first; the withdrawal's continuation runs long after, so it holds the screen itself.
void WeChatDrawTipsScreen::WechatLogin() {
    TaAPIHelper::Track(SdkEventConst::FRESHMAN_STEP_WECHAT_LOGIN_CLICK, {{SdkUserConst::FRESHMAN_SOP, 0}});
    CloseSelf();
    // The control and the tier belong to shared singletons, not to the view, so they can still be
    // used after CloseSelf.
    WithdrawControl& control = WithdrawControl::Instance();
    const UserWithdrawData& tier = Tier();
    control.PushStartWithdrawTrack(0, tier.nDrawMoneny);
    if (GameDataManager::Instance().functionStage.bGuideDraw) {
        // Once the guided withdrawal has gone through, a later automatic one is not sent as the guided one, and
        // the notice is not offered again.
        control.wechatWithdrawa(tier.nGuideDrawId, "read_packet", Strong([this] {
                                    GameDataManager::Instance().functionStage.bGuideDraw = false;
                                    GuideAndFunctionManger::SetGuideDrawOwed(false);
                                    UpLodingTrack();
                                }),
                                false);
    } else {
        control.AutoWithdraw(Strong([this] { UpLodingTrack(); }));
    }
}

void WeChatDrawTipsScreen::PlayAni() {
    SceneObject& banner = *mCtrl->obj_Wx;
    banner.SetActive(true);
    // The stay ends with a broadcast instead of a direct call; the handler registered in
    // OnLoadSuccessed then slides the banner out. The delayed call captures nothing of the screen.
    TweenLocalMoveY(banner, bannerInY, slideSeconds).OnComplete(Weak([] {
        Scheduler::DaleyScheduler(bannerStaySeconds, [] { Game::EventManager::OnWechatDrawAni.BroadcastMessage(); });
    }));
}

void WeChatDrawTipsScreen::PlayWechatAni() {
    // The event is global and can be raised from elsewhere, so the view may be absent here.
    if (!mCtrl)
        return;
    SceneObject& banner = *mCtrl->obj_Wx;
    // The banner moves from 637 up to 906 and is switched off only on arrival, so the slide stays
    // visible.
    TweenLocalMoveY(banner, bannerOutY, slideSeconds).OnComplete(Weak([this] { mCtrl->obj_Wx->SetActive(false); }));
}

void WeChatDrawTipsScreen::ApperaTrack() {
    if (!AutoDrawOpen())
        return;
    // The event name tells whether the player saw the claim or the login variant of the notice.
    TaAPIHelper::Track(IsLogined() ? "auto_redreem_panel" : "auto_redreem_wechat_login_panel",
                       {{SdkUserConst::PANEL_SHOW, Tier().nGuideDrawId}});
}

void WeChatDrawTipsScreen::ApperaAutoTrack() {
    if (!AutoDrawOpen())
        return;
    // A signed-in tap is already a claim and is tracked as one; otherwise the login tap is
    // tracked, along with whether the agreement was ticked.
    if (IsLogined()) {
        UpLodingTrack();
        return;
    }
    TaAPIHelper::Track("auto_redreem_wechat_login_btn_click",
                       {{"btn_click", Tier().nGuideDrawId}, {"is_choose", mCtrl && mCtrl->toggle->IsOn()}});
}

void WeChatDrawTipsScreen::UpLodingTrack() {
    // Reads the tier and nothing of the view, so the withdrawal's continuation can call it after
    // the screen has closed.
    const UserWithdrawData& tier = Tier();
    TaAPIHelper::Track(
        "auto_redreem_btn_click",
        {{"redreem_order_id", tier.nGuideDrawId}, {"ecpm_area", tier.EcpmVlue}, {"redreem_counts", tier.nDrawMoneny}});
}
