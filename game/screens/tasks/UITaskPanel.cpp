/*
 * Runs the task list: OnInit picks the claim strategy, dresses the title, and has the rows sorted
 * and laid out. The reuse layout then calls BindCell to join a cell to a row, the strategy and the
 * event sender. The rows live in a shared list that both the screen and its cells point at.
 */
#include "game/screens/tasks/UITaskPanel.h"

#include "game/bridge/AdPlayManger.h"
#include "game/screens/tasks/OldUITaskLogicHelper.h"
#include "game/screens/tasks/UIDailyTaskItemScreen.h"

#include <algorithm>

REGISTER_COMPONENT(TaskUIItem);
REGISTER_COMPONENT(ProgressUIItem);
REGISTER_COMPONENT(UITaskPanelCtrl);
REGISTER_SCREEN(UITaskPanel);

void UITaskPanel::OnInit() {
    mCtrl = View<UITaskPanelCtrl>();
    logic = std::make_shared<OldUITaskLogicHelper>(buyPoint);
    logic->SetResources(mCtrl->sprites).RefreshPage(mCtrl->ima_change);
    for (const Ref<Button>& button : {mCtrl->btn_exit, mCtrl->btn_Close, mCtrl->btn_Go})
        RegisterScreenClose(button);
    // Requset calls back before it returns, so the cells are set up before the panel's event is
    // sent.
    questNetData.Requset([this](const std::shared_ptr<QuestNetData_UITaskPanel::LocalNetData>& list) {
        Sort(list->itemList);
        BuildCells(list);
    });
    buyPoint.task_panel_show();
}

UITaskPanel::Rows& UITaskPanel::Sort(Rows& rows) {
    // Moves claimed rows to the end and keeps the order within both groups: statuses 2, 0, 2, 1
    // become 0, 1, 2, 2.
    std::stable_partition(rows.begin(), rows.end(), [](const auto& row) { return row->status != 2; });
    return rows;
}

void UITaskPanel::BuildCells(const std::shared_ptr<QuestNetData_UITaskPanel::LocalNetData>& list) {
    // Must be set before Rebuild, because BindCell looks its rows up here and skips the cell when
    // there are none.
    rows = list;
    ReuseLayout& layout = *mCtrl->reuseLayout;
    layout.cellScreenBase = SubScreenClass::Of<UIDailyTaskItemScreen>();
    layout.onUpdateCell = {this, &UITaskPanel::BindCell};
    layout.cellCount = static_cast<int>(list->itemList.size());
    layout.Rebuild(true);
}

void UITaskPanel::BindCell(SubScreenBase& cell, int index) {
    if (!rows || index >= static_cast<int>(rows->itemList.size()))
        return;
    // The cast throws if the cell is of another class, so cellScreenBase in BuildCells has to name
    // this same type.
    auto& item = dynamic_cast<UIDailyTaskItemScreen&>(cell);
    const UITaskLogicInterface::Row& row = rows->itemList[index];
    row->isOld = false;
    item.InitData(row, logic);
    item.SetBurypoint(buyPoint);
}

void UITaskPanel::OnClose() {
    ScreenBase::OnClose();
    if (logic)
        logic->OnClose();
    // LoadAndShow is handed over as an action, so SetAdIsPlay determines whether and when it runs.
    AdPlayManger::Instance().SetAdIsPlay("TaskOpenCount", 103, {}, [] { AdPlayManger::Instance().LoadAndShow(303); });
}
