#include "tests/journeys/JourneyFixture.h"

#include <random>

namespace {

/// Random play of fresh players in one scene: whether the tutorial runs, the first seed and how many seeds, and
/// how many events for each.
struct RandomPlay {
    std::string name, scene;
    bool hasTutorial = false;
    int firstSeed = 1, seeds = 0, events = 0;
};

/// The centres of the objects that a tap would reach now.
std::vector<std::pair<int, int>> TappablePoints(const Json& dump) {
    std::vector<std::pair<int, int>> points;
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const Json* tappable = object.Find("tappable");
        if (!tappable || !tappable->AsBool())
            continue;
        const Json::Array& rect = object.Find("rect")->AsArray();
        points.emplace_back(rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2);
    }
    return points;
}

/// Plays seeded events: taps on what is tappable and on any point, drags, waits, pauses and network loss.
class RandomPlayer {
public:
    RandomPlayer(std::function<Json(const std::string&)> run, unsigned seed) : run(std::move(run)), random(seed) {}

    void Play(int events) {
        for (int event = 0; event < events; ++event)
            Step();
        // The device comes back to a normal state before the level is played.
        run("resume");
        run("online");
    }

private:
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    std::string Point() { return std::to_string(Below(750)) + " " + std::to_string(Below(1624)); }

    void Step() {
        const int roll = Below(100);
        if (roll < 40) {
            const std::vector<std::pair<int, int>> points = TappablePoints(run("dump"));
            if (!points.empty()) {
                const auto [x, y] = points[Below(static_cast<int>(points.size()))];
                run("tap " + std::to_string(x) + " " + std::to_string(y));
            }
        } else if (roll < 62) {
            run("tap " + Point());
        } else if (roll < 67) {
            run("drag " + Point() + " " + Point());
        } else if (roll < 85) {
            run("wait " + std::to_string(Below(30) / 10.0));
        } else if (roll < 91) {
            run(isPaused ? "resume" : "pause");
            isPaused = !isPaused;
        } else {
            run(isOffline ? "online" : "offline");
            isOffline = !isOffline;
        }
    }

    std::function<Json(const std::string&)> run;
    std::mt19937 random;
    bool isPaused = false, isOffline = false;
};

class RandomPlayTest : public HardRunTest, public testing::WithParamInterface<RandomPlay> {
protected:
    RandomPlayTest() { skipsTutorial = !GetParam().hasTutorial; }

    /// Passes what is left of the first level's guide by its skip button, as a player who wants to play would.
    void SkipTheGuide() {
        Run("wait 1.5");
        if (CanTap("GuidePanel/btn_Skip")) {
            Run("tap GuidePanel/btn_Skip");
            Run("wait 1");
        }
    }
};

} // namespace

TEST_P(RandomPlayTest, SeededTapsPausesAndNetworkLossLeaveALevelThatCanBeFinished) {
    const RandomPlay& play = GetParam();
    for (int seed = play.firstSeed; seed < play.firstSeed + play.seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        if (seed > play.firstSeed)
            UseAnEmptyDataFolder();
        Launch(play.scene, "", seed);
        // Past the start-up and the real-name check of a fresh player; only the main scene deals this board.
        const size_t tiles = WaitForBoard(play.scene == "main" ? 60 : 10).size();
        if (play.scene == "main") {
            ASSERT_EQ(tiles, 64u);
        }
        RandomPlayer([this](const std::string& command) { return Run(command); }, seed).Play(play.events);
        EXPECT_EQ(Run("stats").Find("errors")->AsInt(), 0);

        // Whatever the play left open, a fresh start on the same data deals a board that can be cleared.
        Launch("main", "", seed);
        ASSERT_EQ(WaitForBoard(60).size(), 64u);
        SkipTheGuide();
        EXPECT_GT(ClearBoardPastPopUps(), 0u);
        EXPECT_TRUE(Tiles().empty());
        EXPECT_EQ(Run("stats").Find("errors")->AsInt(), 0);
        Run("quit");
    }
}

/// One seed of each kind of play; the long form gives them 20 seeds of 5000 events in all. Random taps through the
/// tutorial test it as hard as the board; the board itself is played without it. The runs are the same in both
/// forms, so that the test list does not depend on the form.
std::vector<RandomPlay> Plays() {
    const bool isLong = IsLongRun();
    const int events = isLong ? 5000 : 150;
    return {{"tutorial", "main", true, 1, isLong ? 7 : 1, events},
            {"main", "main", false, 8, isLong ? 7 : 1, events},
            {"classic", "classic", false, 15, isLong ? 6 : 1, events}};
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomPlayTest, testing::ValuesIn(Plays()),
                         [](const testing::TestParamInfo<RandomPlay>& info) { return info.param.name; });
