#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ScreenBase.h"

class PlayerRemovePanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> User_btn;
    Ref<Button> Remove_btn;
    Ref<Text> Tips_txt;

    /// The points that the player must confirm.
    std::vector<Ref<Toggle>> toggles;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, User_btn, Remove_btn, Tips_txt, toggles)
};

/// The account-cancellation warning: once every point is ticked, it opens the SDK's cancellation view.
class PlayerRemovePanelScreen final : public ScreenBase {
public:
    explicit PlayerRemovePanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("PlayerRemovePanel", std::move(param)) {}

    /// Whether every point is ticked; true when there are none.
    bool AllTicked() const;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;
    void OnClose() override;

private:
    void OnRemove();

    Ref<PlayerRemovePanelCtrl> mCtrl;
};
