/*
 * Takes screens from an open request to their close. Open and OpenAsync stop early when the key is
 * loading or open; otherwise the view is instantiated and Bind gives it an order, a place among
 * its siblings and its hiding effect. NetWait then holds the screen back until its net data has
 * arrived, and LoadSuccess registers it. The opens in progress are in loadingList, uiContainer
 * finds bound screens by key, and uiStatus keeps the binding order for sorting and for showing
 * screens again. Closing a single screen first reverses its hiding, then drops and closes it.
 */
#include "framework/ui/GameUIManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Display.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "framework/core/CameraManager.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/EventManager.h"
#include "framework/core/NetProtocolTracker.h"
#include "framework/core/OrvaneLayerMask.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/LuaScreenHelper.h"
#include "framework/ui/UIRegister.h"
#include "framework/ui/UITool.h"

#include <algorithm>

REGISTER_COMPONENT(GameUIManager);

namespace {

// Serves both as the key for opening and closing and as the text compared with TypeName, so it
// must equal the class name of the currency screen.
constexpr std::string_view currencyScreen = "UICurrencyScreen";

/// A screen's height over its width beyond which the top of the UI makes way for a notch.
constexpr double notchAspect = 2.134375;
constexpr float notchInset = 90;

// A std::exception ends here as a log line, so the caller of an open sees a normal return. What
// the call stored before throwing stays stored, and work that runs after the call has returned is
// not covered.
template <class Call>
void Guarded(const std::string& className, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("open ui error : {0} \n {1}", className, error.what());
    }
}

// Views that are already inactive do not count, so Hide runs only on a screen that goes from shown
// to hidden.
bool IsCandidate(const ScreenBase& candidate) {
    return !candidate.isClosing && candidate.ctrl && candidate.ctrl->Object().ActiveSelf() &&
           !candidate.ctrl->alwaysShow;
}

} // namespace

void GameUIManager::OpenCSUI(const std::string& className, std::shared_ptr<ScreenParameter> parameter) {
    const ScreenRegistry::Factory factory = ScreenRegistry::Find(className);
    if (!factory) {
        Log::Error("open ui error : {0} \n {1}", "", Format("there is no screen class \"{0}\"", className));
        return;
    }
    // The parameter is moved out only when the factory runs, which is after the test for an open
    // screen; a re-initialised screen therefore still receives it.
    Open(className, parameter, [&] { return factory(std::move(parameter)); });
}

void GameUIManager::OpenLuaUI(const std::string& name, std::shared_ptr<ScreenParameter> parameter) {
    OpenUIAsync<LuaScreenHelper>(name, std::move(parameter));
}

void GameUIManager::LuaCloseUI(const std::string& name) {
    // Must build the key the same way as KeyOf does for the open, or the screen would not be
    // found.
    CloseUI(LuaScreenHelper::KeyFor(name));
}

void GameUIManager::Open(const std::string& key, const std::shared_ptr<ScreenParameter>& param, const Maker& make) {
    Guarded(key, [&] {
        if (IsLoadingOrReopened(key, key, param))
            return;
        const std::shared_ptr<ScreenBase> screen = make();
        const Ref<SceneObject> instance = VintaroHelper::Instance().InstantiateAndLoad(screen->torbelName, uiRoot());
        if (!instance)
            Log::Error("InstantiateAndLoadAsync fail name:{0}", screen->torbelName);
        else if (Bind(screen, instance))
            StartNetWait(screen);
        loadingList.insert_or_assign(key, screen);
    });
}

void GameUIManager::OpenAsync(const std::string& className, const std::string& key,
                              const std::shared_ptr<ScreenParameter>& param, const Maker& make) {
    Guarded(className, [&] {
        if (IsLoadingOrReopened(key, className, param))
            return;
        const std::shared_ptr<ScreenBase> screen = make();
        // Recorded before the load starts, so that a second open of the key during the load is
        // caught by IsLoadingOrReopened.
        loadingList.insert_or_assign(key, screen);
        const std::string address = screen->torbelName;
        // The callback shares ownership of the screen, which keeps it alive until the load ends
        // even if loadingList has dropped it by then.
        const auto loaded = [this, screen](Ref<SceneObject> instance) {
            if (Bind(screen, instance))
                StartNetWait(screen);
        };
        const auto failed = [address] { Log::Error("InstantiateAndLoadAsync fail name:{0}", address); };
        VintaroHelper::Instance().InstantiateAndLoadAsync(address, loaded, failed, uiRoot());
    });
}

