#include "engine/Engine.h"

#include "engine/assets/Template.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "engine/java/InProcessJava.h"
#include "engine/net/CertificateStore.h"
#include "engine/net/HttpsClient.h"
#include "engine/net/NetworkJobs.h"
#include "engine/net/Reachability.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Display.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Font.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <mutex>
#include <ranges>

namespace {

/// A stall, such as a spell in the background, counts as no more game time than this.
constexpr double longestFrameSeconds = 1.0 / 3;

/// A stepped frame waits at most this long in real time for answers from outside.
constexpr double settleSeconds = 30;

struct ShutdownList {
    std::mutex mutex;
    std::vector<Action<>> actions;
    std::vector<Action<>> everyShutdown;

    static ShutdownList& Get() {
        static ShutdownList list;
        return list;
    }

    std::vector<Action<>> EveryShutdown() {
        const std::lock_guard lock(mutex);
        return everyShutdown;
    }

    Action<> TakeLast() {
        const std::lock_guard lock(mutex);
        if (actions.empty())
            return {};
        const Action<> last = actions.back();
        actions.pop_back();
        return last;
    }
};

struct LayerNames {
    std::vector<std::string> layers;
    FIELDS(layers)
};

} // namespace

/// In order of construction: each may rely on those above it, also while it is torn down.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : clock(options.steppedFrom), random(options.seed), display(options.size),
          audio(options.steppedFrom.has_value()), font(options.fontFile),
          window(options.graphics == GraphicsMode::None
                     ? nullptr
                     : std::make_unique<Window>(options.graphics, options.size, options.title)),
          renderer(window.get(), options.size), assets(options.assetFolders), preferences(options.dataFolder),
          certificates(options.dataFolder + "/certificates") {}

    Clock clock;
    Random random;
    Time time;
    Display display;
    Audio audio;
    Font font;
    SpriteAtlas atlas;
    std::unique_ptr<Window> window;
    Renderer renderer;
    Assets assets;
    Preferences preferences;
    CertificateStore certificates;
    HttpsClient http;
    NetworkJobs networkJobs;
    Reachability reachability;
    InProcessJava java;
    Scene scene;
    RoutineRunner routines;
    LayoutRebuilder layouts;
    Input input;
    EventSystem events;
    TweenRunner tweens;
};

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    CreatePrivateFolder(options.dataFolder);
    services = std::make_unique<Services>(options);
    services->scene.NameLayers(services->assets.Require<LayerNames>("builtin/Layers")->layers);
}

Engine::~Engine() {
    services->scene.Clear();
    while (const Action<> action = ShutdownList::Get().TakeLast())
        RunGuarded(action);
    for (const Action<>& action : ShutdownList::Get().EveryShutdown() | std::views::reverse)
        RunGuarded(action);
    services->scene.Clear();
    RunGuarded([this] { services->preferences.Save(); });
}

void Engine::LoadScene(std::string_view name) {
    Assets& assets = services->assets;
    const std::string address = Format("scenes/{0}", name);
    if (!assets.Index().Find(address, Template::extensions)) {
        std::string known;
        for (const AssetFile* file : assets.Index().WithLabel("scenes", Template::extensions)) {
            const size_t start = file->name.rfind('/') + 1;
            known += (known.empty() ? "" : ", ") + file->name.substr(start, file->name.rfind('.') - start);
        }
        throw AssetError(Format("unknown scene \"{0}\"; the scenes are: {1}", name, known));
    }
    const int earlierFailures = assets.FailureCount();
    Instantiate(assets.Require<Template>(address)->Root());
    if (assets.FailureCount() > earlierFailures)
        throw AssetError(Format("the scene \"{0}\" cannot start without its assets", name));
    services->scene.NotifyPause(false);
}

void Engine::RunFrame() {
    Services& all = *services;
    if (all.window)
        all.window->PumpEvents(all.input, *this);
    if (all.clock.IsManual())
        SettleOutside();
    all.time.BeginFrame(BeginFrame());
    all.input.BeginFrame();
    all.scene.StartComponents();
    all.assets.Update();
    all.http.Update();
    all.networkJobs.Update();
    all.events.Update();
    all.scene.Update();
    all.tweens.Update();
    all.routines.Update();
    all.scene.LateUpdate();
    all.layouts.Update();
    all.scene.FlushDestroyed();
    // Drawn before the end of the frame, so that a routine waiting for it can capture the picture.
    all.renderer.Render(all.scene.Root());
    all.routines.EndFrame();
    all.scene.FlushDestroyed();
}

void Engine::RunFor(double seconds) {
    for (long frames = std::lround(seconds / steppedFrameSeconds); frames > 0 && !isQuitting; --frames)
        RunFrame();
}

void Engine::SetPaused(bool shouldPause) {
    if (std::exchange(isPaused, shouldPause) == shouldPause)
        return;
    services->audio.SetPaused(shouldPause);
    services->scene.NotifyPause(shouldPause);
    if (shouldPause)
        RunGuarded([this] { services->preferences.Save(); });
}

void Engine::AtShutdown(Action<> action) {
    const std::lock_guard lock(ShutdownList::Get().mutex);
    ShutdownList::Get().actions.push_back(std::move(action));
}

void Engine::AtEveryShutdown(Action<> action) {
    const std::lock_guard lock(ShutdownList::Get().mutex);
    ShutdownList::Get().everyShutdown.push_back(std::move(action));
}

/// Lets the answers from outside that a stepped frame will see arrive first, so that a run repeats.
void Engine::SettleOutside() {
    Services& all = *services;
    all.java.Settle(settleSeconds);
    all.http.Settle();
    all.networkJobs.Settle(settleSeconds);
}

/// Moves the clock on when stepped; gives the frame's length in real seconds.
double Engine::BeginFrame() {
    Clock& clock = services->clock;
    if (clock.IsManual()) {
        clock.Advance(steppedFrameSeconds);
        return steppedFrameSeconds;
    }
    const double now = clock.RealTime();
    return std::min(now - std::exchange(lastFrameTime, now), longestFrameSeconds);
}
