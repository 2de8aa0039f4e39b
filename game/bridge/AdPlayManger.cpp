/*
 * Turns an ad-configuration id into a request to the native ad service, and decides from saved
 * counters and one cool-down whether an ad is due. The id selects a row of "ad_config", and `Load`
 * passes that row's placement id and type on, together with an `AdRequest` that receives the
 * service's events. A feed ad takes two steps, `LoadAd` and later `ShowAd`, joined by the map
 * `feeds`. The gate `SetAdIsPlay` loads nothing itself: it reads N and the cool-down from
 * "CloudConfig" and runs one of its two callbacks.
 */
#include "game/bridge/AdPlayManger.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Display.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Scheduler.h"
#include "game/bridge/AdManagerNative.h"
#include "game/bridge/AdRequest.h"
#include "game/bridge/CloudConfigData.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"

#include <stdexcept>

namespace {

/// What a load tells the ad service about the ad beside its placement id.
struct AdLoadParam {
    int ad_config_id = 0;
    std::string adpos_name;
    std::string ad_scenes_name;
    std::string adtrack_scenes_name;

    FIELDS(ad_config_id, adpos_name, ad_scenes_name, adtrack_scenes_name)
};

// May be null, so callers check it before reading rows; the pointer they hold keeps the table
// alive while they loop.
std::shared_ptr<CloudConfigData> CloudConfig() {
    return GameDataManager::Instance().GetGameConfigData<CloudConfigData>("CloudConfig");
}

} // namespace

void AdConfigData::InitData() {
    throw std::logic_error("AdConfigData has no preparation step");
}

void CloudConfigData::InitData() {
    throw std::logic_error("CloudConfigData has no preparation step");
}

std::optional<AdConfigInfo> AdPlayManger::GetAdConfigInfo(int ad_config_id) const {
    const auto table = GameDataManager::Instance().GetGameConfigData<AdConfigData>("ad_config");
    if (!table)
        return std::nullopt;
    for (const AdConfigInfo& row : table->data.ad_config)
        if (row.ad_config_id == ad_config_id)
            return row;
    return std::nullopt;
}

std::optional<std::string> AdPlayManger::GetAdConfigInfoId(int ad_config_id) const {
    const std::optional<AdConfigInfo> row = GetAdConfigInfo(ad_config_id);
    if (!row)
        return std::nullopt;
    return PlacementOf(*row);
}

// `feeds` is keyed by this result, so `LoadAd`, `ShowAd` and `CloseReedAd` must all derive the id
// here. Two rows that yield the same placement id share one entry.
std::string AdPlayManger::PlacementOf(const AdConfigInfo& row) {
    return row.is_default == 1 ? row.change_mPlacementId : row.mPlacementId;
}

void AdPlayManger::Load(const AdConfigInfo& row, const std::shared_ptr<AdRequest>& request) {
    const std::string json =
        ToJson(AdLoadParam{row.ad_config_id, row.adpos_name, row.ad_scenes_name, row.adtrack_scenes_name}).ToString();
    const AdCallBack events = AdRequest::Events(request);
    AdManagerNative& native = AdManagerNative::Instance();
    const std::string& id = request->placementId;
    if (row.ad_type == "0") {
        // A splash ad also gets the row's own `mPlacementId`, which differs from `id` when
        // `is_default` is 1 and the changed id is in use.
        native.SplashAdLoad(id, row.mPlacementId, json, events);
    } else if (row.ad_type == "1") {
        native.RewardAdLoad(id, json, events);
    } else if (row.ad_type == "2") {
        // The height must agree with the quarter that `AdRequest::Show` reserves: a display 1920
        // high gives 480 in both places.
        native.FeedAdLoad(id, json, Display::Get().Width(), Display::Get().Height() / 4, events);
    } else if (row.ad_type == "3") {
        native.InterstitialAdLoad(id, json, events);
    } else {
        Log::Error("The ad {0} has the unknown ad type \"{1}\"; it is not played", row.ad_config_id, row.ad_type);
    }
}

void AdPlayManger::LoadAndShow(int ad_config_id, Action<> Success, Action<> AdFail, Action<> AdClick, Action<> AdClose,
                               Action<> AdShow) {
    const std::optional<AdConfigInfo> row = GetAdConfigInfo(ad_config_id);
    if (!row) {
        Log::Warning("There is no ad {0} in the table \"ad_config\"", ad_config_id);
        return;
    }
    // Nothing here keeps the request; the event handlers that `Load` creates from it hold it.
    // `isAutoShow` stays true, so the load event leads straight to the show.
    auto request = std::make_shared<AdRequest>();
    request->placementId = PlacementOf(*row);
    request->type = row->ad_type;
    request->Success = std::move(Success);
    request->AdFail = std::move(AdFail);
    request->AdClick = std::move(AdClick);
    request->AdClose = std::move(AdClose);
    request->AdShow = std::move(AdShow);
    Load(*row, request);
}

void AdPlayManger::LoadAd(int ad_config_id, Action<> Success, Action<> AdFail) {
    const std::optional<AdConfigInfo> row = GetAdConfigInfo(ad_config_id);
    if (!row) {
        Log::Warning("There is no ad {0} in the table \"ad_config\"", ad_config_id);
        return;
    }
    auto request = std::make_shared<AdRequest>();
    request->placementId = PlacementOf(*row);
    request->type = row->ad_type;
    request->isAutoShow = false;
    // `Success` means "loaded" here and therefore goes to `Loaded`. The request's own `Success`,
    // for the verified reward, stays empty until `ShowAd` sets it.
    request->Loaded = std::move(Success);
    request->AdFail = std::move(AdFail);
    // Stored before loading starts, so that `ShowAd` finds the request even when called from the
    // `Loaded` callback. Loading the same placement again replaces the entry, while the earlier
    // request lives on as long as its handlers do.
    feeds.insert_or_assign(request->placementId, request);
    Load(*row, request);
}

