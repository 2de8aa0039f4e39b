#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ReuseLayout.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/tasks/BuyPoint_UITaskPanel.h"
#include "game/screens/tasks/ProgressUIItem.h"
#include "game/screens/tasks/QuestNetData_UITaskPanel.h"
#include "game/screens/tasks/UITaskLogicInterface.h"
#include "game/screens/widgets/GameLevelTool.h"

/// Widgets of a task row, without behaviour.
class TaskUIItem : public Component {
public:
    Ref<Text> txt_MoneyAmount;
    Ref<Text> txt_TaskDes;
    Ref<Slider> sldr_Progress;
    Ref<Text> txt_ProgressValue;
    Ref<Button> btn_Go;
    Ref<Text> txt_btnText;

    COMPONENT_FIELDS(Component, txt_MoneyAmount, txt_TaskDes, sldr_Progress, txt_ProgressValue, btn_Go, txt_btnText)
};

class UITaskPanelCtrl : public UICtrlBase {
public:
    Ref<Button> btn_exit;
    Ref<ReuseLayout> reuseLayout;

    /// The title images: the title and the daily tasks' subtitle.
    std::vector<Ref<Image>> ima_change;

    /// The title sprites: the level tasks' and the daily tasks'.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<std::shared_ptr<Sprite>> spritesTitle;
    Ref<Button> btn_Close;
    Ref<Button> btn_Go;
    Ref<ScrollRect> sv;
    Ref<TaskUIItem> taskItem;
    /// The withdraw-progress widget under the list.
    Ref<GameLevelTool> levelTool;

    COMPONENT_FIELDS(UICtrlBase, btn_exit, reuseLayout, ima_change, sprites, spritesTitle, btn_Close, btn_Go, sv,
                     taskItem, levelTool)
};

/// The task list: one row per task with its reward, progress and claim button.
class UITaskPanel final : public ScreenBase {
public:
    using Rows = std::vector<UITaskLogicInterface::Row>;

    explicit UITaskPanel(std::shared_ptr<ScreenParameter> param) : ScreenBase("UITaskPanel", std::move(param)) {}

    /// Moves every claimed row (status 2) to the end; each group keeps its order.
    static Rows& Sort(Rows& rows);

protected:
    void OnInit() override;
    void OnClose() override;

private:
    void BuildCells(const std::shared_ptr<QuestNetData_UITaskPanel::LocalNetData>& list);
    void BindCell(SubScreenBase& cell, int index);

    Ref<UITaskPanelCtrl> mCtrl;
    QuestNetData_UITaskPanel questNetData;
    std::shared_ptr<QuestNetData_UITaskPanel::LocalNetData> rows;
    BuyPoint_UITaskPanel buyPoint;
    std::shared_ptr<UITaskLogicInterface> logic;
};
