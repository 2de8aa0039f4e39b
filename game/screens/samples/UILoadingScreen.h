#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ScreenBase.h"

class Scheduler;

/// The view of the loading template screen: a picture, a button and two lines of text.
class UILoadingCtrl : public UICtrlBase {
public:
    Ref<Image> img;
    Ref<Button> btn;
    Ref<Text> text;
    Ref<Text> text1;

    COMPONENT_FIELDS(UICtrlBase, img, btn, text, text1)
};

/// A template for a screen that waits for a reply before it shows: it posts to "/11111" when made and shows once
/// that reply has come. It then shows the frame rate and the network's delay ten times a second.
class UILoadingScreen final : public ScreenBase {
public:
    static constexpr std::string_view protocol = "/11111";

    explicit UILoadingScreen(std::shared_ptr<ScreenParameter> param);

    std::vector<std::string> IsWaitNetData() override { return {std::string(protocol)}; }

    /// Writes the frame rate and the ping time.
    void ShowMonitor();

protected:
    void OnLoadSuccessed() override;

private:
    Ref<UILoadingCtrl> mCtrl;
    std::shared_ptr<Scheduler> monitor;
};
