/*
 * Keeps the three feature entries in step with the backend and runs the daily red packet's claim.
 * Replies arrive through typed listeners, which store the state and repaint the widgets; each
 * start of a game decides again which entries show. A tap on the packet goes through OnDayRewad,
 * ShowAd, Receive and ShowAdCallBack, with a detour to fetch the daily state when it is not known
 * yet. The listeners added on load are taken off again in OnClose.
 */
#include "game/screens/features/UIFurnctionsModuleScreen.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/core/EventManager.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/DayBoxGuideData.h"
#include "game/core/backend/DayRedStageData.h"
#include "game/core/backend/DayTaskData.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/LevelRewadData.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/backend/PassGate.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/tools/UITools.h"

#include <algorithm>

REGISTER_COMPONENT(UIFurnctionsModuleCtrl);
REGISTER_SCREEN(UIFurnctionsModuleScreen);

namespace {

constexpr int dailyRedAd = 107;

} // namespace

void UIFurnctionsModuleScreen::OnLoadSuccessed() {
    m_Ctrl = View<UIFurnctionsModuleCtrl>();
    // Comes after m_Ctrl is set, because the handlers registered here write to its widgets.
    UpdateFunctionStage();
    m_Ctrl->btn_DayRewad->onClick.AddListener({this, &UIFurnctionsModuleScreen::OnDayRewad});
    m_Ctrl->btn_DayBox->onClick.AddListener({this, &UIFurnctionsModuleScreen::OnDayBox});
    m_Ctrl->btn_Level->onClick.AddListener({this, &UIFurnctionsModuleScreen::OnLevel});
    glowTimer = Scheduler::Get(m_Ctrl, -1, 0.5f, {this, &UIFurnctionsModuleScreen::Update});
    glowTimer->StartScheduler();
    UpdateEntries();
}

// Each typed listener added here needs its counterpart in OnClose, with the same type and method.
void UIFurnctionsModuleScreen::UpdateFunctionStage() {
    EventManager::RegSprotoEvent<LevelRewadData>({this, &UIFurnctionsModuleScreen::OnLevelRewad});
    EventManager::RegSprotoEvent<DayBoxGuideData>({this, &UIFurnctionsModuleScreen::OnDayBoxGuide});
    EventManager::RegSprotoEvent<DayRedStageData>({this, &UIFurnctionsModuleScreen::OnDayRedStage});
    EventManager::RegSprotoEvent<DayTaskData>({this, &UIFurnctionsModuleScreen::OnDayTask});
    // The module opens before the first player record has arrived, so the entries follow each refresh.
    RegisterFEvent(Game::EventManager::OnStartGame.Register({this, &UIFurnctionsModuleScreen::UpdateEntries}));
}

void UIFurnctionsModuleScreen::OnClose() {
    EventManager::UnRegSprotoEvent<LevelRewadData>({this, &UIFurnctionsModuleScreen::OnLevelRewad});
    EventManager::UnRegSprotoEvent<DayBoxGuideData>({this, &UIFurnctionsModuleScreen::OnDayBoxGuide});
    EventManager::UnRegSprotoEvent<DayRedStageData>({this, &UIFurnctionsModuleScreen::OnDayRedStage});
    EventManager::UnRegSprotoEvent<DayTaskData>({this, &UIFurnctionsModuleScreen::OnDayTask});
    // The timer exists only once loading has finished, so a close before that finds it null.
    if (glowTimer)
        glowTimer->StopScheduler();
}

void UIFurnctionsModuleScreen::UpdateEntries() {
    const FunctionOpenControl& control = FunctionOpenControl::Instance();
    m_Ctrl->btn_Level->Object().SetActive(control.GetLevelRewardStage());
    m_Ctrl->obj_DayRed->SetActive(control.GetDayRedStage());
    m_Ctrl->btn_DayBox->Object().SetActive(control.GetDayBoxStage());
}

void UIFurnctionsModuleScreen::UpdateLevelStage(int nLevelRewad) {
    m_Ctrl->Txt_LevelTips->text = "最高" + std::to_string(nLevelRewad) + "元";
}

void UIFurnctionsModuleScreen::UpdateBoxStage(bool Stage) {
    m_Ctrl->Txt_BoxStage->text = "可领取";
    m_Ctrl->obj_BoxStage->SetActive(Stage);
}

// The parameters hide the fields of the same names, so the last line needs `this->`; without it
// the count would be assigned to itself and a tap would go by the old one. A count of 3 paints
// "3/10"; 0 also shows the rest tip.
void UIFurnctionsModuleScreen::UpdateDayInfo(int remain_times, double reward) {
    m_Ctrl->Txt_DayCount->text = std::to_string(remain_times) + "/10";
    m_Ctrl->Txt_DayRewad->text = ToText(reward) + "<size= 14>元</size>";
    m_Ctrl->Slider->SetValueWithoutNotify(static_cast<float>(remain_times));
    m_Ctrl->obj_RestTip->SetActive(remain_times == 0);
    this->remain_times = remain_times;
}

// Takes the first row, in the reply's order, whose status is not 2 and whose amount is not 0; no
// maximum is computed. Rows of status and amount (2, 5), (1, 0), (1, 8) give 8. With no such row
// the caption shows 0.
void UIFurnctionsModuleScreen::OnLevelRewad(const LevelRewadData& data) {
    const auto& items = data.data.list;
    const auto open = std::ranges::find_if(
        items, [](const LevelRewadData::LevelRewaditem& item) { return item.status != 2 && item.money_counts != 0; });
    UpdateLevelStage(open == items.end() ? 0 : open->money_counts);
}

