/*
 * Shows one task row and reacts to its button. InitData stores the row and the strategy and draws
 * the row through Refresh; it must run before the first click, because the click handler reads the
 * row without a null test. The row is shared with the task screen's list, so whatever is changed
 * here changes there too. A claim is passed to the strategy, which decides how the reward is
 * fetched.
 */
#include "game/screens/tasks/UIDailyTaskItemScreen.h"

#include "engine/base/Format.h"
#include "framework/ui/GameUIManager.h"
#include "game/screens/chest/DailyTreasureChestPanelScreen.h"
#include "game/screens/tasks/NewEditorTaskLogicHelper.h"
#include "game/screens/tasks/OldUITaskLogicHelper.h"
#include "game/screens/tasks/UITaskPanel.h"

REGISTER_COMPONENT(UIDailyTaskItem);

void UIDailyTaskItemScreen::OnInit() {
    view = View<UIDailyTaskItem>();
    // Clearing first leaves a single handler on the button if OnInit runs again on the same view;
    // otherwise one click would claim twice.
    view->btn_withDraw->onClick.RemoveAllListeners();
    view->btn_withDraw->onClick.AddListener({this, &UIDailyTaskItemScreen::OnClickWithDraw});
}

UIDailyTaskItemScreen& UIDailyTaskItemScreen::InitData(const UITaskLogicInterface::Row& row,
                                                       std::shared_ptr<UITaskLogicInterface> strategy) {
    index = row->id;
    money = row->moneyNum;
    logic = std::move(strategy);
    data = row;
    Refresh();
    return *this;
}

void UIDailyTaskItemScreen::Refresh() {
    stage = data->status;
    // Any status other than 0 or 1 counts as claimed: 2 and 3 both give sprite 2 and the "done"
    // label.
    const int sprite = stage == 1 ? 1 : stage == 0 ? 0 : 2;
    // With too few sprites the button keeps its current picture.
    if (sprite < static_cast<int>(view->sprites.size()))
        view->btn_image->sprite = view->sprites[sprite];
    const SceneObject& image = view->btn_image->Object();
    // The label is found by position, so the button's text must stay the first child; without a
    // child or a Text on it, the label is skipped.
    if (const Ref<Text> label = image.ChildCount() > 0 ? image.Child(0)->GetComponent<Text>() : Ref<Text>())
        label->text = stage == 1 ? "领取" : stage == 0 ? "去完成" : "已完成";
    view->moneyCount->text = ToText(data->moneyNum) + "元";
    view->describe->text = data->describe;
    // Caps the progress in the shared row itself: 40 of 33 becomes 33, which reads "33/33" with a
    // full bar.
    data->slider_curAccomiplishTaskDemand =
        std::min(data->slider_curAccomiplishTaskDemand, data->slider_FullTaskDemand);
    const int current = data->slider_curAccomiplishTaskDemand;
    const int full = data->slider_FullTaskDemand;
    // A demand of 0 gives an empty bar instead of a division by zero; 22 of 33 gives about 0.67.
    view->slider->SetValueWithoutNotify(full != 0 ? static_cast<float>(current) / static_cast<float>(full) : 0.f);
    view->sliderTxt->text = Format("{0}/{1}", current, full);
}

void UIDailyTaskItemScreen::OnClickWithDraw() {
    // The strategy's concrete type picks the event, which is sent on every click whatever the
    // status. A new strategy class sends none until it gets a branch here.
    if (dynamic_cast<OldUITaskLogicHelper*>(logic.get())) {
        Log::Info("老版本");
        burypoint.task_reward(index, money);
    } else if (dynamic_cast<NewEditorTaskLogicHelper*>(logic.get())) {
        Log::Info("新版本");
        burypoint.daily_task_click(index, money);
    }
    // A claimable row leaves the task screen open, since the strategy closes it once the claim
    // goes ahead. A to-do row closes it at once, and a claimed row does nothing.
    if (data->status == 1 && logic) {
        logic->OpenReward(index, data);
    } else if (data->status == 0) {
        if (data->isNeedSkipScreen)
            GameUIManager::Instance().OpenUI<DailyTreasureChestPanelScreen>();
        GameUIManager::Instance().CloseUI<UITaskPanel>();
    }
    Log::Info("当前任务id:{0}", index);
}
