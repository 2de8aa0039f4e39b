/*
 * Shows what the player's ingots are worth and sends their withdrawal. Opening the panel fetches
 * the rate ladder; ShowLadder paints the rows and passes the reached ones to Init, which stores
 * the tier and limits in the view. The withdraw button then goes through the WeChat login check,
 * the limits and a rewarded ad before the request is built from those stored values.
 */
#include "game/screens/gold/GoldPanelScreen.h"

#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/AndroidToOrvaneHelperNative.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/ZephRNative.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/gold/GoldRecordPanelScreen.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/wechat/WeChatPanelScreen.h"

#include <fmt/format.h>

REGISTER_COMPONENT(GoldPanelCtrl);
REGISTER_SCREEN(GoldPanelScreen);

namespace {

constexpr int exitGateAd = 106;
constexpr int exitInterstitialAd = 308;
constexpr int withdrawVideoAd = 111;

// Rows that the player's stage has not reached yet are shown only in the first four places of the ladder.
constexpr size_t shownAhead = 4;

const PlayerGameData& Player() {
    return GameDataManager::Instance().Userdata;
}

} // namespace

void GoldPanelScreen::OnLoadSuccessed() {
    mCtrl = View<GoldPanelCtrl>();
    mCtrl->Exit_btn->onClick.AddListener(Weak([this] {
        // The screen closes first; what follows uses only the ad manager, so it needs nothing of
        // the screen.
        CloseSelf();
        AdPlayManger::Instance().SetAdIsPlay("GoldWithdrawCount", exitGateAd, {},
                                             [] { AdPlayManger::Instance().LoadAndShow(exitInterstitialAd); });
    }));
    mCtrl->WithDraw_btn->onClick.AddListener({this, &GoldPanelScreen::WechatLogin});
    mCtrl->Record_btn->onClick.AddListener([] { GameUIManager::Instance().OpenUI<GoldRecordPanelScreen>(); });
}

void GoldPanelScreen::OnInit() {
    GetGoldData();
}

void GoldPanelScreen::GetGoldData() {
    // A reply that arrives after the panel is gone is dropped, since ShowLadder writes to its
    // widgets.
    NetTool::GetAsync<GoldDataRoot>(NetToolConst::GETGOLDDATA,
                                    Weak([this](const GoldDataRoot& root) { ShowLadder(root); }), nullptr);
}

void GoldPanelScreen::ShowLadder(const GoldDataRoot& root) {
    if (root.status != 200) {
        Log::Warning("The gold rates were refused with status {0}", root.status);
        return;
    }
    const int stage = Player().stage_num;
    const auto& widgets = mCtrl->goldExchangeItems;
    for (size_t i = 0; i < root.data.size(); ++i) {
        const GoldDataRoot::GoldDataItem& row = root.data[i];
        const bool reached = stage >= row.level_id;
        // The ladder may have more rows than the view has widgets. A row without one is not
        // painted but still counts for Init below.
        if (i < widgets.size() && widgets[i] && (reached || i < shownAhead))
            widgets[i]->Init(row.level_id, row.gold_exchange, reached);
        // Each reached row overwrites the one before, so the last reached row sets the rate, tier
        // and limits; this relies on rows in ascending order of level. At stage 12 with rows from
        // 1, 10 and 20, Init runs for 1, then 10, and the values of 10 stay.
        if (reached)
            Init(row.exchange_id, row.gold_exchange, row.gold_level_limit, row.gold_count_limit);
    }
}

int64_t GoldPanelScreen::YuanCents(int gloden, int exchange) {
    // A rate of 0 would divide by zero; it counts as worth nothing, as do no ingots.
    if (exchange <= 0 || gloden <= 0)
        return 0;
    // Widened before multiplying, as times 100 overflows an int from about 21.5 million ingots.
    // The division rounds down: 1239 ingots at 1000 per yuan give 123 cents.
    return static_cast<int64_t>(gloden) * 100 / exchange;
}

