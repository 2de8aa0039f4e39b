/*
 * Ties a sub-screen's logic to its view: binding points each at the other, and the view then
 * passes its enable and disable events on to the logic. `Init` finds the enclosing screen through
 * the view before `OnInit` runs, so `OnInit` can use it.
 */
#include "framework/ui/SubScreenBase.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(UISubCtrlBase);

Ref<UICtrlBase> UISubCtrlBase::parentCtrl() {
    if (const Ref<UICtrlBase> found = Object().GetComponentInParent<UICtrlBase>())
        _parentCtrl = found;
    return _parentCtrl;
}

Ref<ScreenBase> UISubCtrlBase::parentScreen() {
    const Ref<UICtrlBase> parent = parentCtrl();
    if (!parent) {
        Log::Warning("{0}: no screen view encloses this sub-screen", Object().name);
        return nullptr;
    }
    return parent->screenBase;
}

void UISubCtrlBase::OnEnable() {
    if (screenBase)
        screenBase->OnEnable();
}

void UISubCtrlBase::OnDisable() {
    if (screenBase)
        screenBase->OnDisable();
}

SubScreenBase::SubScreenBase(const Ref<UISubCtrlBase>& ctrl, std::shared_ptr<ScreenParameter> param)
    : param(std::move(param)), _ctrl(ctrl) {
    if (_ctrl)
        _ctrl->screenBase = this;
}

SubScreenBase::~SubScreenBase() = default;

void SubScreenBase::ReBind(const Ref<UISubCtrlBase>& newCtrl) {
    _ctrl = newCtrl;
    if (_ctrl)
        _ctrl->screenBase = this;
    // Only the set-up runs again; `parentScreen` stays as `Init` found it.
    OnInit();
}

void SubScreenBase::UnBind() {
    if (_ctrl)
        _ctrl->screenBase = nullptr;
    _ctrl = nullptr;
}

void SubScreenBase::Show() {
    if (_ctrl)
        _ctrl->Object().SetActive(true);
}

void SubScreenBase::Hide() {
    if (_ctrl)
        _ctrl->Object().SetActive(false);
}

void SubScreenBase::Init() {
    parentScreen = _ctrl ? _ctrl->parentScreen() : Ref<ScreenBase>();
    OnInit();
}

void SubScreenBase::Destroy() {
    // The hook runs before the sub-screen expires, while its handles and weak callbacks still
    // work.
    OnDestroy();
    Expire();
}

bool SubScreenBase::IsShow() const {
    // Asks for the view's own flag, whatever the state of its parents.
    return _ctrl && _ctrl->Object().ActiveSelf();
}
