/*
 * Sets up the guide sample in steps that do not stop one another: the guide data, the sprite's
 * registration and the delayed trigger. A missing guide file or an unset sprite therefore skips
 * its own step only.
 */
#include "game/debug/SampleMain.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/guide/GuideComponentMgr.h"
#include "framework/ui/guide/GuideHelper.h"
#include "game/screens/guide/GuideTriggerEx.h"

REGISTER_COMPONENT(SampleMain);

void SampleMain::Start() {
    GameUIManager::Instance().SetIsEnableMotchHandler(true);
    if (const std::shared_ptr<TextAsset> file = Assets::Get().LoadBuiltIn<TextAsset>("guide"))
        GuideManager::Instance().LoadData(GuideHelper::LoadGuideData(file->text));
    else
        Log::Error("The guide sample finds no built-in guide file");
    if (sprite)
        GuideComponentMgr::Instance().RegisteGuideUnit(&sprite->Object(), EGuideUnitType::Scene, "2", "");
    // The trigger comes last and late, after the guide data and the target have been handed over.
    Scheduler::DaleyScheduler(triggerDelay, Weak([this] { StartTrigger(); }));
}

void SampleMain::StartTrigger() {
    if (const auto trigger = GuideTriggerAgent::Instance().CreateGuideTrigger<GuideTriggerEx>())
        trigger->LoadGuideConditions({{.id = 1, .pass = false}});
}

void SampleMain::OnPointerClick(PointerEventData& /*eventData*/) {
    Log::Info(" baseEventData ");
}
