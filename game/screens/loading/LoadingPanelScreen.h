#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ScreenBase.h"

class LoadingPanelCtrl : public UICtrlBase {
public:
    /// The percentage.
    Ref<Text> Login_txt;
    Ref<Slider> Load_sldr;

    /// The links to the user agreement and the privacy policy.
    Ref<Text> userProtocol;
    Ref<Text> privateProtocol;

    /// Element 0 shows once a login record exists, element 1 (the WeChat login) until then.
    std::vector<Ref<SceneObject>> hideGroup;
    Ref<Button> wchatBtn;

    /// The agreement accepted.
    Ref<Toggle> toggle;

    COMPONENT_FIELDS(UICtrlBase, Login_txt, Load_sldr, userProtocol, privateProtocol, hideGroup, wchatBtn, toggle)
};

/// The loading screen: the loading bar with its percentage and, until the player has logged in with WeChat once,
/// the WeChat login with the agreement box and its two links.
///
/// Two writers move the bar. The start-up states set it with `SetProgress`; the bar routine creeps towards the
/// target of `ChangeLoadingProgress` and closes the screen when it is full. The bar shows the higher of the two,
/// so it never runs backwards.
class LoadingPanelScreen final : public ScreenBase {
public:
    explicit LoadingPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("LoadingPanel", std::move(param)) {}

    /// Sets the bar at once, to 1 from 0.95 on, with its percentage; a value below the one shown is not shown.
    void SetProgress(float value);

    /// Sets the bar routine's target; at exactly 0.2 the login groups are shown again.
    void SetPro(float va);

    /// The animated bar value and its target.
    float curVA = 0;
    float maxVA = 0;

protected:
    void OnLoadSuccessed() override;

private:
    Routine BarRoutine();
    void GetLocalData(float code);
    void WxLogin();
    void OnWxLogin(bool success);
    void ShowGroups(bool loggedIn);

    Ref<LoadingPanelCtrl> mCtrl;

    /// The highest value shown so far.
    float shown = 0;
};
