/*
 * Holds both sides of the game's measures. `MeasureHub` and `MeasureLevels` start child runs
 * through `RunSelf` and parse what these print; `RunPrepare`, `RunHub` and `RunLevels` are what
 * the children execute, each playing the real game through a `LevelPlayer`. The figures cross over
 * as bare numbers separated by white space, so the order of printing and the order of reading must
 * change together.
 */
#include "tools/bench/GameMeasures.h"

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/GameDataManager.h"
#include "game/core/board/CubeClearControl.h"
#include "tools/bench/ChildProcess.h"
#include "tools/bench/LevelPlayer.h"
#include "tools/bench/ProcessFigures.h"
#include "tools/drive/TutorialDone.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

/// The clear measured is of a group at least this large, on a board dealt full.
constexpr size_t largeGroup = 20;

/// Seeds tried until one deals a board with such a group.
constexpr int seedsToTry = 24;

/// A fixed start, so that every run begins at the same moment of game time.
constexpr double startTime = 1894708800;

/// A folder that goes, with what it holds, when the measure ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "lumbri-bench-game-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the game's data");
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // With two owners, the first to go would delete the folder under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// The game's options for a measuring run: the sandbox's ads never fill, so no splash ad shows at the launch.
StartOptions Options(const std::string& dataFolder, uint64_t seed, bool isDrawn) {
    // The settings lie beside the data folder, not in it: a folder `seed-3` gets
    // `seed-3.settings.json`. Copying a prepared folder therefore leaves them behind and each run
    // writes its own, within the scratch folder that is removed at the end.
    const std::string settings = dataFolder + ".settings.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(settings) << R"({"sandbox": {"ads": "no_fill"}})";
    StartOptions options;
    options.dataFolder = dataFolder;
    options.settingsFile = settings;
    options.isWindowed = false;
    options.isDrawn = isDrawn;
    options.seed = seed;
    options.now = startTime;
    return options;
}

// The hub counts as shown only when its panel is active and no active loading panel remains; a
// loading panel that does not exist counts as gone.
bool IsHubShown() {
    const Ref<SceneObject> hub = Scene::Get().Root().FindDescendant("Screens/MainPanel");
    const Ref<SceneObject> loading = Scene::Get().Root().FindDescendant("Screens/LoadingPanel");
    return hub && hub->ActiveInHierarchy() && !(loading && loading->ActiveInHierarchy());
}

// The values are listed in the order of the fields of `LiveCounts`. The level is the game's own
// stage number, not the count of levels played in this run.
LiveCounts Count() {
    return {GameDataManager::Instance().Userdata.stage_num,
            Scene::Get().ObjectCount(),
            RoutineRunner::Get().Count(),
            TweenRunner::Get().Count(),
            ListenerCount::Total(),
            ResidentMegabytes(),
            HeapMegabytes()};
}

void Print(const LiveCounts& counts) {
    std::cout << counts.level << ' ' << counts.objects << ' ' << counts.routines << ' ' << counts.tweens << ' '
              << counts.listeners << ' ' << counts.residentMegabytes << ' ' << counts.heapMegabytes << '\n';
}

// Too little input leaves the stream failed, and it stays so; `MeasureLevels` can therefore check
// once, after all its reads.
LiveCounts ReadCounts(std::istream& in) {
    LiveCounts counts;
    in >> counts.level >> counts.objects >> counts.routines >> counts.tweens >> counts.listeners >>
        counts.residentMegabytes >> counts.heapMegabytes;
    return counts;
}

