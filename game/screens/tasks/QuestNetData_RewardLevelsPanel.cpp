#include "game/screens/tasks/QuestNetData_RewardLevelsPanel.h"

void QuestNetData_RewardLevelsPanel::Requset(Action<const LocalNetData&> callback) {
    RequireData<LevelRewadData>([this, callback = std::move(callback)](const LevelRewadData& reply) {
        screenData = {.curMoney = reply.data.reward,
                      .maxMoney = reply.data.withdraw_limit,
                      .user_level = reply.data.user_level,
                      .stage_num = reply.data.stage_num,
                      .withdraw_id = reply.data.withdraw_id,
                      .itemList = reply.data.list};
        if (callback)
            callback(screenData);
    });
}
