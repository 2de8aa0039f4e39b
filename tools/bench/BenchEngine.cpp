/*
 * Builds an engine with offscreen graphics on a new temporary folder, gives its scene a main
 * camera, and times single frames on the steady clock. The folder has to exist before the engine
 * is made and is removed only after the engine has gone.
 */
#include "tools/bench/BenchEngine.h"

#include "engine/assets/AssetIndex.h"
#include "engine/scene/Camera.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

std::string MakeDataFolder() {
    // `mkdtemp` overwrites the X's in place, so after the call `pattern` holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbri-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the bench's data");
    return pattern;
}

} // namespace

BenchEngine::BenchEngine() : dataFolder(MakeDataFolder()) {
    engine = std::make_unique<Engine>(EngineOptions{.dataFolder = dataFolder,
                                                    .assetFolders = InstalledAssetFolders(),
                                                    .applicationVersion = std::string(Engine::version),
                                                    .size = size,
                                                    .seed = 1,
                                                    .steppedFrom = 0,
                                                    .graphics = GraphicsMode::Offscreen});
    const auto object = SceneObject::Create("camera");
    object->tag = "MainCamera";
    object->transform.SetPosition({0, 0, -10});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    // This is half the visible height: 812 units above and below the centre make 1624 units for
    // 1624 pixels.
    camera->orthographicSize = size.y / 2.0f;
    camera->backgroundColor = {0.55f, 0.8f, 0.95f, 1};
}

BenchEngine::~BenchEngine() {
    engine.reset();
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

double BenchEngine::TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    engine->RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double BenchEngine::MeanFrame(int frames) {
    double total = 0;
    for (int frame = 0; frame < frames; ++frame)
        total += TimedFrame();
    // `frames` must be at least 1, or this divides zero by zero.
    return total / frames;
}
