/*
 * Requests the chest counters, shows them with the coins converted to yuan, and starts draws and
 * withdrawals from the page's buttons. The labels are drawn from the data passed to each reply
 * callback, while the click handlers read `netDataContro.screenData`. A draw hands its reply to
 * LuckyLotteryPanelScreen, and closing that screen requests the counters again, so nothing is
 * counted down locally. The tutorial tap reaches the same DayBoxLottery by its own path, without
 * the ad that the button plays first.
 */
#include "game/screens/chest/DailyTreasureChestPanelScreen.h"

#include "engine/base/Format.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/screens/chest/DayBoxLotteryData.h"
#include "game/screens/chest/LuckyLotteryPanelScreen.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"
#include "game/screens/withdraw/WithDrawScedPanelScreen.h"
#include "game/screens/withdraw/WithdrawScedParam.h"

REGISTER_COMPONENT(DailyTreasureChestPanelCtrl);
REGISTER_SCREEN(DailyTreasureChestPanelScreen);

namespace {

// Any kind other than 1 counts as advanced. The result is sent as the `chest_type` value of the
// analytics events, so changing a text changes the reported data.
std::string ChestType(int nType) {
    return nType == 1 ? "普通" : "高级";
}

} // namespace

// The texts are looked up by number, and Format fills `{0}` where they are used: the product name
// in 1, an amount in yuan in 2 and 5, the advanced draws left in 3.
DailyTreasureChestPanelScreen::DailyTreasureChestPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("DailyTreasureChestPanel", std::move(param)),
      documentConfig{
          {0, "今日抽奖次数已达上限"},
          {1, "1.由于微信支付需要实名认证且绑定银行卡，未绑定银行的账号无法申请提现，请确保登录{0}的微信号已实名"
              "且绑定银行卡2.抽取宝箱可获得随机金币或现金奖励，单次金币奖励≥40"},
          {2, "用户余额不满{0}元"},
          {3, "今日仅剩{0}次"},
          {4, "今日抽奖次数已达上限"},
          {5, "满{0}元即可提现"}} {}

