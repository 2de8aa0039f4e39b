/*
 * Fills the shared records from two sources: built-in assets, read once in `Init`, and backend
 * replies, which arrive later through the framework's event hub. Each reply handler copies its
 * payload into the records that other code reads directly, and ignores a reply without one. The
 * lucky-draw filter combines both sides, matching a cached server table against the eCPM of the
 * product configuration.
 */
#include "game/core/GameDataManager.h"

#include "engine/assets/Assets.h"
#include "framework/core/EventManager.h"
#include "framework/core/Settings.h"
#include "game/bridge/AppInfoConfig.h"
#include "game/bridge/EcpmParser.h"
#include "game/core/backend/AutoData.h"
#include "game/core/backend/LuckyLotteryData.h"
#include "game/core/backend/LuckyRedData.h"
#include "game/core/backend/UserData.h"

void GameDataManager::Init() {
    SingletonTemplate::Init();
    configDic.clear();
    Userdata = {};
    functionStage = {};
    userWithdrawData = {};
    withdrawInfo = {};
    LoadProductConfig();
    userInfo.UserID = Settings::Instance().fallback_user_id;
    Log::Info("UID:{0}", userInfo.UserID);
    EventManager::RegSprotoEvent<UserData>({this, &GameDataManager::OnUserData});
    EventManager::RegSprotoEvent<AutoData>({this, &GameDataManager::OnAutoData});
    EventManager::RegSprotoEvent<LuckyLotteryData>({this, &GameDataManager::OnLuckyLotteryData});
    EventManager::RegSprotoEvent<LuckyRedData>({this, &GameDataManager::OnLuckyRedData});
}

void GameDataManager::LoadProductConfig() {
    if (const auto mirvo = Assets::Get().LoadBuiltIn<MirvoConfig>("MirvoConfig"))
        mirvoConfig = *mirvo;
    else
        Log::Error("The built-in asset MirvoConfig is missing; the product configuration keeps its defaults");
    // Must follow the copy of `MirvoConfig`, which replaces the whole struct and would overwrite
    // the version and release flag set here.
    if (const auto app = Assets::Get().LoadBuiltIn<AppInfoConfig>("AppInfoConfig")) {
        mirvoConfig.versions = app->app_version;
        mirvoConfig.bIsOfficial = app->isRealese;
    } else {
        Log::Error("The built-in asset AppInfoConfig is missing; the product configuration keeps its version");
    }
}

// A reply without "data" is a failed request: the record stays as it was.
void GameDataManager::OnUserData(const UserData& reply) {
    // Replaces the whole record, including the stage and reward fields that the other handlers
    // set, so the reply that arrives last decides them.
    if (reply.data)
        Userdata = *reply.data;
}

void GameDataManager::OnAutoData(const AutoData& reply) {
    if (!reply.data)
        return;
    userWithdrawData.nGuideDrawId = reply.data->id;
    userWithdrawData.nDrawMoneny = static_cast<float>(reply.data->amount);
    userWithdrawData.EcpmVlue = reply.data->ecpm_area;
    functionStage.bAutoDraw = reply.data->is_withdraw;
    // `OnLuckyLotteryData` writes this field too; the later of the two replies wins.
    Userdata.NextStage_num = reply.data->redreem_level;
}

void GameDataManager::OnLuckyLotteryData(const LuckyLotteryData& reply) {
    if (!reply.data)
        return;
    Userdata.NextStage_num = reply.data->next_stage;
    Userdata.award_stage_num = reply.data->award_stage_num;
    Userdata.NextLevel = reply.data->sure_luck_draw;
}

void GameDataManager::OnLuckyRedData(const LuckyRedData& reply) {
    if (!reply.data)
        return;
    Userdata.nSurprisedreward = reply.data->reward;
    functionStage.bLuckRed = reply.data->is_luck;
}

LuckGiftDrawConfig::LuckGiftDrawList GameDataManager::GetLuckyConfigForEcpm() const {
    LuckGiftDrawConfig::LuckGiftDrawList kept;
    // This lookup does not fetch, so until the table is cached the result is an empty list and the
    // log shows 0.
    const auto table = GetGameConfigData<LuckGiftDrawConfig>("LuckGiftDraw");
    const auto ecpm = static_cast<float>(mirvoConfig.ecpm);
    if (table) {
        // Kept rows stay in table order.
        for (const LuckGiftDrawConfig::LuckGiftDrawInfo& row : table->data.LuckGiftDraw)
            if (EcpmParser::Parse(row.ecpm_tag).IsMatch(ecpm))
                kept.LuckGiftDraw.push_back(row);
    }
    Log::Info("幸运转盘奖励数量{0}", kept.LuckGiftDraw.size());
    return kept;
}
