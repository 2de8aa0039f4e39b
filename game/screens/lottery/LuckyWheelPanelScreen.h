#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ScreenBase.h"

#include <vector>

class LuckyWheelPanelCtrl : public UICtrlBase {
public:
    Ref<Button> btn_Close;
    /// The highlight that runs round the cells.
    Ref<Image> img_selected;
    Ref<Button> btn_Raffle;
    /// The eight cells, in the order the highlight visits them.
    std::vector<Ref<SceneObject>> itemsTrans;

    COMPONENT_FIELDS(UICtrlBase, btn_Close, img_selected, btn_Raffle, itemsTrans)
};

/// The eight-cell wheel: a highlight runs 40 quick steps round the cells and then slows down onto the chosen one.
class LuckyWheelPanelScreen final : public ScreenBase {
public:
    static constexpr int cellCount = 8;
    static constexpr int fastSteps = 40;
    static constexpr float fastInterval = 0.06f;
    static constexpr float slowInterval = 0.2f;

    explicit LuckyWheelPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("LuckyWheelPanel", std::move(param)) {}

    void Raffle();

    /// Runs the highlight and stops it on cell `id`, then runs `onCompleted`.
    void ShowAnim(int id, Action<> onCompleted);

    /// The number of slow steps from the cell after `index` steps to cell `id`: at least one, a full round more
    /// when the highlight is already on or past it.
    static int SlowSteps(int id, int index);

    /// Steps taken so far.
    int Steps() const { return index; }

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    void Step();

    Ref<LuckyWheelPanelCtrl> mCtrl;
    int index = 0;
};