bool GameUIManager::IsLoadingOrReopened(const std::string& loadingKey, const std::string& openKey,
                                        const std::shared_ptr<ScreenParameter>& param) {
    // Tested before uiContainer: a screen that is bound but still waiting for net data can be in
    // both maps, and then the open only warns and its parameter is dropped.
    if (loadingList.contains(loadingKey)) {
        Log::Warning("正在加载UI :{0}", loadingKey);
        return true;
    }
    const auto open = uiContainer.find(openKey);
    if (open == uiContainer.end())
        return false;
    ReInitialise(*open->second, param);
    return true;
}

std::shared_ptr<ScreenBase> GameUIManager::OpenByLocal(const std::string& className, const Ref<SceneObject>& source,
                                                       const std::shared_ptr<ScreenParameter>& param,
                                                       const Maker& make) {
    if (const auto open = uiContainer.find(className); open != uiContainer.end()) {
        ReInitialise(*open->second, param);
        return open->second;
    }
    std::shared_ptr<ScreenBase> screen = make();
    if (Bind(screen, Instantiate(source, uiRoot())))
        StartNetWait(screen);
    // The screen is returned even when Bind refused the instance, so a result that is not null
    // does not prove that there is a view.
    return screen;
}

// Binds without starting NetWait, so neither the wait for net data nor the registration in
// LoadSuccess follows from here.
std::shared_ptr<ScreenBase> GameUIManager::Add(std::shared_ptr<ScreenBase> screen) {
    if (const Ref<SceneObject> instance = VintaroHelper::Instance().InstantiateAndLoad(screen->torbelName, uiRoot()))
        Bind(screen, instance);
    return screen;
}

bool GameUIManager::Bind(const std::shared_ptr<ScreenBase>& screen, const Ref<SceneObject>& instance) {
    instance->name = screen->torbelName;
    instance->layer = OrvaneLayerMask::NameToLayer(EOrvaneLayer::UI);
    const Ref<UICtrlBase> view = instance->GetComponent<UICtrlBase>();
    if (!view) {
        Log::Error("{0} 缺失 UICtrlBase !", screen->torbelName);
        return false;
    }
    screen->ctrl = view;
    // A plain back pointer: the view does not own its screen, whose lifetime rests on the shared
    // pointers in the manager's containers.
    view->screenBase = screen.get();
    if (view->enableMask)
        screen->SetMask();
    // Computed before the screen enters uiContainer, so it does not count itself. For a priority
    // of value 200 with two screens open, the result is 200 + 2 + 1 = 203.
    screen->order = GetPriorityMax(view->priority) + 1;
    uiContainer.insert_or_assign(screen->Key(), screen);
    uiStatus.push_back(screen);
    // Needs the screen in both uiContainer and uiStatus, since it reads the two. It also calls
    // Refresh on each sorted screen that has a view, so this one is refreshed before its
    // LoadSuccessed and Init.
    SetPriority();
    SetHideScreen(*screen);
    SetCurrency(*screen);
    screen->LoadSuccessed();
    screen->Init();
    return true;
}

// Needs a bound screen, as the view is read unchecked. The screen is in uiContainer by now and
// counts itself: alone at priority value 200 it was bound with 201 and moves to 202 here. Its
// place in uiStatus does not change.
void GameUIManager::ReInitialise(ScreenBase& screen, std::shared_ptr<ScreenParameter> param) {
    screen.order = GetPriorityMax(screen.ctrl->priority) + 1;
    screen.ReInit(std::move(param));
    SetPriority();
    SetHideScreen(screen);
    SetCurrency(screen);
}

void GameUIManager::StartNetWait(const std::shared_ptr<ScreenBase>& screen) {
    CoroutineMgr::Instance().StartRoutine(NetWait(screen, netWaitTime));
}

