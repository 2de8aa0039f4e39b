/*
 * Takes a screen from initialisation through showing to closing, and keeps the table from which
 * screens are made by class name. Set-up hides an animated view at scale zero, showing grows it,
 * and closing clears its sub-screens and registrations before the view is released, at once or
 * when the closing animation ends. Clicks that close a screen go through `CloseSelf`, so a clone
 * closes itself while others leave through the manager.
 */
#include "framework/ui/ScreenBase.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/AssemblyHelper.h"
#include "framework/core/EventManager.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/SubScreenBase.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace {

// A function-local static is built on first use, so registrations that run at start-up from other
// source files find the map ready whatever their order.
auto& Factories() {
    static std::map<std::type_index, ScreenRegistry::Factory> factories;
    return factories;
}

} // namespace

ScreenBase::ScreenBase(std::string torbelName, std::shared_ptr<ScreenParameter> param)
    : torbelName(std::move(torbelName)), param(std::move(param)) {}

ScreenBase::~ScreenBase() = default;

void ScreenBase::OnClickMask() {
    if (ctrl && ctrl->isEnableMaskClose)
        CloseSelf();
}

void ScreenBase::OpenAnimation() {
    SceneObject& view = ctrl->Object();
    view.transform.SetLocalScale(0);
    MakeSequence().Append(TweenScale(view, 1.1f, 0.15f)).Append(TweenScale(view, 1.0f, 0.1f)).SetUnscaled();
}

void ScreenBase::CloseAnimation(Action<> onComplete) {
    SceneObject& view = ctrl->Object();
    // With a mask enabled, child 0 is taken to be the mask, which `SetMask` puts there; it goes at
    // once instead of shrinking with the view.
    if (ctrl->enableMask && view.ChildCount() > 0)
        view.Child(0)->SetActive(false);
    MakeSequence()
        .Append(TweenScale(view, 1.1f, 0.15f))
        .Append(TweenScale(view, 0.0f, 0.1f))
        .SetUnscaled()
        .OnComplete(std::move(onComplete));
}

void ScreenBase::Init() {
    isClosing = false;
    OnInit();
    // A view that grows in shows nothing until its animation starts with its first frame, rather than standing
    // at full size for the frame in which it was made, where a tap would press a button that then shrinks away.
    // Its set-up above still sees it at rest, to point at its buttons.
    if (ctrl && ctrl->isShowAnimation)
        ctrl->Object().transform.SetLocalScale(0);
}

void ScreenBase::ReInit(std::shared_ptr<ScreenParameter> newParam) {
    // The parameter is replaced first, so that `OnInit` reads the new one; the old sub-screens go
    // before it makes new ones.
    param = std::move(newParam);
    ClearSubScreens();
    OnInit();
}

void ScreenBase::LoadSuccessed() {
    isLoadSuccessed = true;
    OnLoadSuccessed();
}

void ScreenBase::Show() {
    EventManager::OnOpenUI.BroadcastMessage(*this);
    OnShow();
    if (ctrl && ctrl->isShowAnimation)
        OpenAnimation();
}

void ScreenBase::Hide() {
    OnHide();
}

void ScreenBase::Close() {
    ClearSubScreens();
    ClearFEvents();
    isClosing = true;
    EventManager::OnCloseUI.BroadcastMessage(*this);
    OnClose();
    // From here on, handles to the screen and its weak callbacks do nothing.
    Expire();
    // An override of `CloseAnimation` has to run the callback it is given, or the view is not
    // released.
    if (ctrl && ctrl->isShowAnimation) {
        // The animation may outlive every other holder of the screen, so it keeps the screen itself.
        CloseAnimation(Strong([this] { ReleaseView(); }));
    } else {
        ReleaseView();
    }
}

void ScreenBase::CloseSelf() {
    isClone ? Close() : GameUIManager::Instance().CloseUI(*this);
}

void ScreenBase::SetMask() {
    const Ref<SceneObject> mask = SceneObject::Create("Mask", &ctrl->Object());
    mask->transform.SetLocalPosition(Vec3(0));
    mask->transform.SetLocalScale(1);
    mask->SetSiblingIndex(0);
    mask->transform.SetSize(GameUIManager::Instance().uiCanvas()->GetTransform().Size());
    mask->AddComponent<Image>()->color = ctrl->maskCol;
    mask->AddComponent<Button>()->onClick.AddListener(Weak([this] { OnClickMask(); }));
    maskObj = mask;
}

void ScreenBase::ClearFEvents() {
    for (const EventHelper& helper : ReseaseList)
        helper.Resease();
    ReseaseList.clear();
}

void ScreenBase::RegisterScreenClose(const Ref<Button>& button) {
    // Weak, because the button stays on the view during the closing animation, when the screen has
    // already expired and a click must not close it twice.
    if (button)
        button->onClick.AddListener(Weak([this] { CloseSelf(); }));
}

Ref<SceneObject> ScreenBase::FindChild(std::string_view name) const {
    return ctrl ? ctrl->Object().Find(name) : nullptr;
}

void ScreenBase::ClearSubScreens() {
    // The list is emptied before any sub-screen is destroyed, so an `OnDestroy` that calls back
    // into the screen finds it empty and cannot disturb this loop.
    const auto subs = std::exchange(subScreenList, {});
    for (const auto& sub : subs)
        sub->Destroy();
}

void ScreenBase::DelSubScren(const SubScreenBase& sub) {
    const auto found = std::ranges::find(subScreenList, &sub, &std::shared_ptr<SubScreenBase>::get);
    if (found == subScreenList.end())
        return;
    // This copy keeps the sub-screen alive past the erase, which may drop its last other owner,
    // until `Destroy` has run.
    const std::shared_ptr<SubScreenBase> removed = *found;
    subScreenList.erase(found);
    removed->Destroy();
}

void ScreenBase::ClearSubScreensWhere(const std::function<bool(const SubScreenBase&)>& matches) {
    // Matches leave the list first and are destroyed afterwards, so no `OnDestroy` runs in the
    // middle of the erase.
    std::vector<std::shared_ptr<SubScreenBase>> removed;
    std::erase_if(subScreenList, [&](const std::shared_ptr<SubScreenBase>& sub) {
        if (!matches(*sub))
            return false;
        removed.push_back(sub);
        return true;
    });
    for (const auto& sub : removed)
        sub->Destroy();
}

void ScreenBase::ReleaseView() {
    if (ctrl) {
        SceneObject& view = ctrl->Object();
        view.SetActive(false);
        VintaroHelper::Instance().ReleaseInstance(&view);
    }
}

void ScreenRegistry::Add(const std::type_info& type, Factory factory) {
    AssemblyHelper::Join(ClassModule::Game, type);
    Factories().insert_or_assign(type, factory);
}

ScreenRegistry::Factory ScreenRegistry::Find(std::string_view name) {
    const std::optional<ClassInfo> type = AssemblyHelper::Instance().GetType(name);
    // The name leads to a type and the type to its factory; a known class that has no factory
    // gives null just like an unknown name.
    const auto found = type ? Factories().find(type->type) : Factories().end();
    return found == Factories().end() ? nullptr : found->second;
}

std::vector<std::string> ScreenRegistry::Names() {
    std::vector<std::string> names;
    for (const ClassInfo& each : AssemblyHelper::Instance().GetTypes())
        if (Factories().contains(each.type))
            names.push_back(each.name);
    std::ranges::sort(names);
    return names;
}
