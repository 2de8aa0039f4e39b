// lumbri-bench: what drawing costs, as ratios to the floor, a process that opens the same GL context offscreen and
// draws one full-screen textured quad. The floor runs as a process of its own, so that its memory is its own.

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "Scenarios.h"
#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

extern char** environ;

namespace {

const auto processStart = std::chrono::steady_clock::now();

constexpr int warmUpFrames = 10;

struct FloorFigures {
    double firstFrameMs = 0;
    double frameMs = 0;
    double peakMegabytes = 0;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Draws the floor's frames and prints its figures on one line.
int RunFloor(int frames) {
    BenchEngine bench;
    const Vec2Int size = BenchEngine::size;
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    for (size_t index = 0; index < pixels.size(); ++index)
        pixels[index] = static_cast<uint8_t>(index % 4 == 3 ? 255 : index / 4 % 251);
    const Ref<SpriteRenderer> quad = SceneObject::Create("quad")->AddComponent<SpriteRenderer>();
    quad->sprite = Sprite::Of(std::make_shared<Texture>(size, std::move(pixels)));
    quad->sprite->pixelsPerUnit = 1;
    bench.TimedFrame();
    const double firstFrame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
    bench.MeanFrame(warmUpFrames);
    const double frame = bench.MeanFrame(frames);
    std::cout << firstFrame << ' ' << frame << ' ' << PeakMegabytes() << std::endl;
    return 0;
}

/// Runs this program again with `--floor` and reads its figures.
FloorFigures MeasureFloor(int frames) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe for the floor");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string self = "/proc/self/exe", flag = "--floor", count = std::to_string(frames);
    char* arguments[] = {self.data(), flag.data(), count.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(output[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the floor's process failed");
    FloorFigures figures;
    std::istringstream(text) >> figures.firstFrameMs >> figures.frameMs >> figures.peakMegabytes;
    return figures;
}

struct ScenarioFigures {
    int drawCalls = 0;
    int objects = 0;
    double frameMs = 0;
    int64_t allocations = 0;
};

ScenarioFigures Measure(const Scenario& scenario, int frames) {
    BenchEngine bench;
    scenario.build();
    bench.MeanFrame(warmUpFrames);
    ScenarioFigures figures;
    AllocationCounter::Start();
    bench.TimedFrame();
    figures.allocations = AllocationCounter::Stop();
    figures.drawCalls = Renderer::Get().DrawCalls();
    figures.objects = Scene::Get().ObjectCount();
    figures.frameMs = bench.MeanFrame(frames);
    return figures;
}

int RunAll(int frames) {
    const FloorFigures floor = MeasureFloor(frames);
    std::cout << Format("lumbri-bench: {0}x{1} offscreen, the mean of {2} frames after {3}\n\n", BenchEngine::size.x,
                        BenchEngine::size.y, frames, warmUpFrames)
              << Format("the floor: first frame {0} ms, frame {1} ms, peak RSS {2} MB\n\n",
                        ToFixed(floor.firstFrameMs, 1), ToFixed(floor.frameMs, 2), ToFixed(floor.peakMegabytes, 0));
    std::printf("%-28s %12s %10s %14s %26s\n", "scenario", "draw calls", "objects", "frame / floor",
                "allocations, steady frame");
    std::printf("%-28s %12s %10s %14s %26s\n", "(target)", "<= 8", "", "", "0");
    for (const Scenario& scenario : Scenarios()) {
        const ScenarioFigures figures = Measure(scenario, frames);
        std::printf("%-28s %12d %10d %14.2f %26lld\n", std::string(scenario.name).c_str(), figures.drawCalls,
                    figures.objects, figures.frameMs / floor.frameMs, static_cast<long long>(figures.allocations));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
            std::cout << "Usage: lumbri-bench [FRAMES]   measures drawing against the floor (FRAMES: 200)\n";
            return 0;
        }
        const bool isFloor = argc >= 2 && std::strcmp(argv[1], "--floor") == 0;
        const char* count = argc >= (isFloor ? 3 : 2) ? argv[isFloor ? 2 : 1] : "200";
        const std::optional<int> frames = ParseInt(count);
        if (!frames || *frames < 1)
            throw std::runtime_error(Format("the number of frames is a whole number above 0, not \"{0}\"", count));
        return isFloor ? RunFloor(*frames) : RunAll(*frames);
    } catch (const std::exception& error) {
        std::cerr << "lumbri-bench: " << error.what() << '\n';
        return 1;
    }
}