// The arguments are taken by value because the coroutine outlives the call that started it; its
// copy of the pointer keeps the screen alive across frames.
Routine GameUIManager::NetWait(std::shared_ptr<ScreenBase> screen, double timeout) {
    const std::vector<std::string> paths = screen->IsWaitNetData();
    if (!paths.empty()) {
        const double start = Clock::Get().RealTime();
        // The view stays active during the wait but sits far off along z. The normal end below
        // moves it back to the origin; the two early exits leave it there because the screen is
        // closing.
        screen->ctrl->GetTransform().SetLocalPosition({0, 0, -10000});
        while (!NetProtocolTracker::Instance().IsThroughedProtocol(paths)) {
            // A screen closed while it waits ends its wait, which then must not close or unlist a later screen
            // of its class.
            if (screen->isClosing)
                co_return;
            // Checked once a frame and strictly greater: with a timeout of 5, the screen closes in
            // the first frame that finds more than 5 seconds elapsed.
            if (Clock::Get().RealTime() - start > timeout) {
                Log::Warning("{0} 界面协议等待超时，关闭处理", screen->torbelName);
                Instance().CloseUI(screen->Key());
                co_return;
            }
            co_await NextFrame();
        }
    }
    // Reached without any suspension when the screen names no paths to wait for.
    if (screen->ctrl)
        screen->ctrl->GetTransform().SetLocalPosition(Vec3(0));
    Instance().LoadSuccess(*screen);
}

void GameUIManager::LoadSuccess(const ScreenBase& screen) {
    if (screen.ctrl)
        UIRegister::Instance().Register(screen.ctrl->uIType, screen.Key());
    // The typeid of the reference gives the derived class. For a screen listed under its class
    // name this ends the loading state, and CloseUI then closes it directly instead of through
    // DeferredClose.
    loadingList.erase(TypeName(typeid(screen)));
}

std::shared_ptr<ScreenBase> GameUIManager::GetUI(std::string_view key) const {
    const auto found = key.empty() ? uiContainer.end() : uiContainer.find(key);
    return found == uiContainer.end() ? nullptr : found->second;
}

// Can be true while GetUI still gives null, as between the start of an asynchronous open and Bind.
bool GameUIManager::IsHasUI(std::string_view key) const {
    return !key.empty() && (loadingList.contains(key) || uiContainer.contains(key));
}

void GameUIManager::CloseUI(const std::string& name) {
    // A loading screen may have no view yet, so its close has to wait for the load; a bound one
    // that is no longer loading can go at once.
    if (loadingList.contains(name))
        CoroutineMgr::Instance().StartCoroutine(EWorkType::UI, DeferredClose(name));
    else
        CloseDirectly(name);
}

// The key is a copy because the coroutine can run on after the caller's string is gone.
Routine GameUIManager::DeferredClose(std::string key) {
    GameUIManager& manager = Instance();
    const auto found = manager.loadingList.find(key);
    if (found == manager.loadingList.end())
        co_return;
    const std::shared_ptr<ScreenBase> screen = found->second;
    // Removed before the wait, so the key no longer counts as loading while the old screen is
    // still being finished off.
    manager.loadingList.erase(found);
    while (!screen->isLoadSuccessed) {
        // Ends the polling when the loader has stopped and the screen was still not marked as
        // loaded; otherwise a failed load would be waited for forever.
        if (!VintaroHelper::Instance().IsLoading(screen->torbelName))
            co_return;
        co_await NextFrame();
    }
    GameUIManager& still = Instance();
    // ResumeHideScreen needs the closing screen's view and hide mode, so it runs before Close. It
    // skips the closing screen by pointer, so that screen may still be in uiStatus.
    still.ResumeHideScreen(*screen);
    std::erase(still.uiStatus, screen);
    still.uiContainer.erase(screen->Key());
    screen->Close();
}

