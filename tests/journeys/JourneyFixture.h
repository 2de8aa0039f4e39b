#pragma once

#include "app/GameProcess.h"
#include "engine/base/Json.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// Whether the long forms of the hard runs are asked for, by the environment variable LUMBRI_LONG=1.
bool IsLongRun();

/// One board tile as the driver's dump shows it: its centre in pixels and the sprite that tells its kind.
struct Tile {
    float x = 0, y = 0, size = 0;
    std::string sprite;
};

/// The game started from an empty data folder and played through the driver's commands, as a player would: by
/// taps at points on the screen and by waiting. `Relaunch` quits and starts a second run on the same folder.
class JourneyTest : public testing::Test {
protected:
    JourneyTest();
    ~JourneyTest() override;

    /// Starts the game; each test calls it first. `scene`, `settings` (a settings file's text, none when
    /// empty) and the engine's `seed` apply to this run and the later relaunches.
    void Launch(std::string scene = "main", std::string settings = "", int seed = 7);

    /// Quits the running game and starts again on the same data folder.
    void Relaunch();

    /// The moment at which the next launches start a stepped clock, in seconds since 1970; none for real time.
    /// On a stepped clock a wait is game time, so timings can be checked to the frame.
    std::optional<double> steppedFrom;

    /// Whether the first launch starts with every tutorial step done, for journeys about the level loop itself:
    /// the tutorial's guide would otherwise take the first taps.
    bool skipsTutorial = false;

    /// Whether the next launches draw their frames. A run that only plays is several times faster without.
    bool isDrawn = true;

    /// Runs one driver command and expects it to succeed; gives its answer.
    Json Run(const std::string& command);

    /// Taps at a pixel of the screen.
    void TapAt(float x, float y);

    /// The tiles of the main board.
    std::vector<Tile> Tiles();

    /// The active objects with a sprite whose path holds `inside` and ends with one of `ends`: a board's tiles.
    std::vector<Tile> TilesUnder(const std::string& inside, const std::vector<std::string>& ends);

    /// A tile with a neighbour of its kind, one cell away in a row or a column.
    static std::optional<Tile> TileOfAGroup(const std::vector<Tile>& tiles);

    /// The tiles of the kind of `start` that join it through neighbours of that kind, `start` first.
    static std::vector<Tile> GroupOf(const std::vector<Tile>& tiles, const Tile& start);

    /// Expects a freshly dealt board by the rules: eight columns by eight rows, each cell once; at most two
    /// kinds, each one that the tile-kind table deals; and a group to tap.
    static void ExpectABoardByTheRules(const std::vector<Tile>& tiles);

    /// Whether the two tiles are neighbours in a row or a column.
    static bool AreBeside(const Tile& one, const Tile& other);

    /// Whether the dump shows a tappable object whose path ends with the name.
    bool CanTap(const std::string& name);

    /// Whether the dump shows an object whose path ends with the name.
    bool IsShown(const std::string& name);

    /// The screens open now, by their template names.
    std::set<std::string> Screens();

    /// Whether a screen of that template name is open.
    bool IsOpen(const std::string& screen);

    /// The first object of the dump whose path is the name or ends with it; none when no active object has it.
    std::optional<Json> Find(const std::string& name);

    /// The listeners on all events, as the driver's statistics count them, less the one of each text on screen:
    /// which texts show differs from one start to the next.
    int Listeners();

    /// The centre in pixels of that object; none when there is none.
    std::optional<std::pair<float, float>> CentreOf(const std::string& name);

    /// Taps the centre of that object, as a finger would, whatever lies over it; false when there is none.
    bool TapCentreOf(const std::string& name);

    /// The text of the first shown object whose path ends with the name; none when there is no such text.
    std::optional<std::string> TextOf(const std::string& name);

    /// Waits, a second at a time, until the object of that name can be tapped, confirming the account SDK's
    /// real-name check of a fresh player on the way; false when it never can be tapped.
    bool WaitUntilTappable(const std::string& name, int seconds = 30);

    /// Steps the game a tenth of a second at a time until `holds` is true, for at most `seconds` of game time;
    /// gives whether it came true. For what waits on the backend's answer, whose time a fixed wait cannot know.
    bool WaitFor(const std::function<bool()>& holds, int seconds = 30);

    /// Waits, a second at a time, until the board shows a full set of tiles at rest and the loading screen has
    /// closed, confirming the account SDK's real-name check of a fresh player on the way. Gives the tiles seen
    /// last.
    std::vector<Tile> WaitForBoard(int seconds = 60);

    /// Closes, by its exit, each pop-up that a level's start may open over the board unasked (the surprise red
    /// packet, the lucky wheel, the withdrawal notice), and the ads and rewards that follow them, as a player who
    /// wants to play would; an exit may show a few seconds after its pop-up. Gives whether nothing of the kind is
    /// left open.
    bool CloseWhatCoversTheBoard(int seconds = 30);

    /// Clears the board as a player does who closes whatever opens over it meanwhile: a level's pop-ups, and the
    /// panel of the red bag that wanders over the board when a tap lands on the bag. Gives the groups tapped.
    size_t ClearBoardPastPopUps();

    /// Taps groups until none is left and waits for the board to empty. Gives the size of each group tapped,
    /// as the board showed it before the tap.
    std::vector<size_t> ClearBoard();

    /// The requests that the local backend has received in this run, oldest first.
    std::vector<SandboxRequest> Requests() const { return game->Sandbox()->Requests(); }

    /// The analytics events that the account SDK has written so far, over all runs, oldest first.
    std::vector<Json> AnalyticsEvents() const;

    /// The data folder of the runs of this test, until `UseAnEmptyDataFolder`.
    std::string DataFolder() const {
        return folder.Path() + "/data" + (dataFolders ? std::to_string(dataFolders) : "");
    }

    /// Makes the next launch start from a new, empty data folder, as on another phone.
    void UseAnEmptyDataFolder() { ++dataFolders; }

    GameProcess& Game() { return *game; }

    LogWatch log;

private:
    TemporaryFolder folder;
    int dataFolders = 0;
    std::string scene = "main";
    std::string settingsText;
    int seed = 7;
    std::unique_ptr<GameProcess> game;
    std::unique_ptr<Driver> driver;
};

/// A journey with nothing drawn, for runs that play long and hard. Undrawn frames take far less than a frame of
/// real time, so these runs step the clock: a wait is then game time, and a seed replays the same run.
class HardRunTest : public JourneyTest {
protected:
    /// Noon UTC on 15 January 2030.
    HardRunTest() {
        isDrawn = false;
        steppedFrom = 1894708800;
    }
};
