/*
 * Picks what the player sees at a level start, in a fixed order of priority: a due tutorial step,
 * then an owed withdrawal notice, then one follow-up pop-up. The rows to try come from
 * freshGuideConfig, while GetFunctionOpenStage judges their ids against the table cached in
 * GameDataManager, so a step starts only when both are filled. Completing a step writes its
 * preference flag and resets the stage in memory, which lets the next check move on.
 */
#include "game/screens/tutorial/GuideAndFunctionManger.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/bridge/AdData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/lottery/LotteryPanelScreen.h"
#include "game/screens/reward/SurprisedRedPanelScreen.h"
#include "game/screens/tutorial/GuidePanelScreen.h"
#include "game/screens/wechat/WeChatDrawTipsScreen.h"

void GuideAndFunctionManger::CheckGuideStage() {
    // The first due row wins, because the stage then leaves Norml and later rows cannot replace
    // it. A step that is still running is kept for the same reason. A due row whose id
    // GetGuideType does not know yields Norml, so the search goes on past it.
    for (const FreshGuideConfig::FreshGuideInfo& row : freshGuideConfig.data.FreshGuideConfig)
        if (GetFunctionOpenStage(row.guide_id) && guideStage == GuideStage::Norml)
            guideStage = GetGuideType(row.guide_id);
    Log::Info("新手步骤 guideStage:{0}", EnumName(guideStage));
    GameUIManager& ui = GameUIManager::Instance();
    if (guideStage != GuideStage::Norml) {
        // An open guide screen has to be told to start the step; a newly opened one does it itself
        // in OnInit.
        if (const std::shared_ptr<GuidePanelScreen> panel = ui.GetUI<GuidePanelScreen>())
            panel->CheckGuideStep();
        else
            ui.OpenUI<GuidePanelScreen>();
        return;
    }
    if (ReopenOwedNotice())
        return;
    otherFunction = GetOtherFunction();
    Log::Info("otherFunction:{0}", EnumName(otherFunction));
    OpenOtherPanel();
}

void GuideAndFunctionManger::CompleteGuideStep(int function_id) {
    // Both the mark and the reset come before the new check: CheckGuideStage picks a step only
    // from Norml and skips marked ones, so without either the finished step would start again.
    MarkDone(function_id);
    guideStage = GuideStage::Norml;
    otherFunction = OtherFunctionStage::Norml;
    if (function_id == 101 || function_id == 102)
        CheckGuideStage();
}

namespace {

const char* const guideDrawOwedKey = "GuideDrawOwed";

} // namespace

bool GuideAndFunctionManger::IsGuideDrawOwed() {
    return Preferences::Get().GetInt(guideDrawOwedKey) != 0;
}

void GuideAndFunctionManger::SetGuideDrawOwed(bool owed) {
    Preferences::Get().SetInt(guideDrawOwedKey, owed ? 1 : 0);
    Preferences::Get().Save();
}

// The notice finishes the withdrawal step when it opens, so without this a notice left unclaimed would never be
// offered again. The player record decides whether the withdrawal is still to be made: once paid, its tier has
// no withdrawal left and the flag stays clear.
bool GuideAndFunctionManger::ReopenOwedNotice() {
    if (!IsGuideDrawOwed() || !GameDataManager::Instance().functionStage.bGuideDraw)
        return false;
    Log::Info("The guided withdrawal is still owed; its notice opens again");
    UIRegister::Instance().CloseUI(EUIType::Game);
    GameUIManager::Instance().OpenUI<WeChatDrawTipsScreen>();
    return true;
}

void GuideAndFunctionManger::CompleteGuideStep(const std::map<int, int>& function_ids) {
    // The step ids are the map's values; the keys merely give the order, so {0, 101} marks step
    // 101.
    for (const auto& [index, id] : function_ids)
        MarkDone(id);
    guideStage = GuideStage::Norml;
    otherFunction = OtherFunctionStage::Norml;
}

