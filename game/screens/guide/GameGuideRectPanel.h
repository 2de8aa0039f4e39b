#pragma once

#include "framework/ui/ScreenBase.h"

class GuideMask;
struct PointerEventData;

/// The parameter of the highlight panel: the rectangle to highlight, in units of the UI canvas around its centre
/// (x and y give the bottom-left corner).
struct GameGuideRectPanelPara : ScreenParameter {
    Rect rect;

    GameGuideRectPanelPara& SetRect(Rect value) {
        rect = value;
        return *this;
    }
};

/// The view of the highlight panel: `guideController` holds the cut-out layer.
class GameGuideRectPanelCtrl : public UICtrlBase {
public:
    Ref<SceneObject> guideController;

    COMPONENT_FIELDS(UICtrlBase, guideController)
};

/// Dims the screen except for a rectangular hole over the parameter's rectangle; a tap inside the hole reaches
/// what lies below. Without a rectangle it shows only the dim layer, and a tap on it closes the panel.
class GameGuideRectPanel final : public ScreenBase {
public:
    explicit GameGuideRectPanel(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("GameGuideRectPanel", std::move(param)) {}

    /// The object's rectangle in units of the UI canvas around its centre.
    static Rect CanvasRectOf(const SceneObject& object);

    /// The hole's target; empty when the panel has none.
    Ref<SceneObject> Target() const { return target; }

protected:
    void OnLoadSuccessed() override;

private:
    void CloseOnTap(PointerEventData& eventData);

    Ref<GameGuideRectPanelCtrl> mCtrl;
    Ref<SceneObject> target;
    Ref<GuideMask> highlight;
};