void GoldPanelScreen::Init(int id, int exchange, int level_limit, int gold_count_limit) {
    GoldPanelCtrl& ctrl = *mCtrl;
    ctrl.id = id;
    ctrl.level_limit = level_limit;
    const PlayerGameData& player = Player();
    ctrl.GoldCount_txt->text = std::to_string(player.gloden);
    ctrl.GoldExChange_txt->text =
        "当前为" + std::to_string(player.stage_num) + "关，元宝汇率：" + std::to_string(exchange) + "= 1元";
    const int64_t cents = YuanCents(player.gloden, exchange);
    // Built from whole cents, with the remainder padded to two digits: 105 cents read 1.05, not
    // 1.5.
    ctrl.Tips = fmt::format("{}.{:02}元", cents / 100, cents % 100);
    ctrl.Money_txt->text = ctrl.Tips;
    ctrl.nMoneny = static_cast<float>(cents) / 100;
    ctrl.gold_count_limit = gold_count_limit;
}

void GoldPanelScreen::WechatLogin() {
    if (SdkMain::Instance().IsWxLogined()) {
        GoldWithdraw();
        return;
    }
    // Only opens the login page; the withdrawal is not resumed from here and takes another tap.
    GameUIManager::Instance().OpenUI<WeChatPanelScreen>();
}

// Checks the limits and starts the ad; GoldWithDraw, which differs only in one capital, sends the
// request. Having exactly the limit is enough: with a limit of 1000, 999 ingots are refused and
// 1000 pass. Refusals are tracked as 1, a start as 0.
void GoldPanelScreen::GoldWithdraw() {
    const PlayerGameData& player = Player();
    if (player.gloden < mCtrl->gold_count_limit) {
        PushTrack(1);
        UITools::OpenUIFlapScreen("需要拥有" + std::to_string(mCtrl->gold_count_limit) + "元宝才可提现");
        return;
    }
    if (player.level < mCtrl->level_limit) {
        PushTrack(1);
        return;
    }
    PushTrack(0);
    AdPlayManger::Instance().LoadAndShow(withdrawVideoAd, Strong([this] { GoldWithDraw(); }));
}

void GoldPanelScreen::GoldWithDraw() {
    const SdkMain& sdk = SdkMain::Instance();
    JavaObject request;
    // Building the request may throw; the failure is logged and nothing is sent.
    try {
        request = AndroidToOrvaneHelperNative::Instance().CreateJsonObject(
            {{"uid", SdkLocalCacal::Instance().GetSdkData().id},
             {"product_id", sdk.sdkConfig.product_id},
             {"channel", sdk.chanel},
             {"versions", sdk.version},
             {"withdraw_id", mCtrl->id},
             {"withdraw_type", "golden"},
             {"desc", "通关100关"}});
    } catch (const std::exception& error) {
        Log::Warning("The gold withdrawal request cannot be built: {0}", error.what());
        return;
    }
    // The callbacks capture nothing of the panel, so they work after it has closed. The ingots are
    // not reduced locally; success refetches the player's data instead.
    ZephRNative::Instance().vchatWithdrawal(
        request,
        VchatWithdrawalCallBack([](const WithdrawSuccessInfo&) { GetGameDataControl::Instance().UpdatePlayerData(); },
                                [](const std::string& code, const std::string&) {
                                    Log::Warning("The gold withdrawal was refused: {0}", code);
                                }));
}

// The amount is the yuan value Init last stored, while the total is read from the player record at
// the time of the call.
void GoldPanelScreen::PushTrack(int stage) {
    TaAPIHelper::Track(SdkEventConst::START_WITHDRAWING, {{SdkUserConst::SCENE_ID, "golden_redeem"},
                                                          {SdkUserConst::WITHDRAWAL_METHOD, "wechat"},
                                                          {SdkUserConst::AMOUNT, mCtrl->nMoneny},
                                                          {SdkUserConst::TOTAL, Player().gloden},
                                                          {SdkUserConst::PLATFORM_ID, 0},
                                                          {SdkUserConst::STATU, stage}});
}

void GoldPanelScreen::OnClose() {
    TaAPIHelper::Track(SdkEventConst::GOLDEN_REDEEM_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}
