#pragma once

#include "framework/ui/ScreenBase.h"
#include "game/screens/tools/UIFlapScreen.h"

/// The first message of the toast host.
struct UIRollTipMsgBoxParameter : ScreenParameter {
    UIRollTipMsgBoxParameter() = default;
    explicit UIRollTipMsgBoxParameter(std::string content) : content(std::move(content)) {}

    std::string content;
};

class UIRollTipMsgBoxCtrl : public UICtrlBase {
public:
    /// The hidden template of one toast.
    Ref<UIFlapScreenCtrl> flapScreenCtrl;

    /// Where a toast appears, and where the first one comes to rest.
    Ref<SceneObject> origon;
    Ref<SceneObject> end;

    /// The vertical distance between the resting places of stacked toasts, in canvas units.
    float space = 90;

    COMPONENT_FIELDS(UICtrlBase, flapScreenCtrl, origon, end, space)
};

/// The host of the toasts. It opens with the first toast and stays open; the toasts alive are its sub-screens.
/// Each toast appears at `origon`, stays 1 s, fades out in 0.4 s while it slides for 1.5 s to its slot below
/// `end`, and is removed 2.5 s after it appeared.
class UIRollTipMsgBox final : public ScreenBase {
public:
    explicit UIRollTipMsgBox(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("UIRollTipMsgBox", std::move(param)) {}

    /// Adds one toast.
    void ShowUIFlapScreen(const std::string& content);

    /// Runs a toast's motion to `endPos`, after which it is removed.
    void ShowMove(const std::shared_ptr<UIFlapScreen>& flapScreen, Vec3 endPos);

    static constexpr float stay = 1;
    static constexpr float slide = 1.5f;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    Ref<UIRollTipMsgBoxCtrl> m_Ctrl;
    std::shared_ptr<UIRollTipMsgBoxParameter> m_Param;
};