/// Times one frame, in milliseconds; with `isDrawn` off nothing reaches the GPU.
double TimedFrame(Engine& engine, bool isDrawn) {
    // The switch belongs to the renderer and outlasts the frame, so it is set anew before each
    // one.
    Renderer::Get().SetSubmitting(isDrawn);
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs the clear of the group from its tap until the board takes taps again, drawing every other frame.
void MeasureClear(GameProcess& game, LevelPlayer& player, const GameCubeCollect& tile, HubFigures& figures) {
    Engine& engine = game.GetEngine();
    constexpr int warmUpFrames = 10;
    // `RunHub` arrives here with submitting switched off, so a few drawn frames go by untimed
    // before the tap.
    for (int frame = 0; frame < warmUpFrames; ++frame)
        TimedFrame(engine, true);
    double drawn = 0, batched = 0;
    int drawnFrames = 0, batchedFrames = 0;
    // The tap runs its own press and release frames, which are neither timed nor counted.
    player.Tap(tile);
    constexpr int longestClear = 600;
    for (int frame = 0; frame < longestClear && !LevelPlayer::TakesTaps(); ++frame) {
        // Alternating spreads both kinds of frame over the same clear, so that neither mean covers
        // only its start or its end. A clear of 45 frames gives 23 drawn and 22 undrawn.
        const bool isDrawn = frame % 2 == 0;
        const double ms = TimedFrame(engine, isDrawn);
        (isDrawn ? drawn : batched) += ms;
        ++(isDrawn ? drawnFrames : batchedFrames);
        figures.drawCalls = std::max(figures.drawCalls, Renderer::Get().DrawCalls());
    }
    figures.clearFrames = drawnFrames + batchedFrames;
    // The divisor is at least 1, so a clear without frames of one kind gives a mean of 0 and no
    // division by zero.
    figures.drawnFrameMs = drawn / std::max(drawnFrames, 1);
    figures.batchedFrameMs = batched / std::max(batchedFrames, 1);
}

void MeasurePopUp(GameProcess& game, LevelPlayer& player, HubFigures& figures) {
    // The last frame of the clear may have left submitting off.
    Renderer::Get().SetSubmitting(true);
    if (!player.TapIfShown("btn_Setting"))
        throw std::runtime_error("the hub's settings button cannot be tapped");
    // The highest count over these frames is kept, as it can change while the pop-up opens.
    for (int frame = 0; frame < 60; ++frame) {
        game.GetEngine().RunFrame();
        figures.popUpDrawCalls = std::max(figures.popUpDrawCalls, Renderer::Get().DrawCalls());
    }
}

} // namespace

// Launches the game once, undrawn, and plays on until a board stands. The data folder this leaves
// behind is what each `RunHub` starts from.
int RunPrepare(const std::string& dataFolder) {
    MarkTutorialDone(dataFolder);
    GameProcess game(Options(dataFolder, 1, false));
    if (!LevelPlayer(game).WaitForBoard(120))
        throw std::runtime_error("the first launch does not reach a board");
    return 0;
}

int RunHub(const std::string& dataFolder, const std::string& seed) {
    HubFigures figures;
    GameProcess game(Options(dataFolder, std::stoull(seed), true));
    Engine& engine = game.GetEngine();
    engine.RunFrame();
    // Taken straight after the first frame, as in `RunFloor`, so that the two launches can be
    // compared.
    figures.firstFrameMs = MillisecondsSinceLaunch();
    for (int frame = 0; !IsHubShown(); ++frame) {
        // 3600 frames are a minute at 60 frames a second.
        if (frame > 60 * 60)
            throw std::runtime_error("the hub does not show within a minute");
        engine.RunFrame();
    }
    figures.hubFrameMs = MillisecondsSinceLaunch();

    // Until the board has been dealt and has settled, only the CPU's share of a frame is spent.
    Renderer::Get().SetSubmitting(false);
    LevelPlayer player(game);
    if (!player.WaitForBoard(60))
        throw std::runtime_error("the hub's board is not dealt within a minute");
    engine.RunFor(1);
    const CubeClearControl& board = *LevelPlayer::Board();
    const std::vector<CubeCell> group = board.Layout().HintGroup();
    figures.groupSize = static_cast<int>(group.size());
    // With a smaller group nothing is timed, but the figures are still printed, with zeros.
    // `MeasureHub` reads the group's size from them and goes on to the next seed.
    if (group.size() >= largeGroup) {
        MeasureClear(game, player, *board.At(group.front()), figures);
        MeasurePopUp(game, player, figures);
    }
    figures.peakMegabytes = PeakMegabytes();
    std::cout << figures.firstFrameMs << ' ' << figures.hubFrameMs << ' ' << figures.groupSize << ' '
              << figures.clearFrames << ' ' << figures.drawnFrameMs << ' ' << figures.batchedFrameMs << ' '
              << figures.drawCalls << ' ' << figures.popUpDrawCalls << ' ' << figures.peakMegabytes << std::endl;
    return 0;
}

