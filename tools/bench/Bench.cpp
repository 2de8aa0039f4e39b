// lumbri-bench: what drawing costs, as ratios to the floor, a process that opens the same GL context offscreen and
// draws one full-screen textured quad; then the real game against that floor. Every measure that has a launch or
// a peak memory runs as a process of its own.

#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tools/bench/AllocationCounter.h"
#include "tools/bench/BenchEngine.h"
#include "tools/bench/ChildProcess.h"
#include "tools/bench/GameMeasures.h"
#include "tools/bench/ProcessFigures.h"
#include "tools/bench/Scenarios.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Frames run and thrown away before a mean is taken, so that first-use work does not weigh on it.
constexpr int warmUpFrames = 10;

/// The levels played for the leak check, and the level whose counts the last one's are compared with.
constexpr int defaultLevels = 200;
constexpr int earlyLevel = 12;

// `RunFloor` prints these in the order of the fields and `MeasureFloor` reads them back in that
// order; change both together.
struct FloorFigures {
    double firstFrameMs = 0;
    double frameMs = 0;
    double peakMegabytes = 0;
};

/// Draws the floor's frames and prints its figures on one line.
int RunFloor(int frames) {
    BenchEngine bench;
    const Vec2Int size = BenchEngine::size;
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    // Opaque greys that vary from pixel to pixel: every fourth byte is alpha, 255, and the other
    // three share one value. Pixel 300 has bytes 1200 to 1203, and 1200 / 4 % 251 gives 49, so it
    // is 49, 49, 49, 255.
    for (size_t index = 0; index < pixels.size(); ++index)
        pixels[index] = static_cast<uint8_t>(index % 4 == 3 ? 255 : index / 4 % 251);
    const Ref<SpriteRenderer> quad = SceneObject::Create("quad")->AddComponent<SpriteRenderer>();
    quad->sprite = Sprite::Of(std::make_shared<Texture>(size, std::move(pixels)));
    // The bench's camera shows one unit as one pixel, so at this scale a texture of the display's
    // size fills the view exactly.
    quad->sprite->pixelsPerUnit = 1;
    bench.TimedFrame();
    // Read straight after the first frame and before the warm-up, so it holds the process's start,
    // the engine's setup and that one frame.
    const double firstFrame = MillisecondsSinceLaunch();
    bench.MeanFrame(warmUpFrames);
    const double frame = bench.MeanFrame(frames);
    std::cout << firstFrame << ' ' << frame << ' ' << PeakMegabytes() << std::endl;
    return 0;
}

// Runs the floor in a child process, so its launch time and peak memory owe nothing to what this
// process has already done.
FloorFigures MeasureFloor(int frames) {
    FloorFigures figures;
    std::istringstream(RunSelf({"--floor", std::to_string(frames)})) >> figures.firstFrameMs >> figures.frameMs >>
        figures.peakMegabytes;
    return figures;
}
// The draw calls, objects and allocations describe one and the same frame; `frameMs` is a mean
// over the frames after it.
struct ScenarioFigures {
    int drawCalls = 0;
    int objects = 0;
    double frameMs = 0;
    int64_t allocations = 0;
};

// Each scenario gets an engine of its own, which goes when this returns. The engine is made before
// the scene is built, and the warm-up comes before the counting, so that the counted frame is a
// steady one.
ScenarioFigures Measure(const Scenario& scenario, int frames) {
    BenchEngine bench;
    scenario.build();
    bench.MeanFrame(warmUpFrames);
    ScenarioFigures figures;
    AllocationCounter::Start();
    bench.TimedFrame();
    figures.allocations = AllocationCounter::Stop();
    // Read before `MeanFrame` runs further frames, so that the figures still belong to the counted
    // frame.
    figures.drawCalls = Renderer::Get().DrawCalls();
    figures.objects = Scene::Get().ObjectCount();
    figures.frameMs = bench.MeanFrame(frames);
    return figures;
}

