#pragma once

#include "framework/ui/ScreenBase.h"

class UICurrecyCtrl : public UICtrlBase {
public:
};

/// The shared currency bar that the screen manager opens and closes for the screens that ask for it.
class UICurrencyScreen final : public ScreenBase {
public:
    explicit UICurrencyScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("UICurrecy", std::move(param)) {}

protected:
    void OnLoadSuccessed() override;
};
