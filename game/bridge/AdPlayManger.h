#pragma once

#include "engine/base/Action.h"
#include "game/bridge/AdConfigData.h"
#include "game/bridge/SdkSingletonTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

struct AdRequest;

/// The ad facade: plays ads by ad-configuration id (a row of "ad_config") and decides how often they play, with
/// every-N-th counters in the preferences, one shared cool-down, and the intervals of "CloudConfig" by position
/// and eCPM band.
///
/// Each request's callbacks run at most once each (a click may repeat), on the main thread, and only for that
/// request's ad. `Success` runs only after the service has verified the reward of an ad that was shown; callers
/// grant rewards from it alone, and hold their screen with `Strong` so that the reward still lands after the
/// screen has closed. Any callback may be empty. Main thread only.
class AdPlayManger final : public SdkSingletonTemplate<AdPlayManger> {
public:
    int nType = 0;

    /// Set while a cool-down started by any gate runs.
    bool bIsInterstitialCd = false;

    /// Loads and shows the ad of the row. Without the row, or without an ad service, nothing is called back.
    void LoadAndShow(int ad_config_id, Action<> Success = {}, Action<> AdFail = {}, Action<> AdClick = {},
                     Action<> AdClose = {}, Action<> AdShow = {});

    /// Preloads a feed ad: `Success` once it has loaded, `AdFail` when it cannot.
    void LoadAd(int ad_config_id, Action<> Success = {}, Action<> AdFail = {});

    /// Shows the preloaded feed ad along the bottom quarter of the screen; nothing when it has not loaded.
    /// `repeat` is not used.
    void ShowAd(int ad_config_id, int repeat, Action<> rewardVerify = {}, Action<> show = {}, Action<> click = {},
                Action<> close = {});

    /// Closes a feed ad and forgets its load.
    void CloseReedAd(int ad_config_id);

    /// The first cached row of the id; none without the table or the row.
    std::optional<AdConfigInfo> GetAdConfigInfo(int ad_config_id) const;

    /// The row's placement id: `change_mPlacementId` when `is_default` is 1, else `mPlacementId`.
    std::optional<std::string> GetAdConfigInfoId(int ad_config_id) const;
    static std::string PlacementOf(const AdConfigInfo& row);

    /// The interval of the position: the first row whose band holds the eCPM, else the last default row, else 0
    /// (also without the table).
    int GetAdData(int nAdPos) const;

    /// The cool-down in seconds of the position's first row; 0 without one.
    int GetAdCdTime(int nAdPos) const;

    /// The every-N-th gate of a position, counted under `AdName`: runs `Succeed` on the N-th request, and
    /// `Fail` on the others, while a cool-down holds the position back, or when N is not above 0.
    void SetAdIsPlay(const std::string& AdName, int pos, Action<> Fail, Action<> Succeed);

    /// True when the counter has reached N and N is above 0; changes nothing.
    bool GetAdIsPlayCount(const std::string& AdName, int pos) const;

    /// True when the player's stage is the level of position 401 or 403.
    bool GetInterstitialAdPlayInfo() const;

    /// Stores the counter and saves the preferences.
    void SetAdData(const std::string& AdName, int nCount);

private:
    friend SdkPlainSingleton<AdPlayManger, SdkSingletonTemplate<AdPlayManger>>;
    AdPlayManger() = default;

    static int GetCount(const std::string& AdName);
    void StartCoolDown(int pos, const std::string& AdName);
    static void Load(const AdConfigInfo& row, const std::shared_ptr<AdRequest>& request);

    /// The feed ads that `LoadAd` has asked for, by placement id.
    std::map<std::string, std::shared_ptr<AdRequest>> feeds;
};
