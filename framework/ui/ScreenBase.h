#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventHelper.h"
#include "framework/ui/UICtrlBase.h"

#include <functional>
#include <map>

class Button;
class SubScreenBase;
class UISubCtrlBase;

/// The logic of one screen, dialog or pop-up, bound to its view (`UICtrlBase`) by the screen manager. Screens are
/// shared-owned: the manager holds an open screen, and a callback made with `Strong` keeps a closed one alive until
/// it has run. Once a screen has closed, handles to it read as empty and its `Weak` callbacks do nothing.
///
/// A screen binds its widgets and reads its parameter (`Param<T>()`) in `OnLoadSuccessed`, which runs inside the
/// open call just before `OnInit`; `OnShow` follows before the view's first frame. Opening a screen that is already
/// open hands it the new parameter and runs `OnInit` alone, so a screen that can be opened again reads it there.
///
///     class BreakOffPanelScreen final : public ScreenBase {
///     public:
///         explicit BreakOffPanelScreen(std::shared_ptr<ScreenParameter> param)
///             : ScreenBase("BreakOffPanel", std::move(param)) {}
///     protected:
///         void OnLoadSuccessed() override { mCtrl = View<BreakOffPanelCtrl>(); ... }
///     };
///     REGISTER_SCREEN(BreakOffPanelScreen);
class ScreenBase : public LogicObject {
public:
    ScreenBase(std::string torbelName, std::shared_ptr<ScreenParameter> param);
    ~ScreenBase() override;

    /// The template's address; the view is named after it.
    std::string torbelName;
    std::shared_ptr<ScreenParameter> param;
    Ref<SceneObject> _perfab;
    Ref<SceneObject> maskObj;
    Ref<UICtrlBase> ctrl;

    /// Drawing order: larger is drawn above.
    int order = 0;

    std::vector<std::shared_ptr<SubScreenBase>> subScreenList;

    /// Registrations released when the screen closes.
    std::vector<EventHelper> ReseaseList;

    bool isClone = false;
    bool isLoadSuccessed = false;
    bool isClosing = false;

    // What a screen may override.
    virtual void OnClickMask();
    virtual void OpenAnimation();
    virtual void CloseAnimation(Action<> onComplete);
    virtual void Refresh() {}
    virtual void OnInit() {}

    /// The backend paths whose replies the screen waits for before it shows.
    virtual std::vector<std::string> IsWaitNetData() { return {}; }

    virtual void OnLoadSuccessed() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

    // Driven by the screen manager.
    void Init();
    void ReInit(std::shared_ptr<ScreenParameter> newParam);
    void LoadSuccessed();
    void Show();
    void Hide();
    void Close();

    /// Closes through the manager, or directly for a clone.
    void CloseSelf();
    void SetIsClone(bool clone) { isClone = clone; }

    /// Makes the full-screen mask behind the view.
    void SetMask();

    void RegisterFEvent(EventHelper helper) { ReseaseList.push_back(std::move(helper)); }
    void ClearFEvents();

    /// A click on the button closes the screen; an empty button is ignored.
    void RegisterScreenClose(const Ref<Button>& button);

    /// The object at a path below the view; empty when there is none.
    Ref<SceneObject> FindChild(std::string_view name) const;

    template <class T>
    Ref<T> FindChild(std::string_view name) const {
        const Ref<SceneObject> child = FindChild(name);
        return child ? child->GetComponent<T>() : nullptr;
    }

    /// The bound view as its own class; empty when it is not one.
    template <class T>
    Ref<T> View() const {
        return ctrl.As<T>();
    }

    /// The parameter as its own record; a default one when the opener gave none of that kind.
    template <class T>
    std::shared_ptr<T> Param() const {
        auto typed = std::dynamic_pointer_cast<T>(param);
        return typed ? typed : std::make_shared<T>();
    }

    /// The key under which the manager keeps the screen: its class name.
    virtual std::string Key() const { return TypeName(typeid(*this)); }

    // Sub-screens, which the screen owns and destroys when it re-initialises or closes.
    template <class T>
    std::shared_ptr<T> CreateSubScreen(const Ref<UISubCtrlBase>& subCtrl, std::shared_ptr<ScreenParameter> subParam) {
        auto created = std::make_shared<T>(subCtrl, std::move(subParam));
        created->Init();
        subScreenList.push_back(created);
        return created;
    }

    template <class T>
    std::shared_ptr<T> GetSubScreen() const {
        for (const auto& sub : subScreenList)
            if (auto typed = std::dynamic_pointer_cast<T>(sub))
                return typed;
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetSubScreens() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& sub : subScreenList)
            if (auto typed = std::dynamic_pointer_cast<T>(sub))
                found.push_back(std::move(typed));
        return found;
    }

    void ClearSubScreens();

    template <class T>
    void ClearSubScreens() {
        ClearSubScreensWhere([](const SubScreenBase& sub) { return dynamic_cast<const T*>(&sub) != nullptr; });
    }

    void DelSubScren(const SubScreenBase& sub);

private:
    void ClearSubScreensWhere(const std::function<bool(const SubScreenBase&)>& matches);
    void ReleaseView();
};

/// Makes screens by class, for opening by name. Screen classes belong to the game's module, where
/// `AssemblyHelper` finds them by name.
namespace ScreenRegistry {

using Factory = std::shared_ptr<ScreenBase> (*)(std::shared_ptr<ScreenParameter> param);

void Add(const std::type_info& type, Factory factory);

/// Null for a name that names no screen class of the game's module.
Factory Find(std::string_view name);

/// Every registered class name, in alphabetical order.
std::vector<std::string> Names();

} // namespace ScreenRegistry

/// Lets a screen class be opened by name. Write it once, in the screen's source file.
#define REGISTER_SCREEN(Type)                                                                                          \
    REGISTER_AT_START_UP(                                                                                              \
        ScreenRegistry::Add(typeid(Type), [](std::shared_ptr<ScreenParameter> param) -> std::shared_ptr<ScreenBase> {  \
            return std::make_shared<Type>(std::move(param));                                                           \
        }))
