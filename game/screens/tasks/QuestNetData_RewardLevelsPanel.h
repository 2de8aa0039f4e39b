#pragma once

#include "game/core/backend/LevelRewadData.h"
#include "game/core/backend/RequireNetDataBase.h"

/// The level-rewards page's data: the latest list that the backend sent.
class QuestNetData_RewardLevelsPanel : public RequireNetDataBase {
public:
    struct LocalNetData {
        int curMoney = 8;
        int maxMoney = 10;
        int user_level = 15;
        int stage_num = 105;
        int withdraw_id = 0;
        std::vector<LevelRewadData::LevelRewaditem> itemList;
    };

    QuestNetData_RewardLevelsPanel() : RequireNetDataBase("/elimination/level_tasks") {}

    /// Asks the backend; its reply is copied into `screenData`, which then reaches the callback. A
    /// refused reply changes nothing and calls nothing.
    void Requset(Action<const LocalNetData&> callback);

    LocalNetData screenData;
};
