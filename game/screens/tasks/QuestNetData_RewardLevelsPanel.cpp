/*
 * Requests the level tasks, stores an accepted reply in screenData and passes that on to the
 * callback.
 */
#include "game/screens/tasks/QuestNetData_RewardLevelsPanel.h"

void QuestNetData_RewardLevelsPanel::Requset(Action<const LocalNetData&> callback) {
    // The handler uses `this`, so this object must outlive the request.
    RequireData<LevelRewadData>([this, callback = std::move(callback)](const LevelRewadData& reply) {
        // A refused request decodes as an empty list; the page keeps what it showed.
        if (reply.status != 200) {
            Log::Warning("The level tasks were refused with status {0}", reply.status);
            return;
        }
        // The list is copied because the reply is only lent to the handler by const reference.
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
