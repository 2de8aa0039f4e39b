#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"

class GuideEmigratedPanelCtrl : public UICtrlBase {
public:
    Ref<Button> WithDraw_btn;
    Ref<Button> Next_btn;

    COMPONENT_FIELDS(UICtrlBase, WithDraw_btn, Next_btn)
};

/// The tutorial's introduction page. Its confirm button closes it and finishes the introduction step; a tap on
/// its mask does nothing.
class GuideEmigratedPanelScreen final : public ScreenBase {
public:
    explicit GuideEmigratedPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("GuideEmigratedPanel", std::move(param)) {}

protected:
    void OnLoadSuccessed() override;
    void OnClickMask() override {}

private:
    void OnWithDraw();

    Ref<GuideEmigratedPanelCtrl> mCtrl;
};
