#pragma once

#include "framework/core/SingletonMono.h"
#include "framework/ui/ScreenBase.h"

#include <map>

class Camera;
class Canvas;
class CanvasScaler;
class EventSystem;
class RawImage;

/// Opens, orders, hides and closes every screen. It sits on the UI root, whose canvas holds the screens' parent
/// (`uiRoot`, child 0) and the notch bar (`screenMask`, child 1), and whose first raw image is the frozen
/// background that a full-screen dialog can show. Main thread only.
///
/// Opening a screen that is open or loading only warns and drops the new parameter. A screen stays in
/// `loadingList` from its open until its close.
class GameUIManager : public SingletonMono<GameUIManager> {
public:
    bool isScreenMaskEnable = true;
    bool isPortrait = true;
    bool isEnableCurrency = false;
    bool _isEnableMotchHandler = false;

    /// Seconds that a screen may wait for its backend replies before it is closed.
    float netWaitTime = 5;

    COMPONENT_FIELDS(Component, isScreenMaskEnable, isPortrait, isEnableCurrency, _isEnableMotchHandler, netWaitTime)

    /// Bound screens by key.
    std::map<std::string, std::shared_ptr<ScreenBase>, std::less<>> uiContainer;

    /// Screens opened and not yet closed, by key.
    std::map<std::string, std::shared_ptr<ScreenBase>, std::less<>> loadingList;

    /// Every bound screen in the order of binding.
    std::vector<std::shared_ptr<ScreenBase>> uiStatus;

    /// Opens screen class T; when it opens anew, its `OnLoadSuccessed` and `OnInit` have run on return.
    template <class T>
    void OpenUI(std::shared_ptr<ScreenParameter> param = nullptr) {
        Open(TypeName(typeid(T)), param, [&param] { return std::make_shared<T>(std::move(param)); });
    }

    /// Opens the screen class of that name.
    void OpenCSUI(const std::string& className, std::shared_ptr<ScreenParameter> parameter = nullptr);

    /// Opens screen class T from another address, synchronously.
    template <class T>
    void OpenUI(const std::string& torbel, std::shared_ptr<ScreenParameter> param) {
        Open(KeyOf<T>(torbel), param, [&] { return Make<T>(torbel, std::move(param)); });
    }

    /// Opens screen class T from an address, instantiating it at the start of the next frame.
    template <class T>
    void OpenUIAsync(const std::string& torbelName, std::shared_ptr<ScreenParameter> parameter) {
        OpenAsync(TypeName(typeid(T)), KeyOf<T>(torbelName), parameter,
                  [&] { return Make<T>(torbelName, std::move(parameter)); });
    }

    /// Opens the script-driven screen at the address, at the start of the next frame. It is kept under
    /// "LuaScreenHelper_" followed by the address.
    void OpenLuaUI(const std::string& name, std::shared_ptr<ScreenParameter> parameter = nullptr);

    /// Opens from a template that is already loaded; gives the screen.
    template <class T>
    std::shared_ptr<T> OpenUIByLocal(const Ref<SceneObject>& source, std::shared_ptr<ScreenParameter> parameter) {
        return std::static_pointer_cast<T>(OpenByLocal(TypeName(typeid(T)), source, parameter,
                                                       [&] { return std::make_shared<T>(std::move(parameter)); }));
    }

    /// Makes and binds screen class T with no loading record and no test whether it is open.
    template <class T>
    std::shared_ptr<T> AddUI(std::shared_ptr<ScreenParameter> param = nullptr) {
        return std::static_pointer_cast<T>(Add(std::make_shared<T>(std::move(param))));
    }

    template <class T>
    std::shared_ptr<T> AddUI(const std::string& torbel, std::shared_ptr<ScreenParameter> param) {
        return std::static_pointer_cast<T>(Add(Make<T>(torbel, std::move(param))));
    }

    template <class T>
    std::shared_ptr<T> GetUI() const {
        return std::dynamic_pointer_cast<T>(GetUI(TypeName(typeid(T))));
    }

    template <class T>
    std::shared_ptr<T> GetUI(const std::string& torbel) const {
        return std::dynamic_pointer_cast<T>(GetUI(KeyOf<T>(torbel)));
    }

    /// Null for an empty or unknown key.
    std::shared_ptr<ScreenBase> GetUI(std::string_view key) const;

    template <class T>
    bool IsHasUI() const {
        return IsHasUI(TypeName(typeid(T)));
    }

    /// True from a screen's open until its close.
    bool IsHasUI(std::string_view key) const;
    bool IsLoading(std::string_view key) const { return !key.empty() && loadingList.contains(key); }