void GameUIManager::CloseDirectly(const std::string& name) {
    const auto found = uiContainer.find(name);
    if (found == uiContainer.end())
        return;
    // This copy keeps the screen alive after uiContainer lets go of it, as Close is called later.
    const std::shared_ptr<ScreenBase> screen = found->second;
    const ScreenBase& closing = *screen;
    // Runs while the closing view still has its place among its siblings, from which the search
    // downwards starts. Closing the currency screen itself must not bring it up again.
    if (isEnableCurrency && TypeName(typeid(closing)) != currencyScreen)
        SwitchCurrencyBelow(closing);
    ResumeHideScreen(*screen);
    uiContainer.erase(name);
    screen->Close();
    // Iterates over a copy, so a Refresh that opens or closes screens cannot invalidate the loop.
    for (const auto& [key, open] : std::map(uiContainer))
        open->Refresh();
}

void GameUIManager::CloseAllUI() {
    for (const auto& [key, screen] : std::map(loadingList)) {
        const ScreenBase& loading = *screen;
        CoroutineMgr::Instance().StartCoroutine(EWorkType::UI, DeferredClose(TypeName(typeid(loading))));
    }
    loadingList.clear();
    // The container is emptied before the first Close, so a screen that calls back into the
    // manager finds nothing open there, while the loop owns the old map.
    for (const auto& [key, screen] : std::exchange(uiContainer, {}))
        screen->Close();
}

// SetPriority lays the views out by rising order, so the last child is the topmost. Activity is
// not tested: a hidden view can be the top one.
std::shared_ptr<ScreenBase> GameUIManager::GetTopUI() const {
    const Ref<SceneObject> root = uiRoot();
    if (!root || root->ChildCount() == 0)
        return nullptr;
    return ScreenOf(*root->Child(root->ChildCount() - 1));
}

std::shared_ptr<ScreenBase> GameUIManager::GetSecondTopUI() const {
    const Ref<SceneObject> root = uiRoot();
    if (!root || root->ChildCount() < 2)
        return nullptr;
    return GetSecondTopUI(*root->Child(root->ChildCount() - 1));
}

std::shared_ptr<ScreenBase> GameUIManager::GetSecondTopUI(const SceneObject& view) const {
    const int index = view.SiblingIndex();
    if (index <= 0 || !view.Parent())
        return nullptr;
    return ScreenOf(*view.Parent()->Child(index - 1));
}

// Goes from the view's raw pointer through the key to uiContainer, which yields a shared pointer,
// or null once the key is gone.
std::shared_ptr<ScreenBase> GameUIManager::ScreenOf(const SceneObject& view) const {
    const Ref<UICtrlBase> ctrl = view.GetComponent<UICtrlBase>();
    return ctrl && ctrl->screenBase ? GetUI(ctrl->screenBase->Key()) : nullptr;
}

bool GameUIManager::IsTopUI(const ScreenBase& screen) const {
    const std::shared_ptr<ScreenBase> top = GetTopUI();
    return top.get() == &screen;
}

// Hidden screens count too; those still without a view do not.
int GameUIManager::GetPriorityCount(UIPriority priority) const {
    return static_cast<int>(std::ranges::count_if(uiContainer, [&](const auto& entry) {
        return entry.second->ctrl && entry.second->ctrl->priority == priority;
    }));
}

// The viewport position links the two cameras: a point in the middle of the other camera's view
// lands in the middle of the UI camera's view.
Vec3 GameUIManager::PosConvertToUiPos(Vec3 wPos, const Camera& other) {
    return uiCamera().ViewportToWorldPoint(other.WorldToViewportPoint(wPos));
}

Canvas* GameUIManager::uiCanvas() const {
    return Object().GetComponentInChildren<Canvas>(true).Get();
}

CanvasScaler* GameUIManager::canvasScaler() const {
    return Object().GetComponentInChildren<CanvasScaler>(true).Get();
}

EventSystem& GameUIManager::eventSystem() const {
    return EventSystem::Get();
}

Ref<SceneObject> GameUIManager::uiRoot() const {
    const Canvas* canvas = uiCanvas();
    return canvas ? canvas->Object().Child(0) : nullptr;
}

Ref<SceneObject> GameUIManager::screenMask() const {
    const Canvas* canvas = uiCanvas();
    return canvas ? canvas->Object().Child(1) : nullptr;
}

RawImage* GameUIManager::screenShot() const {
    return Object().GetComponentInChildren<RawImage>(true).Get();
}

