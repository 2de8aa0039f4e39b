/*
 * Connects a guide's record and action to what the player sees and clicks. OnLoadSuccessed keeps
 * the parameter and registers for events, OnShow tells the action to look for its target or send
 * its rectangle, and the event handlers place the copy or the cut-out. Completion goes back to
 * GuideManager by id, from a click or from the closing of a hollow screen. The later steps read
 * the kept parameter, so loading must come before showing.
 */
#include "framework/ui/guide/GuideScreens.h"

#include "engine/ui/Button.h"
#include "framework/core/EventManager.h"
#include "framework/ui/guide/GuideHelper.h"
#include "framework/ui/guide/GuideManager.h"
#include "framework/ui/guide/GuideMask.h"

REGISTER_COMPONENT(UIGuideOverlayCtrl);
REGISTER_COMPONENT(UIGuideHollowCtrl);

void UIGuideOverlayScreen::OnLoadSuccessed() {
    guide = Param<UIGuideScreenParam>();
    ctrl->isEnableMaskClose = !guide->data.isForce;
    // The hollow screen registers its own handler for this event; without the return, one event
    // would make two copies.
    if (dynamic_cast<UIGuideHollowScreen*>(this))
        return;
    RegisterFEvent(EventManager::OnGuideInstantiate.Register({this, &UIGuideOverlayScreen::OnGuideInstantiate}));
}

void UIGuideOverlayScreen::OnShow() {
    if (!guide->data.compName.empty() && guide->action)
        guide->action->FindCloneButton();
}

Ref<SceneObject> UIGuideOverlayScreen::CloneTarget(const Ref<SceneObject>& source, Vec3 position) {
    const Ref<SceneObject> copy = Instantiate(source, &ctrl->Object());
    copy->transform.SetPosition(position);
    // The callback captures the id alone, so it does not depend on this screen still existing when
    // the click comes.
    const int id = guide->data.id;
    GuideHelper::RelevanceCompEvent(copy, source, [id] { GuideManager::Instance().ComplateGuide(id); });
    return copy;
}

void UIGuideOverlayScreen::OnGuideInstantiate(Ref<SceneObject> source, Vec3 position) {
    if (source)
        CloneTarget(source, position);
}

void UIGuideHollowScreen::OnLoadSuccessed() {
    // Has to run first, since it sets `guide`, which the handlers registered below read.
    UIGuideOverlayScreen::OnLoadSuccessed();
    RegisterFEvent(EventManager::OnGuideInstantiate.Register({this, &UIGuideHollowScreen::OnGuideInstantiate}));
    RegisterFEvent(EventManager::OnGuideMaskRect.Register({this, &UIGuideHollowScreen::OnGuideMaskRect}));
    if (!maskObj)
        return;
    mask = maskObj->AddComponent<GuideMask>();
    const Ref<UIGuideHollowCtrl> view = View<UIGuideHollowCtrl>();
    // The hole follows the view's marker object, not the guide's real control; the two event
    // handlers give that object its size and place. Without a view the mask has no target and
    // takes every tap.
    mask->target = view ? view->maskRect : nullptr;
    mask->scale = 1;
    mask->scaleDuration = 1;
}

void UIGuideHollowScreen::OnShow() {
    const Rect& rect = guide->data.maskRect;
    // A component name takes precedence over the rectangle, and a rectangle of four zeros counts
    // as not set. With no name, (0, 0, 200, 100) is sent.
    if (!guide->data.compName.empty()) {
        if (guide->action)
            guide->action->FindCloneButton();
    } else if (rect.x != 0 || rect.y != 0 || rect.width != 0 || rect.height != 0) {
        if (auto* hollow = dynamic_cast<HollowGuideAction*>(guide->action.get()))
            hollow->SendMaskRect();
    }
}

void UIGuideHollowScreen::OnGuideInstantiate(Ref<SceneObject> source, Vec3 position) {
    if (!source)
        return;
    const Ref<SceneObject> copy = CloneTarget(source, position);
    if (const Ref<UIGuideHollowCtrl> view = View<UIGuideHollowCtrl>(); view && view->maskRect) {
        // Taken from the copy, so that the cut-out lies over the object that relays the clicks.
        view->maskRect->transform.SetSize(copy->transform.Size());
        view->maskRect->transform.SetPosition(copy->transform.Position());
    }
}

void UIGuideHollowScreen::OnGuideMaskRect(Rect rect) {
    const Ref<UIGuideHollowCtrl> view = View<UIGuideHollowCtrl>();
    if (!view || !view->maskRect)
        return;
    view->maskRect->transform.SetSize(rect.Size());
    view->maskRect->transform.SetAnchoredPosition(Vec2(rect.x, rect.y));
    if (const Ref<Button> button = view->maskRect->GetComponent<Button>()) {
        // Clears earlier listeners, so that a repeated event does not make one click complete the
        // guide several times.
        button->onClick.RemoveAllListeners();
        const int id = guide->data.id;
        button->onClick.AddListener([id] { GuideManager::Instance().ComplateGuide(id); });
    }
}

void UIGuideHollowScreen::OnClose() {
    // May follow a completion by click; the id is then recorded once more, but the action is not
    // ended again.
    GuideManager::Instance().ComplateGuide(guide->data.id);
}