void AdPlayManger::ShowAd(int ad_config_id, int /*repeat*/, Action<> rewardVerify, Action<> show, Action<> click,
                          Action<> close) {
    const std::optional<std::string> id = GetAdConfigInfoId(ad_config_id);
    const auto found = id ? feeds.find(*id) : feeds.end();
    // A request that has been closed or has failed stays in the map but cannot be shown again; it
    // takes a new `LoadAd`.
    if (found == feeds.end() || !found->second->isLoaded || found->second->isEnded) {
        Log::Warning("The feed ad {0} is not loaded; it is not shown", ad_config_id);
        return;
    }
    AdRequest& request = *found->second;
    // The callbacks must be in place before `Show`, whose events use them. `AdFail` is still the
    // one given to `LoadAd`, so a refused show reports there.
    request.Success = std::move(rewardVerify);
    request.AdShow = std::move(show);
    request.AdClick = std::move(click);
    request.AdClose = std::move(close);
    request.Show();
}

void AdPlayManger::CloseReedAd(int ad_config_id) {
    const std::optional<std::string> id = GetAdConfigInfoId(ad_config_id);
    if (!id)
        return;
    // Drops only the map's share of the request; handlers still held by the service can go on
    // delivering events to it.
    feeds.erase(*id);
    AdManagerNative::Instance().RemveFeedView(*id);
}

int AdPlayManger::GetAdData(int nAdPos) const {
    const auto table = CloudConfig();
    if (!table)
        return 0;
    int fallback = 0;
    for (const CloudConfigItem& row : table->data.CloudConfig) {
        if (row.cloud_position != nAdPos)
            continue;
        // A matching band returns at once, even when a default row came earlier. With a default
        // row of interval 5 followed by a banded row of interval 3, the result is 3 when the band
        // holds and 5 when it does not.
        if (FunctionOpenControl::GetEcpmAreaStage(row.ecpm_area))
            return row.cloud_interval;
        if (row.is_default == 1)
            fallback = row.cloud_interval;
    }
    return fallback;
}

int AdPlayManger::GetAdCdTime(int nAdPos) const {
    const auto table = CloudConfig();
    if (!table)
        return 0;
    // Ignores the eCPM band, unlike `GetAdData`: the position's first row decides, even when the
    // interval comes from another row.
    for (const CloudConfigItem& row : table->data.CloudConfig)
        if (row.cloud_position == nAdPos)
            return row.cd_times;
    return 0;
}

int AdPlayManger::GetCount(const std::string& AdName) {
    // A name that was never stored reads 1, so the first request already counts as number 1.
    return Preferences::Get().GetInt(AdName, 1);
}

void AdPlayManger::SetAdData(const std::string& AdName, int nCount) {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt(AdName, nCount);
    preferences.Save();
}

void AdPlayManger::StartCoolDown(int pos, const std::string& AdName) {
    const int cd = GetAdCdTime(pos);
    bIsInterstitialCd = true;
    // `SetAdIsPlay` calls this only while the flag is clear, so two timers never overlap and an
    // old one cannot cut a newer cool-down short.
    Scheduler::DaleyScheduler(static_cast<float>(cd), [] { Instance().bIsInterstitialCd = false; });
    Log::Info("pos:{0}{1}cd:{2}", pos, AdName, cd);
}

// With N = 3 the counter reads 1, 2, 3 on successive requests: the first two raise it and run
// `Fail`, the third runs `Succeed` and puts it back to 1. With N = 1 every request is due.
void AdPlayManger::SetAdIsPlay(const std::string& AdName, int pos, Action<> Fail, Action<> Succeed) {
    const int n = GetCount(AdName);
    const int N = GetAdData(pos);
    if (N <= 0) {
        Fail();
        return;
    }
    if (n < N) {
        SetAdData(AdName, n + 1);
        Fail();
        return;
    }
    if (!bIsInterstitialCd) {
        // Without a `Succeed` to run, the turn is not spent: neither the counter nor the cool-down
        // changes.
        if (!Succeed) {
            Fail();
            return;
        }
        // Cool-down and counter are settled before `Succeed`, so a callback that enters the gate
        // again meets the new state.
        StartCoolDown(pos, AdName);
        SetAdData(AdName, 1);
        Succeed();
        return;
    }
    // The flag is shared by all positions, but a position whose own cool-down is 0 plays through
    // it. For the others the counter stays at N, so the first request after the cool-down plays.
    if (GetAdCdTime(pos) != 0) {
        Fail();
        return;
    }
    SetAdData(AdName, 1);
    Succeed();
}

// The cool-down is logged but not part of the answer, so `SetAdIsPlay` may still run `Fail` after
// this returned true.
bool AdPlayManger::GetAdIsPlayCount(const std::string& AdName, int pos) const {
    const int n = GetCount(AdName);
    const int N = GetAdData(pos);
    Log::Info("pos + AdName + nCount + nAdCount + bIsInterstitialCd:{0}{1}{2}{3}{4}", pos, AdName, n, N,
              bIsInterstitialCd);
    return N > 0 && n >= N;
}

bool AdPlayManger::GetInterstitialAdPlayInfo() const {
    const int stage = GameDataManager::Instance().Userdata.stage_num;
    // For these two positions the interval is read as a level number, chosen by eCPM band like any
    // other interval.
    return stage == GetAdData(401) || stage == GetAdData(403);
}
