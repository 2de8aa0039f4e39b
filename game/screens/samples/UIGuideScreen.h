#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"

/// The view of the guide template screen: a button and the object that a guide points at.
class UIGuideCtrl : public UICtrlBase {
public:
    Ref<Button> btn;
    Ref<SceneObject> target;

    COMPONENT_FIELDS(UICtrlBase, btn, target)
};

/// A template for a screen that a guide points into; its button logs "OnClick".
class UIGuideScreen final : public ScreenBase {
public:
    explicit UIGuideScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("UIGuide", std::move(param)) {}

protected:
    void OnLoadSuccessed() override;

private:
    static void OnClick();
};