float GameUIManager::pixelsPerUnit() const {
    const CanvasScaler* scaler = canvasScaler();
    return scaler ? scaler->referencePixelsPerUnit : 100;
}

// Requires a canvas. The read that creates the camera returns it as CameraManager made it; later
// reads set tag, depth, culling mask and position again, overwriting changes made to them
// elsewhere.
Camera& GameUIManager::uiCamera() {
    Canvas& canvas = *uiCanvas();
    if (!canvas.worldCamera) {
        canvas.worldCamera = &CameraManager::Instance().CreateUICamera();
        return *canvas.worldCamera;
    }
    Camera& camera = *canvas.worldCamera;
    camera.Object().tag = EnumName(CameraTag::UICamera);
    camera.depth = 1;
    camera.cullingMask = OrvaneLayerMask::CullingMask(EOrvaneLayer::UI);
    camera.GetTransform().SetPosition({1000, 0, -1});
    return camera;
}

void GameUIManager::SetIsEnableMotchHandler(bool isEnabled) {
    _isEnableMotchHandler = isEnabled;
    ApplyNotch();
}

void GameUIManager::Init() {
    // An enabled backdrop means a frozen background to FreezeBackground, so it has to start
    // disabled.
    if (RawImage* backdrop = screenShot())
        backdrop->SetEnabled(false);
    ApplyNotch();
}

void GameUIManager::UnInit() {
    CloseAllUI();
}

// Turns the orders into sibling positions: orders 201, 501 and 202 give the indices 0, 2 and 1.
// Orders can repeat: with 201, 202 and 203 open at priority value 200, closing the first lets the
// next one get 200 + 2 + 1 = 203 again, which is why the sort must be stable.
void GameUIManager::SetPriority() {
    std::vector<std::shared_ptr<ScreenBase>> sorted;
    // The pointer is compared as well as the key, because uiStatus can still hold a screen that
    // uiContainer has dropped or replaced by a newer one under the same key.
    for (const auto& screen : uiStatus)
        if (uiContainer.contains(screen->Key()) && uiContainer.at(screen->Key()) == screen)
            sorted.push_back(screen);
    // Screens of equal order keep their order of opening.
    std::ranges::stable_sort(sorted, {}, &ScreenBase::order);
    int index = 0;
    for (const auto& screen : sorted) {
        if (!screen->ctrl)
            continue;
        screen->ctrl->Object().SetSiblingIndex(index++);
        screen->Refresh();
    }
}

// Only hides; showing again is left to ResumeHideScreen. The screen's own order must be set
// before, since one mode compares with it.
void GameUIManager::SetHideScreen(ScreenBase& screen) {
    const HideScreenMode mode = screen.ctrl ? screen.ctrl->hideScreen : HideScreenMode::None;
    const auto shouldHide = [&](const ScreenBase& other) {
        const bool isOther = &other != &screen;
        switch (mode) {
        case HideScreenMode::None:
            return false;
        case HideScreenMode::HideScreen:
            // Strictly lower, which leaves out the screen itself and others of equal order.
            return other.order < screen.order;
        case HideScreenMode::HideResident:
            return isOther && other.order >= 200 && other.order <= 499;
        case HideScreenMode::HideAllScreen:
        case HideScreenMode::HideAllScreenAndScreenShot:
            return isOther;
        case HideScreenMode::HideUnResident:
            // The exact complement of HideResident's range: 199 and 500 are hidden here, 200 and
            // 499 there.
            return isOther && (other.order < 200 || other.order >= 500);
        }
        return false;
    };
    // Works on a copy, as Hide runs screen code that may change uiContainer.
    for (const auto& [key, other] : std::map(uiContainer)) {
        if (IsCandidate(*other) && shouldHide(*other)) {
            other->ctrl->Object().SetActive(false);
            other->Hide();
        }
    }
    if (mode == HideScreenMode::HideAllScreenAndScreenShot)
        FreezeBackground(screen);
}

