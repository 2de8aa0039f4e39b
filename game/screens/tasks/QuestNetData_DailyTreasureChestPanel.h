#pragma once

#include "game/core/backend/RequireNetDataBase.h"

/// The daily chest page's data: the latest state that the backend sent.
class QuestNetData_DailyTreasureChestPanel : public RequireNetDataBase {
public:
    /// The chest state; the defaults stand until the first reply.
    struct LocalNetData {
        int remainNorboxNum = 8;
        int remainhighboxNum = 10;
        int coinNum = 5;
        int coinSum = 20;
        int changeRate = 1;
        int withdraw_id = 1;
    };

    QuestNetData_DailyTreasureChestPanel() : RequireNetDataBase("/elimination/daily_box") {}

    /// Asks the backend; its reply is copied into `screenData`, which then reaches the callback. A
    /// refused reply changes nothing and calls nothing.
    void Requset(Action<const LocalNetData&> callback);

    LocalNetData screenData;
};
