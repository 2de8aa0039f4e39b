/*
 * Rebuilds the shared request header list from the stored SDK login, the SDK settings and the
 * game's own data. The sources are read once per call, so call it again after a login or a channel
 * change for the headers to follow.
 */
#include "game/core/backend/NetTool.h"

#include "framework/core/LocalStore.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/core/GameDataManager.h"

void NetTool::SetHttpHeader() {
    const SdkMain& sdkMain = SdkMain::Instance();
    const GameDataManager& data = GameDataManager::Instance();
    // The cache holds a user once the SDK's login record is stored, even with an empty id.
    std::optional<SdkDataSet> sdk;
    // Testing the key first keeps "no login stored" apart from a stored login whose id is empty.
    if (LocalStore::Instance().IsHasKey(std::string(SdkLocalCacal::sdkLocalKey)))
        sdk = SdkLocalCacal::Instance().GetSdkData();

    std::vector<HttpHeader>& headers = NetTools::httpHeaderDic;
    headers.clear();
    headers.push_back({"Content-Type", "application/json"});
    headers.push_back({"productId", sdkMain.sdkConfig.product_id});
    headers.push_back({"userId", sdk ? sdk->id : data.userInfo.UserID});
    headers.push_back({"versions", sdk && !sdk->version.empty() ? sdk->version : data.mirvoConfig.versions});
    headers.push_back({"channel", !sdkMain.chanel.empty() ? sdkMain.chanel : data.mirvoConfig.channel});
}