// Without the table cached, its request goes out and the answer is no; the reply only fills the cache, since
// this check has long returned by then.
bool GuideAndFunctionManger::GetFunctionOpenStage(int function_id) const {
    GameDataManager& data = GameDataManager::Instance();
    const std::shared_ptr<FreshGuideConfig> table = data.GetGameConfigData<FreshGuideConfig>("FreshGuideConfig");
    if (!table) {
        data.LoadConfig<FreshGuideConfig>(
            "FreshGuideConfig",
            Action<std::shared_ptr<FreshGuideConfig>>([](const std::shared_ptr<FreshGuideConfig>&) {}), {});
        return false;
    }
    // The level is compared for equality: a row set for level 3 passes while stage_num is 3 and no
    // longer at 4, even if its step was not finished. When an id has several rows, one passing row
    // is enough.
    for (const FreshGuideConfig::FreshGuideInfo& row : table->data.FreshGuideConfig)
        if (row.guide_id == function_id && row.is_unlock > 0 && !IsStepDone(function_id) &&
            LevelOf(row) == data.Userdata.stage_num)
            return true;
    return false;
}

int GuideAndFunctionManger::LevelOf(const FreshGuideConfig::FreshGuideInfo& row) {
    // An unlock_level of 0 counts as unset: with unlock_level 0 and default_unlock_level 3 the
    // result is 3 whichever way the area check goes.
    const int level =
        FunctionOpenControl::GetEcpmAreaStage(row.unlock_ecpm_area) ? row.unlock_level : row.default_unlock_level;
    return level == 0 ? row.default_unlock_level : level;
}

// CheckGuideStage reads Norml as no step, so a new guide id in the table has no effect until it
// gets a case here.
GuideStage GuideAndFunctionManger::GetGuideType(int guide_id) {
    switch (guide_id) {
    case 101:
        return GuideStage::Step101;
    case 102:
        return GuideStage::Step102;
    case 103:
        return GuideStage::Step103;
    case 201:
        return GuideStage::Step201;
    case 301:
        return GuideStage::Step301;
    case 401:
        return GuideStage::Step401;
    case 501:
        return GuideStage::Step501;
    default:
        return GuideStage::Norml;
    }
}

// The first match wins, so a check chooses at most one pop-up: with bSurprised and bLuckRed both
// set the result is Lottery. The flags are just read here, so the same choice comes back until
// other code changes them.
OtherFunctionStage GuideAndFunctionManger::GetOtherFunction() const {
    const FunctionStage& flags = GameDataManager::Instance().functionStage;
    const AdData adData = SdkLocalCacal::Instance().GetAnyData<AdData>(ADHandler::ADTAB);
    if (FunctionOpenControl::Instance().GetAutoDrawStage() && flags.bAutoDraw && adData.nAutoOpenStage == 0)
        return OtherFunctionStage::AutoDraw;
    if (flags.bSurprised)
        return OtherFunctionStage::Lottery;
    if (flags.bLuckRed)
        return OtherFunctionStage::LuckRed;
    return OtherFunctionStage::Norml;
}

void GuideAndFunctionManger::OpenOtherPanel() const {
    // Returning before CloseUI keeps the game screens open when there is nothing to show.
    if (otherFunction == OtherFunctionStage::Norml)
        return;
    UIRegister::Instance().CloseUI(EUIType::Game);
    GameUIManager& ui = GameUIManager::Instance();
    switch (otherFunction) {
    case OtherFunctionStage::AutoDraw:
        ui.OpenUI<WeChatDrawTipsScreen>();
        break;
    case OtherFunctionStage::Lottery:
        ui.OpenUI<LotteryPanelScreen>();
        break;
    case OtherFunctionStage::LuckRed:
        ui.OpenUI<SurprisedRedPanelScreen>();
        break;
    case OtherFunctionStage::Norml:
        break;
    }
}

void GuideAndFunctionManger::SetAdData(const std::string& name, int n) {
    Preferences::Get().SetInt(name, n);
    Preferences::Get().Save();
}

// Step 102 is stored under "FreshGuideConfig102". Players' finished steps are saved under these
// names, so a changed format would make them count as unfinished.
std::string GuideAndFunctionManger::StepKey(int function_id) {
    return Format("FreshGuideConfig{0}", function_id);
}

bool GuideAndFunctionManger::IsStepDone(int function_id) {
    return Preferences::Get().GetInt(StepKey(function_id)) != 0;
}

void GuideAndFunctionManger::MarkDone(int function_id) {
    Preferences::Get().SetInt(StepKey(function_id), 1);
    Preferences::Get().Save();
}
