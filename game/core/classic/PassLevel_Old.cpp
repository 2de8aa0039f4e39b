/*
 * Holds two ways to end a level, both using the hub's pass banner, which is looked up at each call
 * because the hub may not be open. PlayGameOverAni leads on to the next stage when its tween or
 * delay ends; LoadRedPanel opens the red packet screen and starts no stage itself.
 */
#include "game/core/classic/PassLevel_Old.h"

#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/AudioMgr.h"
#include "game/core/DebugHelper.h"
#include "game/core/GameDataManager.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/screens/hub/MainPanelCtrl.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/redpacket/RedPacketPanelScreen.h"
#include "game/screens/redpacket/RedpacketData.h"

namespace {

/// How long the banner takes to grow, in seconds.
constexpr float bannerTime = 1;

constexpr ::Color green{0, 1, 0, 1};

// Null when the hub or its view is not there; both callers test for it.
Ref<SceneObject> PassBanner() {
    const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>();
    const Ref<MainPanelCtrl> view = hub ? hub->View<MainPanelCtrl>() : nullptr;
    return view ? view->Pass : nullptr;
}

void NextStage() {
    EliminateGameMgr::Instance().NextStage();
}

} // namespace

int PassLevel_Old::Stage() {
    return GameDataManager::Instance().Userdata.stage_num;
}

void PassLevel_Old::PlayGameOverAni() {
    TaAPIHelper::Track(SdkEventConst::STAR_DESTORY, {{"level_id", Stage()}});
    AudioMgr::Instance().PlaySound("levelPass");
    // Stops an earlier run, whose end would otherwise start a further stage.
    bannerTween.Kill();
    const Ref<SceneObject> banner = PassBanner();
    if (!banner) {
        bannerTween = TweenDelayedCall(bannerTime, NextStage);
        return;
    }
    banner->SetActive(true);
    // The last run left the banner at full size, so it is set back to 0 before it grows.
    banner->transform.SetLocalScale(0);
    bannerTween = TweenScale(*banner, 1, bannerTime).OnComplete([banner] {
        // The hub can go while the tween runs, and the banner with it; the next stage starts
        // either way.
        if (banner)
            banner->SetActive(false);
        NextStage();
    });
}

void PassLevel_Old::LoadRedPanel() {
    if (const Ref<SceneObject> banner = PassBanner())
        banner->SetActive(false);
    // Read once, so that all events below carry the same level.
    const int stage = Stage();
    // Stages up to 5 each have an event of their own, with the stage number formatted into its
    // name.
    if (stage <= 5) {
        const std::string name = Format(SdkUserConst::USER_FIRST_LEVEL_PASS, stage);
        TaAPIHelper::Track(name, {{name, 0}});
    }
    DebugHelper::Log("这里过关接口需要替换", green);
    UIRegister::Instance().CloseUI(EUIType::Game);
    const RedpacketData::RedpacketInfo defaults;
    GameUIManager::Instance().OpenUI<RedPacketPanelScreen>(
        std::make_shared<RedPacketParam>(defaults.create_time, defaults.reward, defaults.actual_reward));
    TaAPIHelper::Track(SdkEventConst::LEVEL_END, {{"level_id", stage}});
    TaAPIHelper::Track(SdkEventConst::LEVEL_OVER,
                       {{"level_id", stage}, {"level_name", "关卡结束" + std::to_string(stage)}});
}