    template <class T>
    void CloseUI() {
        CloseUI(TypeName(typeid(T)));
    }

    /// Closes the screen under the key; nothing when it is neither loading nor open.
    void CloseUI(const std::string& name);
    void CloseUI(const ScreenBase& screen) { CloseUI(screen.Key()); }

    /// Closes the script-driven screen at the address.
    void LuaCloseUI(const std::string& name);
    void CloseAllUI();

    /// The screens of the last and the second-last view under `uiRoot`; null when there are none.
    std::shared_ptr<ScreenBase> GetTopUI() const;
    std::shared_ptr<ScreenBase> GetSecondTopUI() const;

    /// The screen of the view just below the given one; null when it is the first.
    std::shared_ptr<ScreenBase> GetSecondTopUI(const SceneObject& view) const;
    bool IsTopUI(const ScreenBase& screen) const;

    /// The priority plus the number of open screens of that priority.
    int GetPriorityMax(UIPriority priority) const { return static_cast<int>(priority) + GetPriorityCount(priority); }
    int GetPriorityCount(UIPriority priority) const;

    /// Where a world point that `other` sees lies in the UI camera's world.
    Vec3 PosConvertToUiPos(Vec3 wPos, const Camera& other);

    Canvas* uiCanvas() const;
    CanvasScaler* canvasScaler() const;
    EventSystem& eventSystem() const;
    Ref<SceneObject> uiRoot() const;
    Ref<SceneObject> screenMask() const;
    RawImage* screenShot() const;
    float pixelsPerUnit() const;

    /// The canvas's camera, made when it has none; set up again on every read.
    Camera& uiCamera();

    bool isEnableMotchHandler() const { return _isEnableMotchHandler; }
    void SetIsEnableMotchHandler(bool isEnabled);

    void Init() override;
    void UnInit() override;

private:
    using Maker = std::function<std::shared_ptr<ScreenBase>()>;

    /// A screen class may key its screens by address with a static `KeyFor(address)`, as script-driven ones do.
    template <class T>
    static std::string KeyOf(const std::string& torbel) {
        if constexpr (requires { T::KeyFor(torbel); })
            return T::KeyFor(torbel);
        else
            return TypeName(typeid(T));
    }

    template <class T>
    static std::shared_ptr<ScreenBase> Make(const std::string& torbel, std::shared_ptr<ScreenParameter> param) {
        if constexpr (std::is_constructible_v<T, std::string, std::shared_ptr<ScreenParameter>>)
            return std::make_shared<T>(torbel, std::move(param));
        else
            return std::make_shared<T>(std::move(param));
    }

    /// `param` re-initialises the screen when it is open already; else `make` creates it.
    void Open(const std::string& key, const std::shared_ptr<ScreenParameter>& param, const Maker& make);
    /// Warns when the screen is loading, or re-initialises it with `param` when it is open: true when either
    /// applies, so that the open stops.
    bool IsLoadingOrReopened(const std::string& loadingKey, const std::string& openKey,
                             const std::shared_ptr<ScreenParameter>& param);

    /// The open screen bound to the view; null for another object.
    std::shared_ptr<ScreenBase> ScreenOf(const SceneObject& view) const;
    void OpenAsync(const std::string& className, const std::string& key, const std::shared_ptr<ScreenParameter>& param,
                   const Maker& make);
    std::shared_ptr<ScreenBase> OpenByLocal(const std::string& className, const Ref<SceneObject>& source,
                                            const std::shared_ptr<ScreenParameter>& param, const Maker& make);
    std::shared_ptr<ScreenBase> Add(std::shared_ptr<ScreenBase> screen);

    /// Gives the instance to the screen; false when it has no view.
    bool Bind(const std::shared_ptr<ScreenBase>& screen, const Ref<SceneObject>& instance);
    void ReInitialise(ScreenBase& screen, std::shared_ptr<ScreenParameter> param);
    void StartNetWait(const std::shared_ptr<ScreenBase>& screen);
    void LoadSuccess(const ScreenBase& screen);

    void SetPriority();
    void SetHideScreen(ScreenBase& screen);
    void FreezeBackground(ScreenBase& screen);
    void SetCurrency(const ScreenBase& screen);
    void SwitchCurrencyBelow(const ScreenBase& closing);
    void ResumeHideScreen(const ScreenBase& closing);
    void CloseDirectly(const std::string& name);
    void ApplyNotch();

    static Routine NetWait(std::shared_ptr<ScreenBase> screen, double timeout);
    static Routine DeferredClose(std::string key);
};
