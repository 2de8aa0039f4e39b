/*
 * Runs the login and the refresh of the player's data as a chain of backend requests, in which a
 * reply's handler sends the next request. The login leads to the player record, then to the
 * auto-withdrawal or lucky-draw state, the surprise packet if its gate is open, the withdraw list
 * and the level-pass table. The handlers share their results through GameDataManager, where later
 * steps read the flags that earlier ones set. A reply without data in OnAutoDraw, OnLevelLottery
 * or OnWithDrawList ends the chain before OnStartGame is broadcast.
 */
#include "game/core/backend/GetGameDataControl.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdData.h"
#include "game/bridge/EcpmData.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/TouristLoginJsonData.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LuckGiftConfigData.h"
#include "game/core/backend/AutoData.h"
#include "game/core/backend/BulletRoot.h"
#include "game/core/backend/DayBoxGuideData.h"
#include "game/core/backend/DayRedStageData.h"
#include "game/core/backend/DayTaskData.h"
#include "game/core/backend/LevelRewadData.h"
#include "game/core/backend/LuckyLotteryData.h"
#include "game/core/backend/LuckyRedData.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NullData.h"
#include "game/core/backend/ScoreData.h"
#include "game/core/backend/UserData.h"
#include "game/core/backend/WithDrawData.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/hub/MainPanelScreen.h"

namespace {

std::string ProductId() {
    return SdkMain::Instance().sdkConfig.product_id;
}

/// The hub's score texts, when the hub is open.
void RefreshHubScore() {
    if (const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>())
        hub->UpdateScore();
}

} // namespace

void GetGameDataControl::Init() {
    SingletonTemplate::Init();
    SetHttpHeader();
}

void GetGameDataControl::ShowConfigError() {
    GameManager::Instance().ShowBreakOffPanel(configErrorText);
}

void GetGameDataControl::SetHttpHeader() {
    NetTool::SetHttpHeader();
}

// Builds the login request from the SDK cache, so the SDK data and the openid record have to be
// stored there before this runs.
void GetGameDataControl::InitData() {
    const SdkLocalCacal& cache = SdkLocalCacal::Instance();
    const SdkDataSet sdk = cache.GetSdkData();
    const auto openid = cache.GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData);
    LoginResponse request;
    request.uid = sdk.id;
    request.product_id = ProductId();
    request.openid = openid.openid;
    request.oaid = openid.oaid;
    request.nickname = sdk.nickname;
    request.headimgurl = sdk.headimgurl;
    Log::Info("登录请求");
    // The reply's content is not read in this callback; its arrival is the signal to fetch the
    // full player record.
    NetTool::PostAsync<LoginResponse, PlayerGameData>(
        NetToolConst::LOGIN, request,
        Action<const PlayerGameData&>([](const PlayerGameData&) { Instance().UpdatePlayerData(); }), nullptr);
    // Sent right after the login request without waiting for its reply; -1 means that the caller
    // has no value of its own.
    UpdateEcpm(nullptr, -1);
}

// Picks the value to upload: the cached one wins, then the argument, and 0 when both are -1. With
// 12 passed and 30 cached, 30 is sent. The callback runs when the reply arrives, not when the
// request is sent.
void GetGameDataControl::UpdateEcpm(Action<> cb, double ecpm) {
    double value = ecpm == -1 ? 0 : ecpm;
    const double cached = SdkLocalCacal::Instance().GetSdkData().ecpm;
    if (cached != -1)
        value = cached;
    NetTool::PostAsync<EcpmData, EcpmData>(NetToolConst::ECPM_UPDATA, EcpmData(value),
                                           Action<const EcpmData&>([cb, value](const EcpmData&) {
                                               Log::Info("ecpm上传后端:{0}", value);
                                               cb();
                                           }),
                                           nullptr);
}

LoginResponse GetGameDataControl::GetRequestInfo() const {
    LoginResponse request;
    request.uid = SdkLocalCacal::Instance().GetSdkData().id;
    request.product_id = ProductId();
    return request;
}

void GetGameDataControl::AddScoreData(int nScore) {
    ScoreData request;
    request.st = EncryptionData().ToString();
    request.source = nScore;
    // The score counts locally at once, while the hub's texts are refreshed only when the reply
    // arrives.
    GameDataManager::Instance().Userdata.current_source += nScore;
    NetTool::PostAsync<ScoreData, NullData>(NetToolConst::UPDATE_SCORE, request,
                                            Action<const NullData&>([](const NullData&) { RefreshHubScore(); }),
                                            nullptr);
}

// Gives a partial record: apart from the stage number and `acc_source`, the fields keep their
// defaults.
PlayerGameData GetGameDataControl::GetGameData() const {
    const PlayerGameData& current = GameDataManager::Instance().Userdata;
    PlayerGameData data;
    data.stage_num = current.stage_num;
    data.acc_source = current.current_source;
    return data;
}

