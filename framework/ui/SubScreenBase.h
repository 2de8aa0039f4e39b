#pragma once

#include "framework/ui/ScreenBase.h"

class SubScreenBase;

/// The view of a sub-screen: a component somewhere inside a screen's view, or a cell of a list view.
class UISubCtrlBase : public Component {
public:
    /// The bound logic; empty while unbound.
    Ref<SubScreenBase> screenBase;

    /// Set by list views on the views that they recycle.
    bool isJoinReuse = false;

    COMPONENT_FIELDS(Component, isJoinReuse)

    /// The nearest screen view on this object or above it; the last one found when the view has since moved out.
    Ref<UICtrlBase> parentCtrl();

    /// The screen of `parentCtrl`; empty, with a warning, when there is none.
    Ref<ScreenBase> parentScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UICtrlBase> _parentCtrl;
};

/// The logic of a part of a screen, such as a list cell, bound to a `UISubCtrlBase`. Its owner (a screen or a list
/// view) destroys it; from then on its handles and weak callbacks do nothing.
class SubScreenBase : public LogicObject {
public:
    SubScreenBase(const Ref<UISubCtrlBase>& ctrl, std::shared_ptr<ScreenParameter> param);
    ~SubScreenBase() override;

    std::shared_ptr<ScreenParameter> param;

    /// The screen whose view encloses this one's, taken at `Init`.
    Ref<ScreenBase> parentScreen;

    const Ref<UISubCtrlBase>& ctrl() const { return _ctrl; }

    virtual void ReBind(const Ref<UISubCtrlBase>& newCtrl);
    virtual void UnBind();
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Show();
    virtual void Hide();

    void Init();
    void Destroy();
    bool IsShow() const;

    /// The bound view as its own class; empty when it is not one.
    template <class T>
    Ref<T> View() const {
        return _ctrl.As<T>();
    }

    /// The parameter as its own record; a default one when none of that kind was given.
    template <class T>
    std::shared_ptr<T> Param() const {
        auto typed = std::dynamic_pointer_cast<T>(param);
        return typed ? typed : std::make_shared<T>();
    }

private:
    Ref<UISubCtrlBase> _ctrl;
};