void PrintScenarios(const FloorFigures& floor, int frames) {
    std::printf("%-28s %12s %10s %14s %26s\n", "scenario", "draw calls", "objects", "frame / floor",
                "allocations, steady frame");
    std::printf("%-28s %12s %10s %14s %26s\n", "(target)", "<= 8", "", "", "0");
    for (const Scenario& scenario : Scenarios()) {
        const ScenarioFigures figures = Measure(scenario, frames);
        // The time is shown relative to the floor: 3 ms against a floor of 2 ms prints 1.50. The
        // `std::string` gives `printf` a null-terminated name that lives until the call ends.
        std::printf("%-28s %12d %10d %14.2f %26lld\n", std::string(scenario.name).c_str(), figures.drawCalls,
                    figures.objects, figures.frameMs / floor.frameMs, static_cast<long long>(figures.allocations));
    }
}

/// A row of a table of targets; a figure with no target has no verdict.
void Row(const std::string& name, const std::string& target, const std::string& measured, std::optional<bool> isMet) {
    // The optional is tested before it is read: no value gives a blank, true gives "met", false
    // gives "MISSED".
    const char* verdict = !isMet ? "" : *isMet ? "met" : "MISSED";
    std::printf("%-62s %-18s %-30s %s\n", name.c_str(), target.c_str(), measured.c_str(), verdict);
}

std::string Ratio(double ratio) {
    return ToFixed(ratio, 2) + " x";
}

// Sets the hub's figures against the floor's. The verdicts use the unrounded numbers, so a ratio
// of 3.004 prints as 3.00 x and still misses a target of 3.
void PrintHub(const FloorFigures& floor) {
    const HubFigures hub = MeasureHub();
    std::cout << Format("\nthe hub with a full board, during a clear of {0} tiles ({1} frames), no splash ad:\n\n",
                        hub.groupSize, hub.clearFrames);
    Row("", "target", "measured", std::nullopt);
    const double drawn = hub.drawnFrameMs / floor.frameMs, batched = hub.batchedFrameMs / floor.frameMs;
    Row("whole frame, drawn / the floor's frame", "<= 3 x", Ratio(drawn), drawn <= 3);
    Row("update, layout and batching alone / the floor's frame", "<= 0.2 x", Ratio(batched), batched <= 0.2);
    Row("draw calls", "<= 8", std::to_string(hub.drawCalls), hub.drawCalls <= 8);
    Row("draw calls with a pop-up open", "<= 16", std::to_string(hub.popUpDrawCalls), hub.popUpDrawCalls <= 16);
    // Launch times are divided by the floor's first frame, not by its mean frame, since both sides
    // then include a process start.
    const double first = hub.firstFrameMs / floor.firstFrameMs, hubFirst = hub.hubFrameMs / floor.firstFrameMs;
    Row("launch to first frame / the floor's", "<= 2 x", Ratio(first), first <= 2);
    Row("launch to the hub's first frame, unpaced / the floor's first", "<= 4 x", Ratio(hubFirst), hubFirst <= 4);
    // Memory is compared by difference, not by ratio: 300 MB over a floor of 240 MB is 60 MB,
    // within the target.
    const double extra = hub.peakMegabytes - floor.peakMegabytes;
    Row("peak memory over the floor's", "<= 64 MB", ToFixed(extra, 0) + " MB", extra <= 64);
}

// The order must match the label "objects/routines/tweens/listeners" in `PrintLevels`.
std::string Counts(const LiveCounts& counts) {
    return Format("{0}/{1}/{2}/{3}", counts.objects, counts.routines, counts.tweens, counts.listeners);
}

