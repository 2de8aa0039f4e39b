#pragma once

#include "framework/ui/ScreenBase.h"
#include "framework/ui/guide/GuideAction.h"

class GuideMask;

/// The view of the overlay guide screen.
class UIGuideOverlayCtrl : public UICtrlBase {};

/// The view of the hollow guide screen: `maskRect` marks the cut-out and carries the button that completes the
/// guide.
class UIGuideHollowCtrl : public UICtrlBase {
public:
    Ref<SceneObject> maskRect;

    COMPONENT_FIELDS(UICtrlBase, maskRect)
};

/// Shows a clickable copy of the guide's target above the dark mask; a click on the copy reaches the real
/// control and completes the guide. Unless the guide is forced, a click on the mask only closes the screen.
class UIGuideOverlayScreen : public ScreenBase {
public:
    explicit UIGuideOverlayScreen(std::shared_ptr<ScreenParameter> param, std::string address = "UIGuideOverlay")
        : ScreenBase(std::move(address), std::move(param)) {}

protected:
    void OnLoadSuccessed() override;
    void OnShow() override;

    /// Puts a copy of the target at its place and relays the copy's clicks; gives the copy.
    Ref<SceneObject> CloneTarget(const Ref<SceneObject>& source, Vec3 position);

    std::shared_ptr<UIGuideScreenParam> guide;

private:
    void OnGuideInstantiate(Ref<SceneObject> source, Vec3 position);
};

/// Darkens everything but a cut-out around the target, or around the guide's rectangle when it has no target.
/// Closing the screen completes the guide.
class UIGuideHollowScreen : public UIGuideOverlayScreen {
public:
    explicit UIGuideHollowScreen(std::shared_ptr<ScreenParameter> param)
        : UIGuideOverlayScreen(std::move(param), "UIGuideHollow") {}

    Ref<GuideMask> mask;

protected:
    void OnLoadSuccessed() override;
    void OnShow() override;
    void OnClose() override;

private:
    void OnGuideInstantiate(Ref<SceneObject> source, Vec3 position);
    void OnGuideMaskRect(Rect rect);
};
