#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/ui/SubScreenBase.h"
#include "game/screens/tasks/BuyPoint_UITaskPanel.h"
#include "game/screens/tasks/UITaskLogicInterface.h"

/// The view of one task row.
class UIDailyTaskItem : public UISubCtrlBase {
public:
    Ref<Button> btn_withDraw;

    /// The button's sprites by state: 0 to do, 1 claimable, 2 claimed.
    std::vector<std::shared_ptr<Sprite>> sprites;

    /// The button's image; its first child carries the button's text.
    Ref<Image> btn_image;
    Ref<Text> moneyCount;
    Ref<Text> describe;
    Ref<Text> sliderTxt;
    Ref<Slider> slider;

    COMPONENT_FIELDS(UISubCtrlBase, btn_withDraw, sprites, btn_image, moneyCount, describe, sliderTxt, slider)
};

/// One row of the task list: its reward, description, progress and button.
class UIDailyTaskItemScreen final : public SubScreenBase {
public:
    using SubScreenBase::SubScreenBase;

    /// Shows the row and claims it through the strategy.
    UIDailyTaskItemScreen& InitData(const UITaskLogicInterface::Row& row,
                                    std::shared_ptr<UITaskLogicInterface> strategy);

    void SetBurypoint(BuyPoint_UITaskPanel buyPoint) { burypoint = buyPoint; }

    /// The row's id.
    int index = 0;
    int stage = 0;

    /// The row's reward in yuan.
    double money = 0;

protected:
    void OnInit() override;

private:
    void Refresh();
    void OnClickWithDraw();

    Ref<UIDailyTaskItem> view;
    std::shared_ptr<UITaskLogicInterface> logic;
    UITaskLogicInterface::Row data;
    BuyPoint_UITaskPanel burypoint;
};