int RunLevels(const std::string& dataFolder, const std::string& levels, const std::string& earlyLevel) {
    const int count = std::stoi(levels), early = std::stoi(earlyLevel);
    MarkTutorialDone(dataFolder);
    GameProcess game(Options(dataFolder, 1, false));
    LevelPlayer player(game);
    if (!player.WaitForBoard(120))
        throw std::runtime_error("the game does not reach a board");
    // The clocks start once the first board stands, which keeps the launch out of the speed.
    const auto start = std::chrono::steady_clock::now();
    const double startProcessor = ThreadCpuSeconds();
    const int startFrame = Time::Get().FrameCount();
    // `PlayLevel` returns when the next board is ready, so the counts are always taken at the same
    // point, the start of a level, and can be compared.
    for (int level = 1; level <= count; ++level) {
        if (!player.PlayLevel(600))
            throw std::runtime_error(Format("level {0} (stage {1}) does not end in a new board; showing: {2}", level,
                                            LevelPlayer::Stage(), LevelPlayer::OpenScreens()));
        if (level == early)
            Print(Count());
    }
    // Both clocks are read before the final count, so its cost does not enter the speed.
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double processor = ThreadCpuSeconds() - startProcessor;
    Print(Count());
    const double gameTime = (Time::Get().FrameCount() - startFrame) * Engine::steppedFrameSeconds;
    // Game time over each clock: 1200 s of game time in 4 s of real time is 300.
    std::cout << gameTime / real << ' ' << gameTime / processor << std::endl;
    return 0;
}

HubFigures MeasureHub() {
    ScratchFolder scratch;
    const std::string prepared = scratch.Path() + "/prepared";
    // The first launch is done once and its folder copied for each seed, so every hub run starts
    // from the same data and none sees what another wrote.
    RunSelf({"--game-prepare", prepared});
    for (int seed = 1; seed <= seedsToTry; ++seed) {
        const std::string folder = Format("{0}/seed-{1}", scratch.Path(), seed);
        fs::copy(prepared, folder, fs::copy_options::recursive);
        std::istringstream out(RunSelf({"--game-hub", folder, std::to_string(seed)}));
        HubFigures figures;
        out >> figures.firstFrameMs >> figures.hubFrameMs >> figures.groupSize >> figures.clearFrames >>
            figures.drawnFrameMs >> figures.batchedFrameMs >> figures.drawCalls >> figures.popUpDrawCalls >>
            figures.peakMegabytes;
        // One check covers all nine figures, because a stream that fails at one of them stays
        // failed.
        if (!out)
            throw std::runtime_error("the hub's run printed no figures");
        if (figures.groupSize >= static_cast<int>(largeGroup))
            return figures;
    }
    throw std::runtime_error(Format("no seed up to {0} deals a board with a group of {1}", seedsToTry, largeGroup));
}

// Plays the levels in one child process, which prints the early counts, the last counts and then
// the two speeds.
LevelFigures MeasureLevels(int levels, int earlyLevel) {
    ScratchFolder scratch;
    std::istringstream out(
        RunSelf({"--game-levels", scratch.Path() + "/data", std::to_string(levels), std::to_string(earlyLevel)}));
    LevelFigures figures;
    figures.early = ReadCounts(out);
    figures.last = ReadCounts(out);
    out >> figures.speed >> figures.speedOnProcessor;
    if (!out)
        throw std::runtime_error("the levels' run printed no figures");
    return figures;
}
