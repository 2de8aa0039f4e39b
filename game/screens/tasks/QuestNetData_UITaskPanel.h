#pragma once

#include "game/core/backend/RequireNetDataBase.h"

#include <memory>
#include <vector>

/// The task screen's rows. They are built here and no request is sent, so every row shows its defaults.
class QuestNetData_UITaskPanel : public RequireNetDataBase {
public:
    struct LocalNetData {
        /// One task row.
        struct Data {
            /// Cleared by the task screen before the row is shown.
            bool isOld = true;

            /// The task id, sent as `task_id` when claimed.
            int id = 0;

            /// The reward in yuan.
            double moneyNum = 1;
            std::string describe = "   ----     ";
            int slider_curAccomiplishTaskDemand = 22;
            int slider_FullTaskDemand = 33;

            /// 0 to do, 1 finished and claimable, any other value claimed.
            int status = 2;

            /// A to-do row opens the daily chest when clicked.
            bool isNeedSkipScreen = false;
        };

        int remainLevel = 10;
        int maxLevel = 20;
        std::vector<std::shared_ptr<Data>> itemList;
    };

    QuestNetData_UITaskPanel() : RequireNetDataBase("/elimination/daily_tasks/task_lists") {}

    /// Passes a new list of six default rows to the callback at once; nothing without a callback.
    void Requset(const Action<std::shared_ptr<LocalNetData>>& callback);

    std::shared_ptr<LocalNetData> screenData;
};