void DailyTreasureChestPanelScreen::OnInit() {
    // Comes first because RefreshPage and CheckGuide return without doing anything while `mCtrl`
    // is empty.
    mCtrl = View<DailyTreasureChestPanelCtrl>();
    RegisterScreenClose(mCtrl->closePanel_btn);
    RequestNetData();
    CheckGuide();
    TaAPIHelper::Track(SdkEventConst::DAILY_CHEST_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}

// Comparing with the registered screen also rules out a newer instance of the same page. Callbacks
// that can run after a close ask this before they touch `mCtrl`.
bool DailyTreasureChestPanelScreen::IsOpen() const {
    return GameUIManager::Instance().GetUI<DailyTreasureChestPanelScreen>().get() == this && mCtrl;
}

// The fraction is dropped: 1250 coins at 1000 per yuan give 1, where PerRate gives 1.25 for the
// page's label.
int DailyTreasureChestPanelScreen::LimitYuan(const QuestNetData_DailyTreasureChestPanel::LocalNetData& data) {
    return data.changeRate != 0 ? data.coinSum / data.changeRate : 0;
}

namespace {

// The casts keep the fraction: 500 coins at 1000 per yuan give 0.5, where whole-number division
// would give 0.
float PerRate(int coins, int rate) {
    return rate != 0 ? static_cast<float>(coins) / static_cast<float>(rate) : 0.f;
}

} // namespace

// The first load. The buttons get their listeners in its callback, so they start no draw or
// withdrawal before the first reply.
void DailyTreasureChestPanelScreen::RequestNetData() {
    netDataContro.Requset(Weak([this](const QuestNetData_DailyTreasureChestPanel::LocalNetData& data) {
        ShowState(data);
        BtnFuncAddListener();
    }));
}

// Redraws only; the listeners are already in place from RequestNetData.
void DailyTreasureChestPanelScreen::RefreshPanel() {
    netDataContro.Requset(
        Weak([this](const QuestNetData_DailyTreasureChestPanel::LocalNetData& data) { ShowState(data); }));
}

// With 1500 coins, 5000 needed and 1000 per yuan, the page gets 1.5 and 5, and the bar stands at
// 0.3.
void DailyTreasureChestPanelScreen::ShowState(const QuestNetData_DailyTreasureChestPanel::LocalNetData& data) {
    RefreshPage(data.remainNorboxNum, data.remainhighboxNum, PerRate(data.coinNum, data.changeRate),
                PerRate(data.coinSum, data.changeRate));
}

void DailyTreasureChestPanelScreen::RefreshPage(int remainNor, int remainHigh, float coin, float maxcoin) {
    if (!mCtrl)
        return;
    DailyTreasureChestPanelCtrl& view = *mCtrl;
    // The balance comes from the player data, not from the chest reply, so it shows what
    // GameDataManager holds at this moment.
    view.redPackNum_text->text = ToText(GameDataManager::Instance().Userdata.reward);
    view.remainMoneySum->text = ToFixed(coin, 3);
    view.box_NormalRemainNum->text = Format("X{0}", remainNor);
    // The size checks let a layout carry only the count, or neither of the two labels.
    if (!view.box_HigherRemainNum.empty())
        view.box_HigherRemainNum[0]->text = Format("X{0}", remainHigh);
    if (view.box_HigherRemainNum.size() > 1)
        view.box_HigherRemainNum[1]->text = Format(documentConfig[3], remainHigh);
    view.notice_txt->text = Format(documentConfig[1], SdkMain::Instance().sdkConfig.product_name);
    view.maxMoneySum->text = Format(documentConfig[5], ToText(maxcoin));
    // A limit of 0 (a scale of 0) leaves the bar empty, so that no withdrawal is offered.
    view.slider->SetValueWithoutNotify(maxcoin > 0 ? coin / maxcoin : 0.f);
}

// Removing before adding keeps one listener per button when this runs again; otherwise one tap
// would post two draws.
void DailyTreasureChestPanelScreen::BtnFuncAddListener() {
    mCtrl->normalBoxDraw_btn->onClick.RemoveListener({this, &DailyTreasureChestPanelScreen::LorryOneCB});
    mCtrl->normalBoxDraw_btn->onClick.AddListener({this, &DailyTreasureChestPanelScreen::LorryOneCB});
    mCtrl->higherBoxDraw_btn->onClick.RemoveListener({this, &DailyTreasureChestPanelScreen::LorryTenCB});
    mCtrl->higherBoxDraw_btn->onClick.AddListener({this, &DailyTreasureChestPanelScreen::LorryTenCB});
    mCtrl->immediateWithDraw_btn->onClick.RemoveListener({this, &DailyTreasureChestPanelScreen::ImmediateWithDrawCB});
    mCtrl->immediateWithDraw_btn->onClick.AddListener({this, &DailyTreasureChestPanelScreen::ImmediateWithDrawCB});
}

void DailyTreasureChestPanelScreen::Toast(const std::string& text) {
    UITools::OpenUIFlapScreen(text);
}

// A normal draw needs no ad. The count is the last loaded one, and at 0 the toast is shown and
// nothing is posted.
void DailyTreasureChestPanelScreen::LorryOneCB() {
    Log::Info("Normal Draw a Lorry");
    if (netDataContro.screenData.remainNorboxNum > 0)
        DayBoxLottery(1, netDataContro.screenData.remainNorboxNum);
    else
        Toast(documentConfig[4]);
}

void DailyTreasureChestPanelScreen::LorryTenCB() {
    Log::Info("Higher Draw a Lorry");
    // With no draws left, the finger is hidden too, so that it stops pointing at a button that
    // only shows a toast.
    if (netDataContro.screenData.remainhighboxNum <= 0) {
        Toast(documentConfig[4]);
        mCtrl->fingerGo->SetActive(false);
        return;
    }
    // The draw is posted from the ad's callback, and the count is read there rather than at the
    // tap, so a refresh in between is taken into account.
    AdPlayManger::Instance().LoadAndShow(
        106, Strong([this] { DayBoxLottery(2, netDataContro.screenData.remainhighboxNum); }));
}

void DailyTreasureChestPanelScreen::DayBoxLottery(int nType, int nCount) {
    // Sent before the request, so the click is counted even when the draw fails.
    UpLoadingTrack(nType, nCount);
    NetTool::PostAsync<DayBoxLotteryData, LotteryDataResponse>(
        "/murn_toka/daily_box", DayBoxLotteryData{.box_type = nType, .st = EncryptionData().ToString()},
        Strong([this, nType](const LotteryDataResponse& reply) {
            // Either condition ends the draw here: no reward event, no opening screen and no
            // refresh of the counters.
            if (reply.status != 200 || !reply.data) {
                Log::Warning("The chest draw was not paid");
                return;
            }
            // The counters change only when the page asks again, after the opening screen has closed.
            UpLoadingBoxTrack(reply, nType);
            // Read once, so that the finger and both fly targets below follow the same answer. For
            // a closed page the targets are empty, and the opening screen then skips its fly
            // animations.
            const bool isOpen = IsOpen();
            if (isOpen)
                mCtrl->fingerGo->SetActive(false);
            // The prizes are shown even when the page closed meanwhile; only an open page is refreshed after.
            auto close = Strong([this] {
                // Asked again because the page can close while the prizes are on show.
                if (!IsOpen())
                    return;
                RefreshPanel();
                // The draw may have been the tutorial's, so the button's look has to be matched to
                // the current stage again.
                CheckGuide();
            });
            // The order of the two targets matters: the first is where red packets fly, the second
            // where coins fly.
            GameUIManager::Instance().OpenUI<LuckyLotteryPanelScreen>(std::make_shared<LuckyLotteryParameter>(
                reply, std::move(close), isOpen ? mCtrl->redPoint : Ref<SceneObject>(),
                isOpen ? Ref<SceneObject>(&mCtrl->remainMoneySum->Object()) : Ref<SceneObject>()));
        }),
        nullptr);
}

void DailyTreasureChestPanelScreen::UpLoadingTrack(int nType, int nCount) {
    TaAPIHelper::Track(SdkEventConst::DAILY_CHEST_CLICK, {{"chest_type", ChestType(nType)}, {"chest_counts", nCount}});
}

// Adds up the prizes by kind: a cash prize of 0.3 and two coin prizes of 40 and 50 are reported as
// 0.3 and 90. `user_counts` is the coin count of the last loaded state, as the page has not been
// refreshed yet.
void DailyTreasureChestPanelScreen::UpLoadingBoxTrack(const LotteryDataResponse& data, int nType) {
    double cash = 0, coins = 0;
    if (data.data)
        for (const auto& prize : data.data->list)
            (prize.reward_type == 0 ? cash : coins) += prize.reward;
    TaAPIHelper::Track(SdkEventConst::DAILY_CHEST_REWARD, {{"chest_type", ChestType(nType)},
                                                           {"redpack_counts", cash},
                                                           {"chest_coin_counts", coins},
                                                           {"user_counts", netDataContro.screenData.coinNum}});
}

void DailyTreasureChestPanelScreen::ImmediateWithDrawCB() {
    Log::Info("Immediate With Draw");
    // The bar set by RefreshPage is the test: 5000 of 5000 coins give 1 and start the withdrawal,
    // 4000 give 0.8 and only the toast with the amount needed.
    if (mCtrl->slider->Value() == 1.f) {
        AdPlayManger::Instance().LoadAndShow(109, Strong([this] { WechatWithdrawal(); }));
        Log::Info("Start WithDraw");
        return;
    }
    Toast(Format(documentConfig[2], LimitYuan(netDataContro.screenData)));
}

void DailyTreasureChestPanelScreen::WechatWithdrawal() {
    // A copy, so that the id sent and the amount shown on success belong to the same state even if
    // a refresh replaces `screenData` during the request.
    const auto data = netDataContro.screenData;
    WithdrawControl::Instance().wechatWithdrawa(
        data.withdraw_id, "read_packet", Strong([this, data] {
            GameUIManager::Instance().OpenUI<WithDrawScedPanelScreen>(
                std::make_shared<WithdrawScedParam>(Format("{0}元", LimitYuan(data)), false));
            // Only the refresh depends on the page; the result screen and the update of the player
            // data happen even after it has closed.
            if (IsOpen())
                RefreshPanel();
            GetGameDataControl::Instance().UpdatePlayerData();
        }),
        false);
}

void DailyTreasureChestPanelScreen::OnClose() {
    ScreenBase::OnClose();
    // Ad 305 is loaded from the callback, so SetAdIsPlay decides whether and when that happens.
    AdPlayManger::Instance().SetAdIsPlay("DayBoxCount", 109, {}, [] { AdPlayManger::Instance().LoadAndShow(305); });
}

// Runs when the page opens and again after a draw. It sets both looks of the advanced button, so
// leaving Step401 brings back the first child and moves the label from 0 to 30.
void DailyTreasureChestPanelScreen::CheckGuide() {
    if (!mCtrl)
        return;
    Button& button = *mCtrl->higherBoxDraw_btn;
    const Ref<SceneObject> label = button.Object().FindDescendant("label");
    const bool isGuide = GuideAndFunctionManger::Instance().guideStage == GuideStage::Step401;
    if (button.Object().ChildCount() > 0)
        button.Object().Child(0)->SetActive(!isGuide);
    if (label)
        label->transform.SetAnchoredPosition({isGuide ? 0.f : 30.f, 0.f});
    if (!isGuide)
        return;
    mCtrl->fingerGo->SetActive(false);
    const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>();
    if (!guide)
        return;
    // The catcher takes the tap at once; the finger and the catcher are placed again once the page has been laid
    // out, when the highlight has shrunk onto the button.
    const Ref<SceneObject> target = &button.Object();
    const Action<> tap = Weak([this] { OnGuideTap(); });
    guide->StopAni();
    guide->SetTipsEvent(*target, tap);
    // The guide is held weakly because this callback is handed to the guide itself; a shared
    // pointer could keep it alive. Guide and button are both tested, as either may be gone when
    // the animation ends.
    guide->PlayAni(*target, GuideController::GuideType::Rect, [guide = std::weak_ptr(guide), target, tap] {
        const std::shared_ptr<GuidePanelScreen> open = guide.lock();
        if (!open || !target)
            return;
        open->PointFingerAt(*target);
        open->SetTipsEvent(*target, tap);
    });
}

void DailyTreasureChestPanelScreen::OnGuideTap() {
    TaAPIHelper::Track(SdkEventConst::FRESHMAN_STEP_DAILY_CHEST_OPEN, {{"freshman_sop", 1}});
    UpLoadingTrack(2, netDataContro.screenData.remainhighboxNum);
    if (const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>())
        guide->StopAni();
    // Completed before the draw is posted, so the step counts as done whatever the reply is.
    GuideAndFunctionManger::Instance().CompleteGuideStep(401);
    DayBoxLottery(2, netDataContro.screenData.remainhighboxNum);
}
