/*
 * Requests the daily chest's state, translates an accepted reply into the page's own field names
 * and passes the stored result on.
 */
#include "game/screens/tasks/QuestNetData_DailyTreasureChestPanel.h"

#include "game/screens/chest/DailyBoxData.h"

void QuestNetData_DailyTreasureChestPanel::Requset(Action<const LocalNetData&> callback) {
    // The reply handler writes to this object through `this`, so the object must still exist when
    // the reply arrives.
    RequireData<DailyBoxData>([this, callback = std::move(callback)](const DailyBoxData& reply) {
        // A refused request decodes as zeros; the page keeps what it showed.
        if (reply.statue != 200) {
            Log::Warning("The daily chest's state was refused: {0}", reply.message);
            return;
        }
        // Replaces the whole struct at once, so no value from an earlier reply or from the
        // defaults is mixed in.
        screenData = {.remainNorboxNum = reply.data.common_times,
                      .remainhighboxNum = reply.data.advanced_times,
                      .coinNum = reply.data.reward,
                      .coinSum = reply.data.withdraw_limit,
                      .changeRate = reply.data.withdraw_scale,
                      .withdraw_id = reply.data.withdraw_id};
        // The callback is optional; screenData is updated without one too.
        if (callback)
            callback(screenData);
    });
}
