/*
 * Runs the level reward page: opening it requests the data, and the reply fills the header, wires
 * the withdraw button and builds the rows. Later requests go through RefreshData, which updates
 * the existing cells instead of building new ones. Withdrawing reads balance, limit and withdraw
 * id from the shared screenData at the moment of use, and passes through an ad and then the
 * withdrawal call before the result screen opens.
 */
#include "game/screens/levelreward/RewardLevelsPanel.h"

#include "engine/base/Format.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/withdraw/WithDrawScedPanelScreen.h"
#include "game/screens/withdraw/WithdrawScedParam.h"

#include <algorithm>

REGISTER_COMPONENT(RewardLevelsPanelCtrl);
REGISTER_SCREEN(RewardLevelsPanel);

namespace {

constexpr float rowHeight = 147;

} // namespace

// The keys are the ones the methods look up: 0 to 2 in RefreshPage, 3 in WithDrawBtnCB. The map's
// operator[] would turn a missing key into an empty format.
RewardLevelsPanel::RewardLevelsPanel(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("RewardLevelsPanel", std::move(param)), documentConfig{{0, "当前等级:{0}级"},
                                                                        {1, "￥{0}"},
                                                                        {2, "满{0}元直接全部提现至微信"},
                                                                        {3, "用户余额不满{0}元"}} {}

void RewardLevelsPanel::OnInit() {
    mCtrl = View<RewardLevelsPanelCtrl>();
    RegisterScreenClose(mCtrl->exitBtn);
    RequireData();
    TaAPIHelper::Track(SdkEventConst::LEVEL_TASK_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}

// Compares with this because the page may have been closed, or opened again as another instance,
// by the time a callback asks.
bool RewardLevelsPanel::IsOpen() const {
    return GameUIManager::Instance().GetUI<RewardLevelsPanel>().get() == this && mCtrl;
}

// Meant for the first load only: CreatCell adds cells without removing earlier ones, so a second
// call would repeat the rows.
void RewardLevelsPanel::RequireData() {
    questNetData_RewardLevelsPanel.Requset(Weak([this](const QuestNetData_RewardLevelsPanel::LocalNetData& data) {
        RefreshPage(data.curMoney, data.maxMoney, data.user_level);
        BtnFuncAddListener();
        CreatCell(data.itemList, data.stage_num);
    }));
}

void RewardLevelsPanel::RefreshPage(int curMoney, int maxMoney, int curlevel) {
    mCtrl->curLevel->text = Format(documentConfig[0], curlevel);
    mCtrl->curMoney->text = Format(documentConfig[1], curMoney);
    mCtrl->maxMoney->text = Format(documentConfig[2], maxMoney);
}

void RewardLevelsPanel::BtnFuncAddListener() {
    mCtrl->fullWithdrawBtn->onClick.RemoveListener({this, &RewardLevelsPanel::WithDrawBtnCB});
    mCtrl->fullWithdrawBtn->onClick.AddListener({this, &RewardLevelsPanel::WithDrawBtnCB});
}

void RewardLevelsPanel::CreatCell(std::vector<LevelRewadData::LevelRewaditem> itemList, int stage_num) {
    // Erasing first leaves the positions without gaps: statuses 2, 0, 1 give two rows at 0 and 1,
    // and the three rows that are always unlocked are counted among the unclaimed ones. The list
    // is a copy, so the caller's data keeps its claimed rows.
    std::erase_if(itemList, [](const auto& row) { return row.status == 2; });
    for (int k = 0; k < static_cast<int>(itemList.size()); ++k) {
        const LevelRewadData::LevelRewaditem& row = itemList[k];
        const Ref<LevelRewadItem> cell = Instantiate(mCtrl->levelRewadItem, mCtrl->parent);
        cell->Object().SetActive(true);
        // The key is the row's position, which RefreshRows hands back to Init.
        levelREwarditemList[k] = cell;
        cell->Init(row.status, static_cast<float>(row.money_counts), row.reward_stage, row.reward_level, stage_num,
                   row.level_task_id, row.is_unlock, k);
    }
    Transform& content = mCtrl->parent->transform;
    // Only the height changes: 4 rows give 588, an empty list 0.
    content.SetSizeDelta({content.SizeDelta().x, rowHeight * static_cast<float>(itemList.size())});
}

void RewardLevelsPanel::ShowFlyAni() {
    // Without a target the flight is skipped, but the data is still requested.
    if (mCtrl->flyRedPoint.size() > 1 && mCtrl->flyRedPoint[1])
        UITools::OpenUIAnimation(std::nullopt, CurretType::Red, mCtrl->flyRedPoint[1]->transform.Position());
    RefreshData();
}

void RewardLevelsPanel::RefreshData() {
    questNetData_RewardLevelsPanel.Requset(
        Weak([this](const QuestNetData_RewardLevelsPanel::LocalNetData& data) { RefreshRows(data); }));
}

// The first build left the claimed rows out, so a row of the new list finds its cell by its task id, not by its
// place.
void RewardLevelsPanel::RefreshRows(const QuestNetData_RewardLevelsPanel::LocalNetData& data) {
    RefreshPage(data.curMoney, data.maxMoney, data.user_level);
    for (const auto& [k, cell] : levelREwarditemList) {
        if (!cell)
            continue;
        const auto row = std::ranges::find(data.itemList, cell->id, &LevelRewadData::LevelRewaditem::level_task_id);
        // A task claimed since the build keeps its row and now shows as claimed. A cell whose task
        // is absent from the reply stays as it was, and a task without a cell gets none here.
        if (row != data.itemList.end())
            cell->Init(row->status, static_cast<float>(row->money_counts), row->reward_stage, row->reward_level,
                       data.stage_num, row->level_task_id, row->is_unlock, k);
    }
}

void RewardLevelsPanel::WithDrawBtnCB() {
    const auto& data = questNetData_RewardLevelsPanel.screenData;
    // Reaching the limit exactly is enough. Below it the press is tracked as 0 and a notice names
    // the limit.
    if (data.curMoney >= data.maxMoney) {
        AdPlayManger::Instance().LoadAndShow(108, Strong([this] { WechatWithdrawal(); }));
        Log::Info("Full WithDraw");
        return;
    }
    PostBuryPoint_level_level_task_redeem(0);
    UITools::OpenUIFlapScreen(Format(documentConfig[3], data.maxMoney));
}

void RewardLevelsPanel::WechatWithdrawal() {
    const auto& data = questNetData_RewardLevelsPanel.screenData;
    WithdrawControl::Instance().wechatWithdrawa(
        data.withdraw_id, "read_packet", Strong([this] {
            const int money = questNetData_RewardLevelsPanel.screenData.curMoney;
            GameUIManager::Instance().OpenUI<WithDrawScedPanelScreen>(
                std::make_shared<WithdrawScedParam>(Format("{0}元", money), false));
            GetGameDataControl::Instance().UpdatePlayerData();
            PostBuryPoint_level_level_task_redeem(1);
            // The player may have left the page while the withdrawal ran, so it closes itself only
            // if it is still the one open.
            if (IsOpen())
                CloseSelf();
        }),
        false);
}

// `success` is 1 from the withdrawal's callback and 0 from a press below the limit.
void RewardLevelsPanel::PostBuryPoint_level_level_task_redeem(int success) {
    const int money = questNetData_RewardLevelsPanel.screenData.curMoney;
    Log::Info("全部提现：{0}", money);
    TaAPIHelper::Track(SdkEventConst::LEVEL_TASK_REDEEM, {{"is_success", success}, {"user_counts", money}});
}

void RewardLevelsPanel::OnClose() {
    ScreenBase::OnClose();
    // The follow-up lambda captures nothing, so it does not depend on the closed page.
    AdPlayManger::Instance().SetAdIsPlay("LevelRewadRedCount", 108, {},
                                         [] { AdPlayManger::Instance().LoadAndShow(304); });
}
