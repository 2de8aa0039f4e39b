/*
 * Asks the server for the officer table and logs that the reply came. The request runs as a
 * routine of the coroutine manager, so GetGameConfig returns before any reply is handled.
 */
#include "framework/core/DataManager.h"

#include "engine/base/Log.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/GameConfigRequset.h"
#include "framework/core/NetConst.h"
#include "framework/core/NetTools.h"

void DataManager::GetGameConfig() {
    GameConfigRequset request;
    request.table_name = "OfficerConfig";
    // The reply finds the manager afresh, so it never reaches one that has been destroyed meanwhile.
    const Action<const COfficerConfig&> onReply = [](const COfficerConfig& reply) {
        DataManager::Instance().OnCofficerConfigResponse(reply);
    };
    // Filed under Net, the request is stopped along with that group, and then the reply handler
    // does not run.
    CoroutineMgr::Instance().StartCoroutine(EWorkType::Net,
                                            NetTools::HttpPostConnectEx<GameConfigRequset, COfficerConfig>(
                                                std::string(NetConst::GAME_CONFIG), std::move(request), onReply, {}));
}

void DataManager::OnCofficerConfigResponse(const COfficerConfig&) {
    Log::Info("获取官职配置表");
}