void UIFurnctionsModuleScreen::OnDayBoxGuide(const DayBoxGuideData& data) {
    GameDataManager::Instance().functionStage.bGuideDayBox = data.data.if_first == 0;
    // One opening of either kind of chest is enough to show the mark.
    UpdateBoxStage(data.data.common_times > 0 || data.data.advanced_times > 0);
}

void UIFurnctionsModuleScreen::OnDayTask(const DayTaskData& data) {
    // A refused reply leaves the hub's mark as it was, instead of clearing it.
    if (data.status != 200)
        return;
    const bool claimable = std::ranges::any_of(
        data.data.tasks, [](const DayTaskData::DayTaskItem& task) { return task.recieve_status == 1; });
    // The hub may not be open, in which case the result is dropped.
    if (const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>())
        hub->UpdateTaskStage(claimable);
}

// A refused state says nothing of the packets left, so it leaves the entry as it was.
void UIFurnctionsModuleScreen::OnDayRedStage(const DayRedStageData& data) {
    if (data.status != 200) {
        Log::Warning("The daily red packet's state was refused with status {0}", data.status);
        return;
    }
    // Set only past the status check, so after a refused first reply the next tap still asks for
    // the state.
    isDayInfoKnown = true;
    reward = data.data.reward;
    // With no packets left the caption shows a balance of 0, whatever amount the reply carries.
    if (data.data.remain_times == 0)
        UpdateDayInfo(0, 0);
    else
        UpdateDayInfo(data.data.remain_times, data.data.reward);
}

void UIFurnctionsModuleScreen::Update() {
    m_Ctrl->LevelLightBg->transform.Rotate(Vec3(0, 0, 0.2f));
    m_Ctrl->DayBoxLightBg->transform.Rotate(Vec3(0, 0, 0.2f));
}

// Before the daily state has arrived the count is not known: the tap asks for it and goes on once it is there,
// rather than calling the packets used up.
void UIFurnctionsModuleScreen::OnDayRewad() {
    if (!isDayInfoKnown) {
        AskDayInfoThenClaim();
        return;
    }
    // The count is the backend's by now, so 0 really means used up.
    if (remain_times <= 0) {
        UITools::OpenUIFlapScreen("今日次数已用完");
        return;
    }
    ShowAd();
}

// A second tap while the state is on its way asks nothing more; a failed request lets the next tap ask again.
void UIFurnctionsModuleScreen::AskDayInfoThenClaim() {
    if (isDayInfoAsked)
        return;
    isDayInfoAsked = true;
    Log::Info("The daily red packet's state has not arrived; it is asked for before the claim");
    // The reply is handled only while the screen lives, since it repaints widgets and may start an
    // ad. Compare the claim in Receive, which must outlive a close.
    NetTool::GetAsync<DayRedStageData>(NetToolConst::GET_DAYREDSTAGE, Weak([this](const DayRedStageData& state) {
                                           // Cleared before anything else, for a refused state
                                           // too, so that a later tap can ask again.
                                           isDayInfoAsked = false;
                                           OnDayRedStage(state);
                                           // Without this check a refused state would send
                                           // OnDayRewad straight back to asking, and the two would
                                           // repeat for as long as the backend refuses.
                                           if (isDayInfoKnown)
                                               OnDayRewad();
                                       }),
                                       Weak([this](const std::string&) { isDayInfoAsked = false; }));
}

void UIFurnctionsModuleScreen::ShowAd() {
    TaAPIHelper::Track(SdkEventConst::DAILY_REPACK_CLICK,
                       {{"redpack_reward", GameDataManager::Instance().Userdata.reward},
                        {"reward_counts", static_cast<int32_t>(remain_times)}});
    // The claim hangs on the ad's completion callback, so nothing is posted at the tap itself. The
    // strong callback keeps the screen for Receive even if it closes during the ad.
    AdPlayManger::Instance().LoadAndShow(dailyRedAd, Strong([this] { Receive(); }));
}

// The ad has been watched to its end: the claim's reply is handled even when the module has closed meanwhile.
void UIFurnctionsModuleScreen::Receive() {
    PassGate gate;
    gate.st = EncryptionData().ToString();
    Action<const DayRedData&> onReply = Strong([this](const DayRedData& reply) {
        // A granted reply is also known to hold data, which the dereference below relies on.
        if (!reply.IsGranted()) {
            Log::Warning("The daily red packet's claim was refused with status {0}", reply.status);
            return;
        }
        ShowAdCallBack(reply.data->reward, reply);
    });
    NetTool::PostAsync<PassGate, DayRedData>(NetToolConst::GET_DAYRED, gate, onReply, nullptr);
}

void UIFurnctionsModuleScreen::ShowAdCallBack(const std::string& rewardText, const DayRedData& reply) {
    TaAPIHelper::Track(SdkEventConst::DAILY_REPACK_REWARD,
                       {{"redpack_reward", rewardText}, {"reward_counts", static_cast<int32_t>(remain_times)}});
    // The player record must still hold the balance from before the claim, so the refresh comes
    // last. With 10.2 in the record and "10.5" in the reply, the pop-up shows 0.3; with a record
    // already refreshed it would show 0.
    const std::optional<float> gain = reply.Gain(GameDataManager::Instance().Userdata.reward);
    // A balance that cannot be read ends the handling here, with neither pop-up nor refresh.
    if (!gain)
        return;
    RedBagGoldAni::LoadGetTipPanel(2, *gain, 0);
    GetGameDataControl::Instance().UpdatePlayerData();
}

void UIFurnctionsModuleScreen::OnDayBox() {
    GameUIManager::Instance().OpenCSUI("DailyTreasureChestPanelScreen");
}

void UIFurnctionsModuleScreen::OnLevel() {
    GameUIManager::Instance().OpenCSUI("RewardLevelsPanel");
}
