#pragma once

#include "engine/base/Log.h"
#include "framework/core/GameConfigRequset.h"
#include "framework/core/SingletonTemplate.h"
#include "game/bridge/MirvoConfig.h"
#include "game/bridge/UserWithdrawData.h"
#include "game/bridge/WithdrawTipsInfo.h"
#include "game/core/BaseConfig.h"
#include "game/core/LuckGiftDrawConfig.h"
#include "game/core/PlayerGameData.h"
#include "game/core/UserInfo.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/feature/FunctionStage.h"

#include <map>
#include <memory>

class UserData;
class AutoData;
class LuckyLotteryData;
class LuckyRedData;

/// The game's shared data: the server tables by name, the player record from the backend, the feature flags,
/// the withdrawal state, the text table and the product configuration. It keeps four fields of that data current
/// by listening to the backend's typed replies. Main thread only.
class GameDataManager : public SingletonTemplate<GameDataManager> {
public:
    UserInfo userInfo;

    /// The table cache by table name. A table stays until a direct reload replaces it.
    std::map<std::string, std::shared_ptr<BaseConfig>> configDic;

    /// The product configuration, with the application's version and release flag copied in.
    MirvoConfig mirvoConfig;

    /// The player record; an empty one until the backend has sent the first.
    PlayerGameData Userdata;
    FunctionStage functionStage;
    UserWithdrawData userWithdrawData;
    WithdrawTipsInfo withdrawInfo;

    /// Texts by id, filled from the table "TextConfig".
    std::map<int, std::string> languageConfig;

    /// Empties the cache, makes fresh records, loads the product configuration, takes the fallback user id and
    /// registers the typed reply listeners; also gives the board its "ClearConfig" table.
    void Init() override;

    /// Hands the table to `callback`: at once when it is cached (none when it is of another type), else after
    /// `LoadConfig` has fetched it. `onFailed` is never called.
    template <class T>
    void GetGameConfig(const std::string& name, Action<std::shared_ptr<T>> callback,
                       Action<const std::string&> /*onFailed*/) {
        const auto found = configDic.find(name);
        if (found == configDic.end()) {
            LoadConfig<T>(name, std::move(callback), nullptr);
            return;
        }
        callback(std::dynamic_pointer_cast<T>(found->second));
    }

    /// The cached table; none when it has not arrived or is of another type. It never fetches.
    template <class T>
    std::shared_ptr<T> GetGameConfigData(const std::string& name) const {
        const auto found = configDic.find(name);
        return found == configDic.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    /// Requests the table now; its reply replaces the cached copy and then reaches `callback`. A failed request
    /// only logs and keeps what the cache had; `onFailed` is never called.
    template <class T>
    void LoadConfig(const std::string& name, Action<std::shared_ptr<T>> callback,
                    Action<const std::string&> /*onFailed*/) {
        GameConfigRequset request;
        request.table_name = name;
        NetTool::PostAsync<GameConfigRequset, T>(NetToolConst::GAME_CONFIG, request,
                                                 Action<const T&>([name, callback](const T& table) {
                                                     std::shared_ptr<BaseConfig>& entry = Instance().configDic[name];
                                                     entry = std::make_shared<T>(table);
                                                     callback(std::dynamic_pointer_cast<T>(entry));
                                                 }),
                                                 nullptr);
    }

    /// The "LuckGiftDraw" rows whose eCPM condition holds for the product configuration's eCPM.
    LuckGiftDrawConfig::LuckGiftDrawList GetLuckyConfigForEcpm() const;

private:
    void LoadProductConfig();
    void OnUserData(const UserData& reply);
    void OnAutoData(const AutoData& reply);
    void OnLuckyLotteryData(const LuckyLotteryData& reply);
    void OnLuckyRedData(const LuckyRedData& reply);
};
