#include "game/screens/withdraw/WithDrawPanelScreen.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/core/PelmoEx.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/GameGlobeData.h"
#include "game/core/StringTools.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/withdraw/WithDrawRecordPanelScreen.h"

REGISTER_COMPONENT(WithDrawPanelCtrl);
REGISTER_SCREEN(WithDrawPanelScreen);

namespace {

// The two eCPM bands hold the same five tiers.
constexpr std::string_view tierTable = R"([
{"money_id":1,"ecpm_area":"0~49.99","placement_id":1,"money_count":0.3,"red_bag_count":0.3,"user_level":1,"login_days":1,"redeem_times":1,"level_complete":5},
{"money_id":2,"ecpm_area":"0~49.99","placement_id":2,"money_count":888,"red_bag_count":888,"user_level":30,"login_days":5,"redeem_times":1,"level_complete":0},
{"money_id":3,"ecpm_area":"0~49.99","placement_id":3,"money_count":1288,"red_bag_count":1288,"user_level":31,"login_days":10,"redeem_times":1,"level_complete":0},
{"money_id":4,"ecpm_area":"0~49.99","placement_id":4,"money_count":1688,"red_bag_count":1688,"user_level":32,"login_days":15,"redeem_times":1,"level_complete":0},
{"money_id":5,"ecpm_area":"0~49.99","placement_id":5,"money_count":1888,"red_bag_count":1888,"user_level":35,"login_days":30,"redeem_times":1,"level_complete":0},
{"money_id":7,"ecpm_area":"50~9999.99","placement_id":1,"money_count":0.3,"red_bag_count":0.3,"user_level":1,"login_days":1,"redeem_times":1,"level_complete":5},
{"money_id":8,"ecpm_area":"50~9999.99","placement_id":2,"money_count":888,"red_bag_count":888,"user_level":30,"login_days":5,"redeem_times":1,"level_complete":0},
{"money_id":9,"ecpm_area":"50~9999.99","placement_id":3,"money_count":1288,"red_bag_count":1288,"user_level":31,"login_days":10,"redeem_times":1,"level_complete":0},
{"money_id":10,"ecpm_area":"50~9999.99","placement_id":4,"money_count":1688,"red_bag_count":1688,"user_level":32,"login_days":15,"redeem_times":1,"level_complete":0},
{"money_id":11,"ecpm_area":"50~9999.99","placement_id":5,"money_count":1888,"red_bag_count":1888,"user_level":35,"login_days":30,"redeem_times":1,"level_complete":0}
])";

constexpr std::string_view stageColor = "e45006";

// A tier's amount is a float; widened through its shortest decimal text, 0.3 stays 0.3 and a balance of 0.30
// meets it, which a plain widening (0.30000001192...) would not.
double Widen(float amount) {
    return ParseDouble(ToText(amount)).value_or(static_cast<double>(amount));
}

} // namespace

WithDrawPanelScreen::WithDrawPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("WithDrawPanel", std::move(param)) {
    m_MoneyConfig.MoneyConfig = FromJson<std::vector<MoneyInfo>>(Json::Parse(tierTable));
    m_MoneyConfig.InitData();
}

void WithDrawPanelScreen::OnLoadSuccessed() {
    mCtrl = View<WithDrawPanelCtrl>();
    InitPanel(m_MoneyConfig);
}

void WithDrawPanelScreen::InitPanel(const CMoneyConfig& config) {
    PelmoEx::AddListener(mCtrl->btn_Close, Weak([this] { CloseSelf(); }));
    PelmoEx::AddListener(mCtrl->btn_Withdraw, {this, &WithDrawPanelScreen::WithdrawButtonClick});
    PelmoEx::AddListener(mCtrl->btn_Record, [] { GameUIManager::Instance().OpenUI<WithDrawRecordPanelScreen>(); });

    const double balance = GameGlobeData::Instance().currencyData._value;
    mCtrl->txt_CashAmount->text = StringTools::Size(ToFixed(balance, 2), 90) + "元";
    mCtrl->progressItem_times->Object().SetActive(false);
    ShowNextChance();

    for (const auto& [key, tier] : config.infoDic) {
        const Ref<WithdrawToggle> toggle = Instantiate(mCtrl->tog_WithdrawToggle, mCtrl->togglesParents);
        toggle->Object().SetActive(true);
        toggle->Init(tier.placement_id, Format("{0}元", tier.money_count),
                     {this, &WithDrawPanelScreen::OnToggleSelected});
    }
    canWithdraw = UpdateCondition(1);
}

