#pragma once

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <string>
#include <vector>

/// What the engine draws into.
enum class GraphicsMode {
    /// Nothing is drawn: logic only.
    None,
    /// A picture of the display's size that nobody sees, for screenshots and the driver. Needs no display.
    Offscreen,
    /// A window on the desktop, for playing. Needs a display.
    Window,
};

struct EngineOptions {
    /// Where the preferences and the log are kept; made when missing.
    std::string dataFolder;
    std::vector<std::string> assetFolders;
    std::string applicationVersion;

    /// The display's size in pixels. A window takes its shape from this and its size from the desktop.
    Vec2Int size{750, 1624};
    uint64_t seed = 0;

    /// The font that texts are drawn with; empty for fontconfig's match for a Chinese sans-serif face.
    std::string fontFile;

    /// With a start (seconds since 1970 UTC) the engine is stepped: it shows no window, every frame lasts a
    /// sixtieth of a second on a manual clock, and answers from outside settle before each frame.
    std::optional<double> steppedFrom;

    GraphicsMode graphics = GraphicsMode::None;

    /// The window's title.
    std::string title = "Lumbri";
};

/// Owns the services, builds and tears them down in order, and runs the frames.
class Engine : public Service<Engine> {
public:
    static constexpr std::string_view version = "1.0.0";
    static constexpr double steppedFrameSeconds = 1.0 / 60;

    /// Throws an exception whose message tells the user what is wrong.
    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& Options() const { return options; }

    /// Instantiates "scenes/<name>". Throws when the name is unknown, or an asset that the start needs is broken.
    void LoadScene(std::string_view name);

    void RunFrame();

    /// Runs the frames of that much time on a stepped engine.
    void RunFor(double seconds);

    /// Tells the components that the application has gone to the background or come back; going to the
    /// background also saves the preferences.
    void SetPaused(bool isPaused);

    /// Asks whoever runs the frames to stop.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

    /// For state that outlives the scene, such as singletons and static events. The actions run last to first,
    /// after the scene's objects have been destroyed and while every service is still there. Any thread may call
    /// this, also before there is an engine.
    static void AtShutdown(Action<> action);

    /// Like `AtShutdown`, but kept for every engine of the process: for state that each run sets up again, such
    /// as static events. These actions run after the one-time ones, last to first.
    static void AtEveryShutdown(Action<> action);

private:
    struct Services;

    double BeginFrame();
    void SettleOutside();

    EngineOptions options;
    std::unique_ptr<Services> services;
    double lastFrameTime = 0;
    bool isPaused = false;
    bool isQuitting = false;
};
