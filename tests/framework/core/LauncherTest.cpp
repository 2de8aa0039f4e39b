/*
 * Builds a launcher from markup in a scene that already has a tagged camera, then checks what
 * start-up leaves behind: the launch notice, the canvas size, the two cameras and the optional Lua
 * host. Later tests feed pause notices, keys and touches to the engine and read what the event
 * manager passes on. Listeners append short words to one shared list, so a single comparison
 * covers both which events came and their order. A listener for the launch notice must be added
 * before the launcher is built, because the notice goes out during the build.
 */
#include "framework/core/Launcher.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/CameraManager.h"
#include "framework/core/EventManager.h"
#include "framework/core/LuaEnvService.h"
#include "framework/core/TaskQueue.h"
#include "framework/ui/GameUIManager.h"
#include "tests/support/EngineTest.h"

namespace {

class LauncherTest : public EngineTest {
protected:
    // The scene camera comes first, so that the launcher meets an existing MainCamera that it can
    // adopt or replace. The flag goes into the markup as text, "true" or "false".
    Ref<SceneObject> Start(std::string_view autoBuild) {
        Build(R"(<Camera name="SceneCamera" tag="MainCamera"/>)");
        return Build(Format(R"(<Launcher name="Launcher" ui="framework/UIRoot" vecCanvas="750 1624"
                                          isAutoBuildCamera="{0}"/>)",
                            autoBuild));
    }

    std::vector<std::string> heard;
};

} // namespace

TEST_F(LauncherTest, StartsTheFrameworkInOrderAndAdoptsOrReplacesTheCameras) {
    EventManager::OnLaunch.AddEventListener([&] { heard.emplace_back("launch"); });
    Start("false");
    EXPECT_THAT(heard, testing::ElementsAre("launch"));
    EXPECT_EQ(log.Count("App版本:1.0.0"), 1);
    EXPECT_EQ(GameUIManager::Instance().canvasScaler()->referenceResolution, Vec2(750, 1624));
    RunFrames(1);
    // The object's name tells the two outcomes apart: an adopted camera is still SceneCamera, a
    // rebuilt one is called MainCamera.
    EXPECT_EQ(CameraManager::Instance().MainCamera->Object().name, "SceneCamera");
    EXPECT_EQ(CameraManager::Instance().UICamera->Object().tag, "UICamera");
}

TEST_F(LauncherTest, AutomaticBuildReplacesTheScenesCameras) {
    Start("true");
    RunFrames(1);
    EXPECT_EQ(CameraManager::Instance().MainCamera->Object().name, "MainCamera");
    EXPECT_EQ(CameraManager::Instance().MainCamera->orthographicSize, 10);
    EXPECT_FALSE(Scene::Get().Root().Find("SceneCamera"));
}

TEST_F(LauncherTest, ReportsPauseAndResumeOnlyAfterTheStartNotice) {
    Start("true");
    EventManager::OnApplicationPause.AddEventListener([&] { heard.emplace_back("pause"); });
    EventManager::OnApplicationResume.AddEventListener([&] { heard.emplace_back("resume"); });
    // No pause came before this resume, so nothing is heard of it; the three notices give two
    // events.
    Scene::Get().NotifyPause(false);
    Scene::Get().NotifyPause(true);
    Scene::Get().NotifyPause(false);
    EXPECT_THAT(heard, testing::ElementsAre("pause", "resume"));
}

TEST_F(LauncherTest, TurnsKeysAndTouchesIntoEventsAfterTheTaskQueue) {
    Start("true");
    EventManager::OnKeyDown.AddEventListener([&](const std::string& key) { heard.push_back("down " + key); });
    EventManager::OnKeyUp.AddEventListener([&](const std::string& key) { heard.push_back("up " + key); });
    EventManager::OnMouseDown.AddEventListener([&](int, Vec2) { heard.emplace_back("touch down"); });
    EventManager::OnMouseMove.AddEventListener([&](int, Vec2) { heard.emplace_back("touch move"); });
    EventManager::OnMouseUp.AddEventListener([&](int, Vec2) { heard.emplace_back("touch up"); });
    // The word "task" is heard once although three frames run, so work that returns true is not
    // run again.
    const auto work = [&] {
        heard.emplace_back("task");
        return true;
    };
    TaskQueue::Instance().PushTask(std::make_shared<DefaultTask>(work, Action<>()));

    Input& input = Input::Get();
    input.PressKey("a");
    // The press is heard twice, as the key "mouse 0" and as a touch; the release below is heard as
    // a touch alone.
    input.PressPointer({10, 10});
    RunFrames(1);
    // The press is made before the release, yet "up a" is heard before "down b": within a frame,
    // released keys are reported first.
    input.PressKey("b");
    input.ReleaseKey("a");
    input.MovePointer({20, 10});
    RunFrames(1);
    // Releasing the last held key is not reported.
    input.ReleaseKey("b");
    input.ReleasePointer({20, 10});
    RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("task", "down a", "down mouse 0", "touch down", "up a", "down b",
                                            "touch move", "touch up"));
}

TEST_F(LauncherTest, MakesTheLuaHostOnlyWhenLuaIsEnabled) {
    Start("false");
    // The markup leaves isEnableLua out, so this also fixes its default as off.
    EXPECT_TRUE(Scene::Get().FindAll<LuaEnvService>().empty());
}

TEST_F(LauncherTest, MakesTheLuaHostWhenLuaIsEnabled) {
    Build(R"(<Launcher name="Launcher" ui="framework/UIRoot" isEnableLua="true"/>)");
    EXPECT_EQ(Scene::Get().FindAll<LuaEnvService>().size(), 1U);
}

TEST_F(LauncherTest, StopsStartUpWithTheReasonWhenTheUIRootIsMissingOrHasNoScreenManager) {
    EventManager::OnLaunch.AddEventListener([&] { heard.emplace_back("launch"); });
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "The launcher has no UI root"},
        {R"(ui="widgets/Button")", "The UI root Button carries no GameUIManager"},
    };
    for (const auto& [ui, reason] : cases) {
        Build(Format(R"(<Launcher name="Launcher" {0}/>)", ui));
        EXPECT_EQ(log.TakeErrors(reason), 1) << ui;
        Launcher::DestroyInstance();
    }
    // One list serves both cases, so an empty list shows that neither failed start sent the launch
    // notice.
    EXPECT_TRUE(heard.empty());
}
