#pragma once

#include "framework/ui/ScreenBase.h"

class UIMaskPanelCtrl : public UICtrlBase {
public:
};

/// A full-screen blocker of input, opened and closed by `UITools::SetMaskPanel`.
class UIMaskPanel final : public ScreenBase {
public:
    explicit UIMaskPanel(std::shared_ptr<ScreenParameter> param) : ScreenBase("UIMaskPanel", std::move(param)) {}

    Ref<UIMaskPanelCtrl> mctrl;
    int asd = 0;
};
