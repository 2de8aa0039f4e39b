/*
 * Builds a fresh set of rows for each callback, so changes made to earlier rows are not carried
 * over.
 */
#include "game/screens/tasks/QuestNetData_UITaskPanel.h"

void QuestNetData_UITaskPanel::Requset(const Action<std::shared_ptr<LocalNetData>>& callback) {
    if (!callback)
        return;
    screenData = std::make_shared<LocalNetData>();
    for (int row = 0; row < 6; ++row)
        screenData->itemList.push_back(std::make_shared<LocalNetData::Data>());
    callback(screenData);
}