void GetGameDataControl::GetBulletData() {
    NetTool::GetAsync<BulletRoot>(NetToolConst::GET_BULLET, Action<const BulletRoot&>([](const BulletRoot& reply) {
                                      Game::EventManager::PlayBullet.BroadcastMessage(reply);
                                  }),
                                  nullptr);
}

// Entry point of the refresh chain; it can be called again after login to reload everything that
// follows from the player record.
void GetGameDataControl::UpdatePlayerData() {
    NetTool::PostAsync<LoginResponse, UserData>(NetToolConst::GET_USERDATA, GetRequestInfo(),
                                                {this, &GetGameDataControl::OnStages}, nullptr);
}

// Runs before the typed listener replaces the player record, so the feature gates still see the previous one.
void GetGameDataControl::OnStages(const UserData& /*reply*/) {
    UpdateFurnctioStage();
    // Carries the chain on; the feature requests sent just before are not waited for.
    GetLevelValue();
}

// Each gate is tested on its own, so a closed feature costs no request and does not hold back the
// others. No callback is passed here, and the chain does not depend on these replies.
void GetGameDataControl::UpdateFurnctioStage() {
    const FunctionOpenControl& features = FunctionOpenControl::Instance();
    if (features.GetLevelRewardStage())
        NetTool::GetAsync<LevelRewadData>(NetToolConst::GET_LEVELREWAD, nullptr, nullptr);
    if (features.GetDayRedStage())
        NetTool::GetAsync<DayRedStageData>(NetToolConst::GET_DAYREDSTAGE, nullptr, nullptr);
    if (features.GetDayBoxStage())
        NetTool::GetAsync<DayBoxGuideData>(NetToolConst::GETDAYBOXDATA, nullptr, nullptr);
    if (features.GetDayTaskStage())
        NetTool::GetAsync<DayTaskData>(NetToolConst::GET_TASKINFO, nullptr, nullptr);
}

// Asks for exactly one of two states, depending on the auto-draw gate. Both handlers meet again in
// CheckOpenSurprised.
void GetGameDataControl::GetLevelValue() {
    if (FunctionOpenControl::Instance().GetAutoDrawStage())
        NetTool::PostAsync<LoginResponse, AutoData>(NetToolConst::AUTODRAW, GetRequestInfo(),
                                                    {this, &GetGameDataControl::OnAutoDraw}, nullptr);
    else
        NetTool::PostAsync<LoginResponse, LuckyLotteryData>(NetToolConst::LUCK_DRAW, GetRequestInfo(),
                                                            {this, &GetGameDataControl::OnLevelLottery}, nullptr);
}

// Runs before the typed listener sets `bAutoDraw`, so it reads the value of the previous reply.
void GetGameDataControl::OnAutoDraw(const AutoData& reply) {
    if (!reply.data) {
        Log::Warning("The auto-withdrawal reply has no data; the refresh stops");
        return;
    }
    FunctionStage& stage = GameDataManager::Instance().functionStage;
    // While the flag is false, neither the stored level nor the countdown is touched, but the
    // chain still goes on.
    if (stage.bAutoDraw) {
        SdkLocalCacal& cache = SdkLocalCacal::Instance();
        auto record = cache.GetAnyData<AdData>(ADHandler::ADTAB);
        // Tells a repeated level from a new one. If the record holds 8 and the reply says 12, 12
        // is stored with `nAutoOpenStage` 0; the next reply with 12 finds a match and sets it to
        // 1.
        if (record.Stage_Num == reply.data->redreem_level) {
            record.nAutoOpenStage = 1;
        } else {
            record.Stage_Num = reply.data->redreem_level;
            record.nAutoOpenStage = 0;
        }
        cache.SetAnyData(ADHandler::ADTAB, record);
        WithdrawControl::Instance().SetTimerTime(static_cast<float>(reply.data->limit_time), nullptr, nullptr);
    }
    // Auto-withdrawal and lottery exclude each other in this branch; OnLevelPass tests this flag
    // before it sets `bSurprised`.
    stage.bLotteryDraw = false;
    CheckOpenSurprised();
}

void GetGameDataControl::OnLevelLottery(const LuckyLotteryData& reply) {
    if (!reply.data) {
        Log::Warning("The lucky-draw reply has no data; the refresh stops");
        return;
    }
    FunctionStage& stage = GameDataManager::Instance().functionStage;
    // Clears a value left by an earlier refresh; otherwise AutoWithdraw could skip its lucky-draw
    // request and the guided withdrawal would stay blocked.
    stage.bAutoDraw = false;
    stage.bLotteryDraw = reply.data->state;
    Log::Info("-------------------------------{0}", reply.data->state ? "True" : "False");
    CheckOpenSurprised();
}

