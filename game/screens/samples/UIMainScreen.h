#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ReuseLayout.h"
#include "framework/ui/ScreenBase.h"

/// The view of the main template screen: a recycling list, a picture and a button.
class UIMain : public UICtrlBase {
public:
    Ref<ReuseLayout> reuseLayout;
    Ref<Image> img;
    Ref<Button> btn;

    COMPONENT_FIELDS(UICtrlBase, reuseLayout, img, btn)
};

/// A template for a screen with a list; its button logs " mainCtrl.btn ".
class UIMainScreen final : public ScreenBase {
public:
    explicit UIMainScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("UIMain", std::move(param)) {}

    /// Fills a list cell; the template leaves cells as they are.
    void OnUpdateCell(SubScreenBase& cell, int index);

protected:
    void OnLoadSuccessed() override;

private:
    static void OnClick();
};
