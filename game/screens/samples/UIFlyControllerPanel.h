#pragma once

#include "framework/ui/ScreenBase.h"

/// The view of the fly template screen: the template object of one fly unit.
class UIFlyControllerPanelCtrl : public UICtrlBase {
public:
    Ref<SceneObject> flyUnit;

    COMPONENT_FIELDS(UICtrlBase, flyUnit)
};

/// A template for a screen that flies units; it shares its template with the task screen. The view is empty when
/// the template carries another view.
class UIFlyControllerPanel final : public ScreenBase {
public:
    explicit UIFlyControllerPanel(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("UITaskPanel", std::move(param)) {}

    /// The template plays no animation.
    void ShowAni() {}

    Ref<UIFlyControllerPanelCtrl> mCtrl;

protected:
    void OnInit() override { mCtrl = View<UIFlyControllerPanelCtrl>(); }
};