void GameUIManager::FreezeBackground(ScreenBase& screen) {
    RawImage* backdrop = screenShot();
    // An enabled backdrop already shows a frozen frame, which a further dialog keeps.
    if (!backdrop || backdrop->IsEnabled())
        return;
    // Keeps the dialog out of its own background picture; the callback turns the view on again
    // once the frame is there.
    screen.ctrl->Object().SetActive(false);
    // A dialog that closes before the frame is captured leaves the backdrop off and the views as they are.
    const auto show = screen.Weak([this, &screen](std::shared_ptr<Texture> frame) {
        // Looked up anew because the callback runs later, when the image found above may be gone.
        if (RawImage* still = screenShot()) {
            still->texture = std::move(frame);
            // The capture's rows run from the top.
            still->uvRect = {0, 1, 1, -1};
            still->SetEnabled(true);
        }
        if (screen.ctrl)
            screen.ctrl->Object().SetActive(true);
        EventManager::OnUIScreenShot.BroadcastMessage(true);
    });
    CoroutineMgr::Instance().StartCoroutine(EWorkType::Normal, UITool::ScreenShotTex(show));
}

void GameUIManager::SetCurrency(const ScreenBase& screen) {
    // The name test also stops a recursion: opening the currency screen leads through Bind back to
    // this method.
    if (!isEnableCurrency || TypeName(typeid(screen)) == currencyScreen || !screen.ctrl || !screen.ctrl->isJoinCurrecy)
        return;
    if (screen.ctrl->currecyShowMode == ECurrecyShowMode::None)
        CloseUI(std::string(currencyScreen));
    else
        OpenCSUI(std::string(currencyScreen), std::make_shared<UICurrencyScreenParam>(screen.ctrl->currecyShowMode));
}

void GameUIManager::SwitchCurrencyBelow(const ScreenBase& closing) {
    if (!closing.ctrl)
        return;
    const SceneObject& view = closing.ctrl->Object();
    const SceneObject* parent = view.Parent();
    // Walks down from the view just below the closing one; the first joined screen that is not
    // closing decides. If there is none, the currency display stays as it is.
    for (int index = view.SiblingIndex() - 1; parent && index >= 0; --index) {
        const Ref<UICtrlBase> below = parent->Child(index)->GetComponent<UICtrlBase>();
        if (below && below->screenBase && !below->screenBase->isClosing && below->isJoinCurrecy) {
            SetCurrency(*below->screenBase);
            return;
        }
    }
}

void GameUIManager::ResumeHideScreen(const ScreenBase& closing) {
    // The backdrop must go off before the loop: a remaining screen of the same mode then finds it
    // disabled and captures a new frame.
    if (closing.ctrl && closing.ctrl->hideScreen == HideScreenMode::HideAllScreenAndScreenShot) {
        if (RawImage* backdrop = screenShot())
            backdrop->SetEnabled(false);
        EventManager::OnUIScreenShot.BroadcastMessage(false);
    }
    // Shows each remaining screen and reapplies its hiding, in binding order. With A, then B in
    // mode HideAllScreen, and C closing, A is turned on, then B is, and B hides A again.
    for (const auto& screen : std::vector(uiStatus)) {
        if (screen.get() == &closing || screen->isClosing || !screen->ctrl)
            continue;
        screen->ctrl->Object().SetActive(true);
        SetHideScreen(*screen);
    }
}

void GameUIManager::ApplyNotch() {
    const Ref<SceneObject> root = uiRoot();
    const Ref<SceneObject> bar = screenMask();
    if (!root)
        return;
    const Display& display = Display::Get();
    // Long side over short side, as a double because whole-number division would lose the
    // fraction. In portrait, 2340 by 1080 gives about 2.167 and gets the inset; 1920 by 1080 gives
    // about 1.778 and does not.
    const double tall = isPortrait ? static_cast<double>(display.Height()) / display.Width()
                                   : static_cast<double>(display.Width()) / display.Height();
    const bool hasInset = _isEnableMotchHandler && tall > notchAspect;
    // Written in both cases, so turning the handler off also takes back an earlier inset.
    root->transform.SetSizeDelta(!hasInset ? Vec2(0) : isPortrait ? Vec2(0, -notchInset) : Vec2(-notchInset, 0));
    if (bar)
        bar->SetActive(hasInset && isScreenMaskEnable);
}
