/*
 * Starts the framework and then feeds it once per frame. Init applies the scene's options, builds
 * the UI and the services, and only then announces the launch. From then on LateUpdate runs the
 * queued tasks first and then turns the frame's input into EventManager broadcasts.
 */
#include "framework/core/Launcher.h"

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/CameraManager.h"
#include "framework/core/DrivceMonitor.h"
#include "framework/core/EventManager.h"
#include "framework/core/LocalConfig.h"
#include "framework/core/LuaEnvService.h"
#include "framework/core/Settings.h"
#include "framework/core/TaskQueue.h"
#include "framework/ui/GameUIManager.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(Launcher);

namespace {

/// The mouse button counts as a key, as on the platform's input.
constexpr std::string_view pointerKey = "mouse 0";

} // namespace

void Launcher::Init() {
    SingletonMono::Init();
    // The request layer reads the backend choice from the settings, which the scene's flag can only turn on.
    if (isDebug)
        Settings::Instance().debug = true;
    LocalConfig::CreateInstance();
    CameraManager::Instance().SetIsAutoBuild(isAutoBuildCamera);
    InitUISystem();
    DrivceMonitor::CreateInstance();
    if (isEnableLua)
        LuaEnvService::CreateInstance();
    // Comes last, so that listeners find the UI, the device monitor and, when enabled, Lua already
    // created.
    EventManager::OnLaunch.BroadcastMessage();
    onLaunchApplication.Invoke();
}

void Launcher::InitUISystem() {
    // Without the screen manager on the root, asking for it would make a bare one with no canvas, so start-up
    // stops here with the reason instead.
    if (!ui)
        throw std::runtime_error("The launcher has no UI root");
    // Checked on the template, before anything is instantiated, so a refused root leaves no UI
    // behind in the scene.
    if (!ui->Root()->GetComponentInChildren<GameUIManager>(true))
        throw std::runtime_error(Format("The UI root {0} carries no GameUIManager", ui->Root()->name));
    Instantiate(ui->Root());
    if (CanvasScaler* scaler = GameUIManager::Instance().canvasScaler())
        scaler->referenceResolution = vecCanvas;
}

void Launcher::OnApplicationPause(bool pause) {
    // The first notice only sets isInit. Starting from a false flag, the notices false, true,
    // false broadcast nothing, then pause, then resume.
    if (isInit)
        pause ? EventManager::OnApplicationPause.BroadcastMessage()
              : EventManager::OnApplicationResume.BroadcastMessage();
    isInit = true;
}

void Launcher::LateUpdate() {
    TaskQueue::Instance().Dispatch();
    RaiseKeys();
    RaiseTouches();
}

void Launcher::RaiseKeys() const {
    const Input& input = Input::Get();
    if (!input.IsAnyKeyDown() && !input.IsPointerDown())
        return;
    std::vector<std::string> pressed = input.KeysPressedThisFrame();
    std::vector<std::string> released = input.KeysReleasedThisFrame();
    if (input.IsPointerPressedThisFrame())
        pressed.emplace_back(pointerKey);
    if (input.IsPointerReleasedThisFrame())
        released.emplace_back(pointerKey);
    std::vector<std::string> keys = pressed;
    keys.insert(keys.end(), released.begin(), released.end());
    // Sorting brings equal names together, which unique needs. With b and a pressed and a and c
    // released, the keys become a, b, c: a and b are raised as down, c as up.
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::string& key : keys) {
        if (std::ranges::find(pressed, key) != pressed.end())
            EventManager::OnKeyDown.BroadcastMessage(key);
        else
            EventManager::OnKeyUp.BroadcastMessage(key);
    }
}

void Launcher::RaiseTouches() {
    const Input& input = Input::Get();
    const Vec2 position = input.PointerPosition();
    // At most one pointer event is raised per frame: a press wins over a release, and either wins
    // over a move.
    if (input.IsPointerPressedThisFrame())
        EventManager::OnMouseDown.BroadcastMessage(0, position);
    else if (input.IsPointerReleasedThisFrame())
        EventManager::OnMouseUp.BroadcastMessage(0, position);
    else if (input.IsPointerDown() && position != lastPointer)
        EventManager::OnMouseMove.BroadcastMessage(0, position);
    // Updated while the button is up too, so a move is measured from the previous frame and not
    // from the last drag.
    lastPointer = position;
}
