/*
 * Runs the older start-up as a chain of callbacks, each step begun by the answer to the one
 * before. `Init` starts the SDK, `OnInit` subscribes `StartAGme` to `GameInitComplete` and queues
 * the real-name check, and `OnAuthentication` only moves the loading bar. The board is therefore
 * entered not by the check but by the `GameInitComplete` broadcast, after which `InitGameData`
 * calls back into `EnterBoard`. The `listening` flag pairs the subscription with its removal in
 * `OnDestroy`. The test actions stand apart from this chain.
 */
#include "game/core/launch/NewLaunch.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/OrvaneMainThreadTask.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/core/AudioMgr.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/core/classic/MapController.h"
#include "game/screens/guide/GameGuideManager.h"
#include "game/screens/guide/GameGuideRectPanel.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/loading/LoadingPanelScreen.h"
#include "game/screens/lottery/LuckyWheelPanelScreen.h"

#include <vector>

REGISTER_COMPONENT(NewLaunch);
// `Init` is bound to the start-up object's launch event, the others are test actions.
// `Authentication` and `StartAGme` are public too but not registered, since a queued task and an
// event reach them from code.
REGISTER_METHOD(NewLaunch, Init);
REGISTER_METHOD(NewLaunch, GameOver);
REGISTER_METHOD(NewLaunch, NextStage);
REGISTER_METHOD(NewLaunch, ChngeSlider);
REGISTER_METHOD(NewLaunch, OpenPanel);
REGISTER_METHOD(NewLaunch, OpenPanel_reward);
REGISTER_METHOD(NewLaunch, OpenPanel_);
REGISTER_METHOD(NewLaunch, Chage);
REGISTER_METHOD(NewLaunch, SetLocalData);
REGISTER_METHOD(NewLaunch, SetLlData);
REGISTER_METHOD(NewLaunch, OpenGuide);
REGISTER_METHOD(NewLaunch, SetValue);

namespace {

/// The bar's value once the SDK has started, and its value for a player who still has to log in.
constexpr float initProgress = 0.1f;
constexpr float loginProgress = 0.2f;

/// The delay of the second reward display of `OpenPanel_reward`, in seconds.
constexpr float secondRewardDelay = 1.5f;

/// The older board's tile groups as the first-level guide sees them, in the map's order of group keys: each tile's
/// world position, picture and current id. Empty while the board has no map; tiles cleared since the last search
/// are left out.
std::vector<std::vector<GuideCube>> OldBoardGroups() {
    std::vector<std::vector<GuideCube>> groups;
    // Comes first so that `mapCreatTool` is not read while the board has no map.
    if (!EliminateGameMgr::HasOldBoardMap())
        return groups;
    for (const auto& [key, members] : EliminateGameMgr::Instance().mapCreatTool->cubeGroupList) {
        std::vector<GuideCube> group;
        for (const Ref<EliminateCubeItem>& item : members)
            if (item)
                group.push_back({item->Object().transform.Position(), item->sprite_icon, item->mapID});
        // A group whose tiles are all gone is dropped, so an index here need not match the group's
        // place in the map: groups with 3, 0 and 2 live tiles give two entries, of 3 and 2 tiles.
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

void NewLaunch::Init() {
    Log::Info("Init 结果");
    GameUIManager& ui = GameUIManager::Instance();
    ui.OpenUI<LoadingPanelScreen>();
    if (CanvasScaler* scaler = ui.canvasScaler()) {
        // With the match at 0 the width alone sets the scale: a screen 1500 wide is drawn at 1500
        // / 750 = 2, whatever its height.
        scaler->referenceResolution = {750, 1624};
        scaler->matchWidthOrHeight = 0;
    }
    SdkEventHelper::Instance().Init(Weak([this](bool success) { OnInit(success); }));
}

// A failed start leaves the loading screen up.
void NewLaunch::OnInit(bool success) {
    Log::Info("Init 结果{0}", success);
    if (!success)
        return;
    // A second successful answer must not add the listener again, or one broadcast would run
    // `StartAGme` twice.
    if (!listening)
        EventManagerEx::GameInitComplete.AddEventListener({this, &NewLaunch::StartAGme});
    listening = true;
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(initProgress);
    // Queued for the main thread instead of being called from inside the SDK's answer.
    OrvaneMainThreadTask::Instance().Runnable(Weak([this] { Authentication(); }));
}

void NewLaunch::Authentication() {
    SdkEventHelper::Instance().AuthenticationIdentification(
        Weak([this](bool res, int code) { OnAuthentication(res, code); }));
}

// A failed check leaves the loading screen up.
void NewLaunch::OnAuthentication(bool res, int /*code*/) {
    Log::Info("Authentication 结果{0}", res);
    if (!res)
        return;
    const bool loggedIn = GameGlobeData::Instance().GetGlobeData().has_value();
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(loggedIn ? 1.0f : loginProgress);
}

void NewLaunch::StartAGme() {
    // The board waits for the callback, so the starting balance and stage are set before the hub
    // opens.
    GameGlobeData::Instance().InitGameData(Weak([this] { EnterBoard(); }));
}

void NewLaunch::EnterBoard() {
    AudioMgr::Instance().PlayMusic("music_bgm");
    GameGlobeData::CreateInstance();
    GameGuideManager::CreateInstance();
    // Stores the function, not its result: the guide gets the groups as they stand when it asks,
    // and the board is entered only after this.
    GameGuideManager::Instance().mapGroups = OldBoardGroups;
    GameUIManager::Instance().OpenUI<MainPanelScreen>();
    EliminateGameMgr::Instance().EnterGame();
}

void NewLaunch::OnDestroy() {
    if (listening)
        EventManagerEx::GameInitComplete.RemoveListener({this, &NewLaunch::StartAGme});
}

void NewLaunch::GameOver() {
    EliminateGameMgr::Instance().GameOver();
}

void NewLaunch::NextStage() {
    EliminateGameMgr::Instance().NextStage();
}

void NewLaunch::ChngeSlider() {
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(side);
}

void NewLaunch::OpenPanel() {
    EventManagerEx::OnBullectCommentSwich.BroadcastMessage(op);
}

void NewLaunch::OpenPanel_reward() {
    EventManagerEx::OnShowRewards_RedPack.BroadcastMessage(0.56f);
    TweenDelayedCall(
        secondRewardDelay, [] { EventManagerEx::OnShowRewards_CurrencyRedPack.BroadcastMessage(0.5f); }, false, this);
}

void NewLaunch::OpenPanel_() {
    GameUIManager::Instance().OpenUI<LuckyWheelPanelScreen>();
}

void NewLaunch::Chage() {
    EventManagerEx::OnCurrencyDataChanged.BroadcastMessage(currencyData);
}

void NewLaunch::SetLocalData() {
    GameGlobeData::Instance().SetGlobeData(LoginData{});
}

void NewLaunch::SetLlData() {
    GameGlobeData& globe = GameGlobeData::Instance();
    globe.currencyData.SetValue(basdas);
    // The cast drops the fraction: a `basdas` of 12.7 sets the balance to 12.7 and this count to
    // 12.
    globe.playerStage.gameMaxStage_One = static_cast<int>(basdas);
    globe.playerStage.ChangeValue(0);
}

void NewLaunch::OpenGuide() {
    GameUIManager::Instance().OpenUI<GameGuideRectPanel>();
}

void NewLaunch::SetValue() {
    GameGlobeData::Instance().currencyData.ChangeValue(1);
}
