#pragma once

#include "framework/ui/ScreenBase.h"

/// The view of the loaded screen, which has no widgets.
class LoadedPanelCtrl : public UICtrlBase {
public:
};

/// A screen that only binds its view; the game does not open it.
class LoadedPanelScreen final : public ScreenBase {
public:
    explicit LoadedPanelScreen(std::shared_ptr<ScreenParameter> param) : ScreenBase("LoadedPanel", std::move(param)) {}

protected:
    void OnLoadSuccessed() override { mCtrl = View<LoadedPanelCtrl>(); }

private:
    Ref<LoadedPanelCtrl> mCtrl;
};