void PrintLevels(int levels) {
    const LevelFigures figures = MeasureLevels(levels, earlyLevel);
    std::cout << Format("\n{0} levels played by taps, stepped, nothing drawn:\n\n", levels);
    Row("", "target", "measured", std::nullopt);
    const LiveCounts& early = figures.early;
    const LiveCounts& last = figures.last;
    // Each count has to be at or below its early value; a fall in one does not make up for a rise
    // in another.
    const bool isBack = last.objects <= early.objects && last.routines <= early.routines &&
                        last.tweens <= early.tweens && last.listeners <= early.listeners;
    Row(Format("objects/routines/tweens/listeners, level {0} to {1}", early.level, last.level), "back at the first",
        Counts(early) + " to " + Counts(last), isBack);
    // Growth in percent: from 40 MB to 41 MB is (41 / 40 - 1) * 100 = 2.5, which passes; a
    // shrinking heap gives a negative number and passes as well.
    const double growth = (last.heapMegabytes / early.heapMegabytes - 1) * 100;
    Row(Format("heap in use, level {0} to {1}", early.level, last.level), "grows < 5 %",
        Format("{0} to {1} MB, {2} %", ToFixed(early.heapMegabytes, 1), ToFixed(last.heapMegabytes, 1),
               ToFixed(growth, 1)),
        growth < 5);
    Row(Format("resident memory, level {0} to {1}", early.level, last.level), "",
        Format("{0} to {1} MB", ToFixed(early.residentMegabytes, 0), ToFixed(last.residentMegabytes, 0)), std::nullopt);
    Row("game time / real time", ">= 200 x", Ratio(figures.speed), figures.speed >= 200);
    Row("game time / the frame thread's processor time", "", Ratio(figures.speedOnProcessor), std::nullopt);
}

// The floor is measured first because the scenarios and the hub are both reported relative to it.
// The scenarios then run in this process, while the hub and the levels run in child processes.
// Zero levels leaves out the last table.
int RunAll(int frames, int levels) {
    const FloorFigures floor = MeasureFloor(frames);
    std::cout << Format("lumbri-bench: {0}x{1} offscreen, the mean of {2} frames after {3}\n\n", BenchEngine::size.x,
                        BenchEngine::size.y, frames, warmUpFrames)
              << Format("the floor: first frame {0} ms, frame {1} ms, peak RSS {2} MB\n\n",
                        ToFixed(floor.firstFrameMs, 1), ToFixed(floor.frameMs, 2), ToFixed(floor.peakMegabytes, 0));
    PrintScenarios(floor, frames);
    PrintHub(floor);
    if (levels > 0)
        PrintLevels(levels);
    return 0;
}

// Text that does not parse and numbers below `least` both throw, and `main` reports the message.
// With a least of 1, "0" and "abc" are refused alike.
int WholeNumber(const char* text, int least) {
    const std::optional<int> number = ParseInt(text);
    if (!number || *number < least)
        throw std::runtime_error(Format("expected a whole number of at least {0}, not \"{1}\"", least, text));
    return *number;
}

constexpr const char* usage = "Usage: lumbri-bench [FRAMES] [--levels N]\n"
                              "  FRAMES      frames measured for each scenario and the floor (200)\n"
                              "  --levels N  levels played for the leak check and the stepped speed (200; 0 skips)\n";

// Serves both the user's command line and the runs that `RunSelf` starts. The flags of those runs
// are tried first and return at once, so a child prints only its own figures and never starts the
// whole bench again.
int Main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Matches only when the flag comes first and has exactly `count` words after it. A run flag
    // with the wrong number of arguments falls through to the loop below, where it is refused as a
    // frame count.
    const auto is = [&](const char* flag, size_t count) { return words.size() == count + 1 && words[0] == flag; };
    if (is("--floor", 1))
        return RunFloor(WholeNumber(argv[2], 1));
    if (is("--game-prepare", 1))
        return RunPrepare(words[1]);
    if (is("--game-hub", 2))
        return RunHub(words[1], words[2]);
    if (is("--game-levels", 3))
        return RunLevels(words[1], words[2], words[3]);
    int frames = 200, levels = defaultLevels;
    for (size_t index = 0; index < words.size(); ++index) {
        if (words[index] == "--help") {
            std::cout << usage;
            return 0;
        }
        // `argv` is one ahead of `words`, as it begins with the program's name. For `100 --levels
        // 50`, index 1 moves on to 2 and `argv[3]` is "50"; the moved index also keeps the loop
        // from reading "50" as a frame count. A `--levels` with nothing after it is refused as a
        // number.
        if (words[index] == "--levels" && index + 1 < words.size())
            levels = WholeNumber(argv[1 + ++index], 0);
        else
            frames = WholeNumber(argv[1 + index], 1);
    }
    return RunAll(frames, levels);
}

} // namespace

// A failure goes to standard error, which leaves standard output to the figures, and the exit code
// of 1 is what makes `RunSelf` throw in the parent process.
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lumbri-bench: " << error.what() << '\n';
        return 1;
    }
}
