#pragma once

#include "framework/core/CoroutineMgr.h"
#include "framework/core/NetTools.h"
#include "framework/core/SingletonTemplate.h"
#include "game/core/PlayerGameData.h"
#include "game/core/backend/ConfigData.h"
#include "game/core/backend/LoginResponse.h"
#include "game/core/backend/NetToolConst.h"

#include <string>

class UserData;
class AutoData;
class LuckyLotteryData;
class LuckyRedData;
class WithDrawData;
struct LuckGiftConfigData;

/// The game's backend client: the login post, the eCPM upload, the score post and the refresh of the player
/// record. A refresh is a fixed chain of requests, each started from the reply before it, that ends with
/// `Game::EventManager::OnStartGame`; a request that fails ends its chain silently there. Refreshes are not
/// merged: each call makes a chain of its own. Main thread only.
class GetGameDataControl : public SingletonTemplate<GetGameDataControl> {
public:
    static inline const std::string configErrorText = "当前配置错误，请检查配置后重试";

    /// Fills the request headers, and gives the board its score post.
    void Init() override;

    /// Fills the request headers as `NetTool::SetHttpHeader` does.
    void SetHttpHeader();

    /// The login post, whose reply starts a refresh, and right after it the eCPM upload.
    void InitData();

    /// Uploads the SDK's cached eCPM when it has one, else `ecpm` (0 for -1), then calls `cb`.
    void UpdateEcpm(Action<> cb, double ecpm);

    /// Refreshes the player record, the feature data and the withdrawal state.
    void UpdatePlayerData();

    /// A body with only the SDK user id and the product id set.
    LoginResponse GetRequestInfo() const;

    /// Adds the score to the player record at once, then posts it with a fresh token; the reply refreshes the
    /// hub's score texts.
    void AddScoreData(int nScore);

    /// A GET, with no callbacks, of the data of each open feature: level rewards, daily red packet, daily
    /// chest, daily tasks. Their replies reach the screens through their typed listeners.
    void UpdateFurnctioStage();

    // The refresh chain's steps, in their order.
    void GetLevelValue();
    void CheckOpenSurprised();
    void GetSurprisedData();
    void AutoWithdraw();
    void GetNextWithDrawData();
    void GetLevelPassInfo();

    /// Decides from the first tier of the withdraw list whether the guided first withdrawal is shown and can be
    /// made; a tier with no withdrawal left is never made again. The list must hold a tier.
    void GetGuideWithdrawInfo(const WithDrawData& root);

    /// Fills the withdrawal hint from the first tier that has withdrawals left, and returns the rich-text line
    /// of the first condition still missing; empty when none is.
    std::string GetDrawTips(const WithDrawData& root);

    /// Requests a table without caching it, on the routine manager outside every group. A failure calls
    /// `FailAction` with the error, then opens the game manager's dialog.
    template <class T>
    void GetConfigInfo(const std::string& name, Action<const T&> callback, Action<const std::string&> FailAction) {
        ConfigData body;
        body.table_name = name;
        CoroutineMgr::Instance().StartRoutine(
            NetTools::HttpPostConnect<T>(NetToolConst::GAME_CONFIG, ToJson(body).ToString(), std::move(callback),
                                         Action<const std::string&>([FailAction](const std::string& error) {
                                             FailAction(error);
                                             ShowConfigError();
                                         })));
    }

    /// A record holding only the stage and the current score as the accumulated one.
    PlayerGameData GetGameData() const;

    /// Fetches the bullet-comment data and broadcasts it as `Game::EventManager::PlayBullet`.
    void GetBulletData();

private:
    /// The game manager's dialog with `configErrorText`, whose buttons restart the start-up.
    static void ShowConfigError();

    void OnStages(const UserData& reply);
    void OnAutoDraw(const AutoData& reply);
    void OnLevelLottery(const LuckyLotteryData& reply);
    void OnSurprisedData(const LuckyRedData& reply);
    void OnWithDrawList(const WithDrawData& reply);
    void OnLevelPass(const LuckGiftConfigData& table);
};