void WithDrawPanelScreen::ShowNextChance() {
    const PlayerCurStage& stage = GameGlobeData::Instance().playerStage;
    const int left = stage.gameMaxStage_One - stage._value;
    const ProgressUIItem& item = *mCtrl->progressItem_level;
    item.txt_Tips->text =
        left <= 0 ? "当前已获取提现机会" : "距离下次提现机会，还差" + StringTools::Color(left, stageColor) + "关";
    item.sldr_Progress->SetValue(static_cast<float>(stage._value) / static_cast<float>(stage.gameMaxStage_One));
    item.btn_Job->onClick.AddListener(Weak([this] { CloseSelf(); }));
}

bool WithDrawPanelScreen::UpdateCondition(int key) {
    const MoneyInfo& tier = m_MoneyConfig[key];
    const GameGlobeData& data = GameGlobeData::Instance();
    const double balance = data.currencyData._value;
    const int passed = data.playerStage._value - 1;
    mCtrl->txt_WithdrawTipsTitle->text = Format("{0}元全部提现说明", tier.money_count);

    float progress = 0;
    if (balance < Widen(tier.red_bag_count)) {
        mCtrl->txt_WithdrawCondition->text =
            Format("(提现条件)：满足注意事项的要求，且余额满足{0}元，继续加油！", tier.red_bag_count);
        mCtrl->txt_Current->text = Format("(当前余额)：{0:f2}元", balance);
        progress = static_cast<float>(balance / Widen(tier.red_bag_count));
    } else if (passed < tier.level_complete) {
        mCtrl->txt_WithdrawCondition->text =
            Format("(提现条件)：满足注意事项的要求，且关卡数满足{0}关，继续加油！", tier.level_complete);
        mCtrl->txt_Current->text = Format("(当前已成功闯关)：{0}关", passed);
        progress = static_cast<float>(passed) / static_cast<float>(tier.level_complete);
    } else if (data.loginDays < tier.login_days) {
        mCtrl->txt_WithdrawCondition->text =
            Format("(提现条件)：满足注意事项的要求，且累计登录满足{0}天，继续加油！", tier.login_days);
        mCtrl->txt_Current->text = Format("(当前已累计登录)：{0}天", data.loginDays);
        progress = static_cast<float>(data.loginDays) / static_cast<float>(tier.login_days);
    } else if (data.userLevel < tier.user_level) {
        mCtrl->txt_WithdrawCondition->text =
            Format("(提现条件)：满足注意事项的要求，且用户等级满足{0}级，继续加油！", tier.user_level);
        mCtrl->txt_Current->text = Format("(当前等级)：{0}级", data.userLevel);
        progress = static_cast<float>(data.userLevel) / static_cast<float>(tier.user_level);
    } else {
        mCtrl->txt_WithdrawCondition->text =
            Format("满足注意事项的要求，且余额满足{0}元。已满足提现条件。", tier.red_bag_count);
        mCtrl->txt_Current->text = Format("(当前余额)：{0:f2}元", balance);
        mCtrl->sldr_WithdrawProgress->SetValue(1);
        mCtrl->txt_WithdrawProgress->text = Format("进度: {0:f2}%", 100.0);
        return true;
    }
    ShowProgress(progress);
    return false;
}

void WithDrawPanelScreen::ShowProgress(float progress) {
    mCtrl->sldr_WithdrawProgress->SetValue(progress);
    mCtrl->txt_WithdrawProgress->text = Format("进度: {0:f2}%", progress * 100);
}

void WithDrawPanelScreen::OnToggleSelected(int id) {
    Log::Info("Toggle选中，ID：{0}", id);
    nowSelectID = id;
    canWithdraw = UpdateCondition(id);
}

void WithDrawPanelScreen::WithdrawButtonClick() {
    if (canWithdraw) {
        Log::Info("此处可提现");
        return;
    }
    UITools::OpenUIFlapScreen("提现条件不满足");
}

void WithDrawPanelScreen::OnClose() {
    TaAPIHelper::Track(SdkEventConst::RED_PACK_REDEEM_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}