// The surprise packet is an optional detour: both branches end in AutoWithdraw, one directly and
// one after the packet's reply.
void GetGameDataControl::CheckOpenSurprised() {
    if (FunctionOpenControl::Instance().GetSurprisedOpenStage())
        GetSurprisedData();
    else
        AutoWithdraw();
}

void GetGameDataControl::GetSurprisedData() {
    NetTool::GetAsync<LuckyRedData>(NetToolConst::LUCK_PACKET, {this, &GetGameDataControl::OnSurprisedData}, nullptr);
}

// The reply is used only as the signal to go on, which keeps the later steps behind the packet
// request.
void GetGameDataControl::OnSurprisedData(const LuckyRedData& /*reply*/) {
    AutoWithdraw();
}

void GetGameDataControl::AutoWithdraw() {
    // Both the gate and the flag must hold; in that case OnAutoDraw handles the countdown and no
    // lucky-draw request is sent.
    if (FunctionOpenControl::Instance().GetAutoDrawStage() && GameDataManager::Instance().functionStage.bAutoDraw) {
        Log::Info("bAutoDraw");
    } else {
        NetTool::PostAsync<LoginResponse, LuckyLotteryData>(
            NetToolConst::LUCK_DRAW, GetRequestInfo(),
            Action<const LuckyLotteryData&>([](const LuckyLotteryData& reply) {
                // A reply without data or with a false state leaves the countdown as it is;
                // otherwise `date` is passed on as the remaining seconds.
                if (reply.data && reply.data->state)
                    WithdrawControl::Instance().SetTimerTime(static_cast<float>(reply.data->date), nullptr, nullptr);
            }),
            nullptr);
    }
    // Runs in both cases and does not wait for the lucky-draw reply, so the countdown may be set
    // after the withdraw list has been requested.
    GetNextWithDrawData();
}

void GetGameDataControl::GetNextWithDrawData() {
    NetTool::GetAsync<WithDrawData>(NetToolConst::WITHDRAW_LIST, {this, &GetGameDataControl::OnWithDrawList}, nullptr);
}

void GetGameDataControl::OnWithDrawList(const WithDrawData& reply) {
    if (!reply.data) {
        Log::Warning("The withdraw list has no data; the refresh stops");
        return;
    }
    if (reply.status == 200) {
        // Both calls below rely on a list with at least one tier; skipping them leaves the
        // previous hint in place.
        if (reply.data->list.empty()) {
            Log::Warning("The withdraw list holds no tier; the withdrawal hint keeps its value");
        } else {
            GetGuideWithdrawInfo(reply);
            GameDataManager::Instance().withdrawInfo.NextDraw_Tips = GetDrawTips(reply);
        }
    }
    // Reached also when the status is not 200 or the list is empty, so these cases do not keep the
    // game from starting. Only missing data does.
    GetLevelPassInfo();
    Game::EventManager::OnStartGame.BroadcastMessage();
}

void GetGameDataControl::GetLevelPassInfo() {
    GetConfigInfo<LuckGiftConfigData>("LuckGiftConfig", {this, &GetGameDataControl::OnLevelPass}, nullptr);
}

// Looks for the lottery step that ends at the stage just passed and, if the lottery is open, marks
// the surprise as due.
void GetGameDataControl::OnLevelPass(const LuckGiftConfigData& table) {
    GameDataManager& data = GameDataManager::Instance();
    // `stage_num` is the stage being played, so the one passed is one less: at stage 5, a row with
    // the range 1 to 4 matches.
    const int passed = data.Userdata.stage_num - 1;
    for (const LuckGiftConfigData::LuckGiftConfigItem& row : table.data.LuckGiftConfig) {
        // The second value is read below, and indexing a shorter vector would be undefined
        // behaviour; the remaining rows are still checked.
        if (row.level_area.size() < 2) {
            Log::Warning("The level-pass lottery step {0} has fewer than two stage values; it is skipped", row.draw_id);
            continue;
        }
        if (row.level_area[1] != passed)
            continue;
        TaAPIHelper::Track(SdkEventConst::LEVEL_REDEEM, SdkProperties{{SdkUserConst::REDEEM_ID, JavaValue(passed)}});
        // The guided withdrawal must lie behind the player: with `GuideLevel` 4 the surprise can
        // come from stage 5 on, not at stage 4.
        if (data.Userdata.GuideLevel < data.Userdata.stage_num && data.functionStage.bLotteryDraw)
            data.functionStage.bSurprised = true;
    }
}

