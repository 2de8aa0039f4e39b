#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"

/// What the blocking dialog says and does: its text, and what confirming and exiting run. Either action may be
/// empty.
struct BreakOffPanelScreenParameter : ScreenParameter {
    BreakOffPanelScreenParameter() = default;
    BreakOffPanelScreenParameter(std::string content, Action<> ok, Action<> exit)
        : onOk(std::move(ok)), onExit(std::move(exit)), content(std::move(content)) {}

    Action<> onOk;
    Action<> onExit;
    std::string content;
};

class BreakOffPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> Begin_btn;
    Ref<Text> Txt_Tips;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Begin_btn, Txt_Tips)
};

/// The blocking dialog of network, configuration and login failures. Both buttons run their action and close it;
/// a tap beside the card does nothing.
class BreakOffPanelScreen final : public ScreenBase {
public:
    explicit BreakOffPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("BreakOffPanel", std::move(param)) {}

    /// Shows the text of a login failure (`ELoginFailStatus`).
    void InitTips(int eLoginFailStatus);

    /// The text shown for a login failure; empty for a status without one.
    static std::string_view TipsFor(int eLoginFailStatus);

protected:
    void OnLoadSuccessed() override;

private:
    void OnBegin();
    void OnExit();

    Ref<BreakOffPanelCtrl> mCtrl;
    std::shared_ptr<BreakOffPanelScreenParameter> mParam;
};