void GetGameDataControl::GetGuideWithdrawInfo(const WithDrawData& root) {
    GameDataManager& data = GameDataManager::Instance();
    PlayerGameData& user = data.Userdata;
    FunctionStage& stage = data.functionStage;
    // Read only a reply whose list holds a tier: the first tier is the guided one.
    const std::optional<WithDrawData::WithdrawList>& reply = root.data;
    if (!reply || reply->list.empty())
        return;
    const WithDrawData::WithdrawList& list = *reply;
    const WithDrawItem& first = list.list.front();
    // The tips last one stage longer than the guide target: with `level_complete` 4 they show up
    // to stage 5, while the target fields below are set only up to stage 4.
    stage.bGuideTips = first.is_noob == 1 && user.stage_num <= first.level_complete + 1;
    if (first.is_noob == 0)
        return;
    if (first.is_noob == 1 && user.stage_num <= first.level_complete) {
        user.NextStage_num = first.level_complete;
        user.GuideLevel = first.level_complete;
    }
    // A tier with no withdrawal left has been paid: after a restart the guided withdrawal is not offered again.
    const bool isDue = first.remain_times > 0 && user.reward >= first.reward &&
                       list.acc_stage_num >= first.level_complete &&
                       list.ads_click_times >= first.reward_video_counts &&
                       (list.user_login_logs >= first.login_days || list.daily_stage_num >= first.redeem_level_pass) &&
                       user.level >= first.user_level && !stage.bAutoDraw;
    // Every condition has to hold, except that login days and daily stages are alternatives,
    // whereas GetDrawTips checks both in turn. A running auto-withdrawal blocks the guided one.
    if (!isDue)
        return;
    stage.bGuideDraw = true;
    // The tier's id and amount are stored along with the flag, so whoever acts on `bGuideDraw`
    // finds the matching withdrawal.
    data.userWithdrawData.nGuideDrawId = first.money_id;
    data.userWithdrawData.nDrawMoneny = static_cast<float>(first.reward);
}

namespace {

/// The hint's line: what to do, and the missing amount in the highlight colour.
std::string TipLine(std::string_view before, const std::string& number, std::string_view after) {
    // The closing tag follows the suffix, so the unit is highlighted together with the number.
    return Format("{0}<color=\"#F92E2C\">{1}{2}</color>", before, number, after);
}

} // namespace

// Finds the first unmet condition of the first tier with withdrawals left, and returns a hint with
// the missing amount. It also fills `withdrawInfo` with the progress towards that condition. The
// reply must hold data, since it is dereferenced unchecked; OnWithDrawList tests this first.
std::string GetGameDataControl::GetDrawTips(const WithDrawData& root) {
    GameDataManager& data = GameDataManager::Instance();
    const PlayerGameData& user = data.Userdata;
    WithdrawTipsInfo& info = data.withdrawInfo;
    const WithDrawData::WithdrawList& list = *root.data;
    WithDrawItem p;
    for (const WithDrawItem& tier : list.list) {
        if (tier.remain_times > 0) {
            p = tier;
            break;
        }
    }
    // Both flags are reset first because the early returns below set only what applies to their
    // own condition.
    info.bDraw = false;
    info.bStage = false;
    info.drawReward = p.reward;
    const auto progress = [&info](auto have, auto need) {
        // Converting both sides before dividing keeps the fraction for integers: 7 of 10 stages
        // gives 0.7, not 0.
        info.WithdrawValue = static_cast<float>(have) / static_cast<float>(need);
    };
    // Money comes before the other conditions: with 12.5 of 50 yuan the progress is 0.25 and the
    // hint names the missing 37.5.
    if (user.reward < p.reward) {
        progress(user.reward, p.reward);
        return TipLine("再赚", ToText(static_cast<float>(p.reward - user.reward)), "元");
    }
    const struct {
        int have, need;
        std::string_view before, after;
        bool isVideo;
    } rows[] = {
        {list.acc_stage_num, p.level_complete, "再过", "关", false},
        {list.ads_click_times, p.reward_video_counts, "再看", "个视频", true},
        {list.user_login_logs, p.login_days, "再登录", "天", false},
        {list.daily_stage_num, p.redeem_level_pass, "今天再过", "关", false},
        {user.level, p.user_level, "等级满足", "级", false},
    };
    // The row order is the priority of the hints. With 7 of 10 stages and too few videos, the hint
    // asks for 3 more stages, and the videos are named only once the stages are done.
    for (const auto& row : rows) {
        if (row.have < row.need) {
            progress(row.have, row.need);
            // True only when the missing condition is watching videos, despite the field's name.
            info.bStage = row.isVideo;
            return TipLine(row.before, std::to_string(row.need - row.have), row.after);
        }
    }
    // No condition is left open: the withdrawal is available, the progress is full and the hint is
    // empty.
    info.bDraw = true;
    info.WithdrawValue = 1;
    return "";
}
