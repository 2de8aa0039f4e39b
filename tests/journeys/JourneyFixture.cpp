/*
 * Plays the game through the driver's text commands and reads the screen back from its JSON dumps.
 * Launch stores the options of a run and Relaunch builds the game and its driver from them, so one
 * of them must come before any command. The queries each take a fresh dump and pick objects by the
 * end of their path, so nothing they give is kept up to date once the game moves on. The waiting
 * methods repeat a look and a short wait, and look once more when their time is up. Clearing the
 * board joins these parts: it finds a group by the tiles' positions and sprites, taps it and looks
 * again.
 */
#include "tests/journeys/JourneyFixture.h"

#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "game/core/board/CubeItemAssistant.h"
#include "tools/drive/TutorialDone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

/// The distinct values among `values`, where values closer than `tolerance` count as one.
size_t DistinctPositions(std::vector<float> values, float tolerance) {
    // Once sorted, each value is compared with the one just before it, not with the first of its
    // cluster. With a tolerance of 5, the values 10, 12 and 50 count as two; 0, 4 and 8 count as
    // one, though the ends are 8 apart.
    std::sort(values.begin(), values.end());
    size_t count = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (i == 0 || values[i] - values[i - 1] > tolerance)
            ++count;
    return count;
}

/// The sprites of the kinds that a board may be dealt: the first four rows of the tile-kind table.
std::set<std::string> DealableSprites() {
    std::set<std::string> sprites;
    const std::vector<std::string> addresses = CubeItemAssistant::ReadConfig();
    // The address is cut at its last dot to match the sprite names of the dump: "a/b.png" becomes
    // "a/b". An address without a dot is kept whole.
    for (size_t row = 0; row < 4 && row < addresses.size(); ++row)
        sprites.insert(addresses[row].substr(0, addresses[row].rfind('.')));
    return sprites;
}

/// What opens over the board by itself, each with the exit that a player takes to play on: the pop-ups that a
/// level's start may open, the ads that they and their exits may show, and the reward that a watched ad pays,
/// whose button a feed ad may cover.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> popUpsOverTheBoard{{
    {"SurprisedRedPanel", "SurprisedRedPanel/Exit_btn"},
    {"CostomsRedPanel", "CostomsRedPanel/Exit_btn"},
    {"LotteryPanel", "LotteryPanel/Exit_btn"},
    {"WeChatDrawTipsPanel", "WeChatDrawTipsPanel/btn_Exit"},
    {"SandboxRewardedAd", "btn_SandboxClose"},
    {"SandboxInterstitialAd", "btn_SandboxClose"},
    {"SandboxFeedAd", "SandboxFeedAd/card/btn_SandboxClose"},
    {"AcquirePanel", "AcquirePanel/ShowGet_btn"},
}};

/// Whether every tile stands where it stood before.
bool HaveSettled(const std::vector<Tile>& before, const std::vector<Tile>& now) {
    // Also covers the first look of a wait, when there is no earlier board to compare with. Tiles
    // are then compared by index, so a dump that lists them in another order counts as movement.
    if (before.size() != now.size())
        return false;
    for (size_t i = 0; i < now.size(); ++i)
        if (std::fabs(before[i].x - now[i].x) > 0.5f || std::fabs(before[i].y - now[i].y) > 0.5f)
            return false;
    return true;
}

} // namespace

JourneyTest::JourneyTest() = default;

// The driver was built on the game, so it goes first.
JourneyTest::~JourneyTest() {
    driver.reset();
    game.reset();
}

void JourneyTest::Launch(std::string sceneName, std::string settings, int engineSeed) {
    scene = std::move(sceneName);
    settingsText = std::move(settings);
    seed = engineSeed;
    Relaunch();
}

void JourneyTest::Relaunch() {
    // Both are ended before the new game is made. Assigning a new GameProcess directly would
    // construct it while the old one still ran on the same data folder.
    driver.reset();
    game.reset();
    StartOptions options;
    options.scene = scene;
    options.dataFolder = DataFolder();
    options.isWindowed = false;
    options.isDrawn = isDrawn;
    options.keepsRequests = true;
    options.now = steppedFrom;
    options.seed = seed;
    if (!settingsText.empty()) {
        const std::string path = folder.Path() + "/settings.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the game starts. It lies beside the data folder, so a change to an empty
        // data folder leaves it in place.
        std::ofstream(path) << settingsText;
        options.settingsFile = path;
    }
    // Has to be written before the game is constructed below. It is repeated at every start while
    // the flag is set.
    if (skipsTutorial)
        MarkTutorialDone(DataFolder());
    game = std::make_unique<GameProcess>(options);
    driver = std::make_unique<Driver>(*game);
}

Json JourneyTest::Run(const std::string& command) {
    Json answer = Json::Parse(driver->Execute(command));
    // A failed command marks the test as failed but does not stop it; the caller still gets the
    // answer.
    EXPECT_TRUE(answer.Find("ok")->AsBool()) << command << ": " << answer.ToString();
    return answer;
}

void JourneyTest::TapAt(float x, float y) {
    Run("tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)));
}

std::vector<Tile> JourneyTest::Tiles() {
    return TilesUnder("CubeClearControl/obj_Cube/", {"/obj_Cube"});
}

std::vector<Tile> JourneyTest::TilesUnder(const std::string& inside, const std::vector<std::string>& ends) {
    std::vector<Tile> tiles;
    // Held in a local because the loop and the pointers below refer into it.
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const std::string& path = object.Find("path")->AsString();
        const Json* sprite = object.Find("sprite");
        const Json* rect = object.Find("rect");
        const bool matches = path.find(inside) != std::string::npos &&
                             std::ranges::any_of(ends, [&path](const std::string& end) { return path.ends_with(end); });
        if (!sprite || !rect || !matches)
            continue;
        // The rectangle holds a corner, then the width and the height: 100, 200, 80, 80 gives the
        // centre 140, 240 and the size 80. Only the width is kept as the size.
        const Json::Array& r = rect->AsArray();
        tiles.push_back({static_cast<float>(r[0].AsDouble() + r[2].AsDouble() / 2),
                         static_cast<float>(r[1].AsDouble() + r[3].AsDouble() / 2), static_cast<float>(r[2].AsDouble()),
                         sprite->AsString()});
    }
    return tiles;
}

bool JourneyTest::AreBeside(const Tile& one, const Tile& other) {
    const float dx = std::fabs(one.x - other.x), dy = std::fabs(one.y - other.y);
    // A tile of size 80 allows a step of less than 112 along one axis and a drift of less than 24
    // on the other. So 2 across and 90 down are neighbours, while 90 and 90 (a diagonal) or 0 and
    // 180 (two cells) are not. The distance must be above 0, which keeps a tile from being its own
    // neighbour.
    const float cell = one.size * 1.4f;
    return (dx < one.size * 0.3f && dy > 0 && dy < cell) || (dy < one.size * 0.3f && dx > 0 && dx < cell);
}

std::optional<Tile> JourneyTest::TileOfAGroup(const std::vector<Tile>& tiles) {
    for (const Tile& tile : tiles)
        for (const Tile& other : tiles)
            if (AreBeside(tile, other) && tile.sprite == other.sprite)
                return tile;
    return std::nullopt;
}

std::vector<Tile> JourneyTest::GroupOf(const std::vector<Tile>& tiles, const Tile& start) {
    std::vector<Tile> group{start};
    std::vector<bool> taken(tiles.size(), false);
    // The group doubles as the queue of a breadth-first search: each tile added is later visited
    // for its own neighbours. The loop goes by index because push_back may move the elements.
    for (size_t next = 0; next < group.size(); ++next)
        for (size_t i = 0; i < tiles.size(); ++i) {
            const Tile& tile = tiles[i];
            // The start is given by value and not by index, so it is known by its position;
            // without this check a neighbour would add it a second time.
            const bool isStart = tile.x == start.x && tile.y == start.y;
            if (!taken[i] && !isStart && tile.sprite == start.sprite && AreBeside(group[next], tile)) {
                taken[i] = true;
                group.push_back(tile);
            }
        }
    return group;
}

bool JourneyTest::CanTap(const std::string& name) {
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const Json* tappable = object.Find("tappable");
        // The slash makes the whole last name match, so "btn" does not find "my_btn". The search
        // goes on past objects of that name that cannot be tapped.
        if (object.Find("path")->AsString().ends_with("/" + name) && tappable && tappable->AsBool())
            return true;
    }
    return false;
}

void JourneyTest::ExpectABoardByTheRules(const std::vector<Tile>& tiles) {
    // Leaves only this function, not the calling test, and keeps front() below from being called
    // on an empty list.
    ASSERT_EQ(tiles.size(), 64);
    std::vector<float> xs, ys;
    std::set<std::string> kinds;
    for (const Tile& tile : tiles) {
        xs.push_back(tile.x);
        ys.push_back(tile.y);
        kinds.insert(tile.sprite);
    }
    const float tolerance = tiles.front().size * 0.3f;
    EXPECT_EQ(DistinctPositions(xs, tolerance), 8) << "columns";
    EXPECT_EQ(DistinctPositions(ys, tolerance), 8) << "rows";
    EXPECT_LE(kinds.size(), 2);
    const std::set<std::string> dealable = DealableSprites();
    EXPECT_EQ(dealable.size(), 4);
    for (const std::string& kind : kinds)
        EXPECT_TRUE(dealable.contains(kind)) << kind << " is not a kind the table deals";
    EXPECT_TRUE(TileOfAGroup(tiles)) << "a board with no group to tap";
}

std::set<std::string> JourneyTest::Screens() {
    std::set<std::string> names;
    const std::string prefix = "GameUIManager/UICanvas/Screens/";
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const std::string& path = object.Find("path")->AsString();
        // Takes the part up to the next slash, so ".../Screens/AcquirePanel/ShowGet_btn" gives
        // "AcquirePanel". When the path ends at the screen itself, the count is huge and substr
        // stops at the end.
        if (path.starts_with(prefix))
            names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
    }
    return names;
}

bool JourneyTest::IsOpen(const std::string& screen) {
    return Screens().contains(screen);
}

bool JourneyTest::IsShown(const std::string& name) {
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray())
        if (object.Find("path")->AsString().ends_with("/" + name))
            return true;
    return false;
}

std::optional<std::string> JourneyTest::TextOf(const std::string& name) {
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const Json* text = object.Find("text");
        if (object.Find("path")->AsString().ends_with("/" + name) && text)
            return text->AsString();
    }
    return std::nullopt;
}

std::optional<Json> JourneyTest::Find(const std::string& name) {
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const std::string& path = object.Find("path")->AsString();
        // Unlike the other lookups, this one also accepts the whole path, so an object at the root
        // is found. The object is returned as a copy, since the dump ends with this call.
        if (path == name || path.ends_with("/" + name))
            return object;
    }
    return std::nullopt;
}

std::optional<std::pair<float, float>> JourneyTest::CentreOf(const std::string& name) {
    const std::optional<Json> object = Find(name);
    const Json* rect = object ? object->Find("rect") : nullptr;
    // An object that is found but has no rectangle gives none as well.
    if (!rect)
        return std::nullopt;
    const Json::Array& r = rect->AsArray();
    return std::pair{static_cast<float>(r[0].AsDouble() + r[2].AsDouble() / 2),
                     static_cast<float>(r[1].AsDouble() + r[3].AsDouble() / 2)};
}

bool JourneyTest::TapCentreOf(const std::string& name) {
    const std::optional<std::pair<float, float>> centre = CentreOf(name);
    if (centre)
        TapAt(centre->first, centre->second);
    return centre.has_value();
}

int JourneyTest::Listeners() {
    int texts = 0;
    for (const Ref<Text>& text : Scene::Get().FindAll<Text>())
        texts += text->IsActiveAndEnabled();
    // No wait lies between the two counts, so both describe the same moment.
    return Run("stats").Find("listeners")->AsInt() - texts;
}

bool JourneyTest::WaitUntilTappable(const std::string& name, int seconds) {
    for (int waited = 0; waited < seconds; ++waited) {
        // Asked before the real-name check is confirmed, so a caller that waits for that very
        // button finds it still there.
        if (CanTap(name))
            return true;
        if (CanTap("btn_SandboxConfirm"))
            Run("tap btn_SandboxConfirm");
        Run("wait 1");
    }
    return CanTap(name);
}

bool JourneyTest::WaitFor(const std::function<bool()>& holds, int seconds) {
    // Thirty seconds make 300 looks. A condition that already holds returns before any game time
    // passes.
    for (int step = 0; step < seconds * 10; ++step) {
        if (holds())
            return true;
        Run("wait 0.1");
    }
    return holds();
}

std::vector<Tile> JourneyTest::WaitForBoard(int seconds) {
    std::vector<Tile> previous;
    for (int waited = 0; waited < seconds; ++waited) {
        std::vector<Tile> tiles = Tiles();
        // Needs two looks in a row with the same positions, so the first look never returns. The
        // loading panel is asked for last, as that costs another dump.
        if (tiles.size() == 64 && HaveSettled(previous, tiles) && !IsShown("LoadingPanel"))
            return tiles;
        if (CanTap("btn_SandboxConfirm"))
            Run("tap btn_SandboxConfirm");
        // A full board is seen again a moment later, when its last tiles have dropped in.
        Run(tiles.size() == 64 ? "wait 0.5" : "wait 1");
        previous = std::move(tiles);
    }
    // Time is up: this may be a partial or moving board, so callers check the number of tiles.
    return Tiles();
}

bool JourneyTest::CloseWhatCoversTheBoard(int seconds) {
    const auto covering = [this]() -> std::optional<std::string> {
        for (const auto& [panel, exit] : popUpsOverTheBoard)
            if (Find(std::string(panel)))
                return std::string(exit);
        return std::nullopt;
    };
    // An exit may lead to an ad and the ad to its reward, so the way is clear only after a few quiet seconds.
    constexpr int quietSeconds = 5;
    // Starts as if the quiet time had passed, so a board with nothing over it returns at once.
    // After a pop-up it is 0, and five clear looks must pass before the sixth returns.
    int quiet = quietSeconds;
    for (int waited = 0; waited < seconds; ++waited) {
        const std::optional<std::string> exit = covering();
        if (!exit && quiet >= quietSeconds)
            return true;
        quiet = exit ? 0 : quiet + 1;
        // The exit may not be tappable yet; then this round only waits, and the next one tries
        // again.
        if (exit && CanTap(*exit))
            Run("tap " + *exit);
        Run("wait 1");
    }
    // At the time limit only the present moment counts, without the quiet seconds.
    return !covering();
}

size_t JourneyTest::ClearBoardPastPopUps() {
    size_t groups = 0;
    // Tiles may be left after a round because a pop-up took the taps, so the way is cleared and
    // the rest played again. It ends early when something cannot be closed. A group whose tap was
    // lost is counted again when it is tapped later.
    for (int round = 0; round < 5 && !Tiles().empty() && CloseWhatCoversTheBoard(); ++round)
        groups += ClearBoard().size();
    return groups;
}

std::vector<size_t> JourneyTest::ClearBoard() {
    std::vector<size_t> groups;
    // The limit of 64 taps ends the loop when taps clear nothing and the same group is found again
    // each time.
    for (std::vector<Tile> tiles = Tiles(); groups.size() < 64; tiles = Tiles()) {
        const std::optional<Tile> tile = TileOfAGroup(tiles);
        if (!tile)
            break;
        groups.push_back(GroupOf(tiles, *tile).size());
        TapAt(tile->x, tile->y);
        // Gives the board time to clear and fall, since the next tap is aimed by the positions
        // read after it.
        Run("wait 2.5");
    }
    // The level ends a second after its last clear, and the tiles left flash away.
    for (int waited = 0; waited < 20 && !Tiles().empty(); ++waited)
        Run("wait 0.5");
    return groups;
}

std::vector<Json> JourneyTest::AnalyticsEvents() const {
    std::vector<Json> events;
    std::ifstream file(DataFolder() + "/sandbox/analytics.jsonl");
    // Without a file the first read fails and the list stays empty.
    for (std::string line; std::getline(file, line);)
        events.push_back(Json::Parse(line));
    return events;
}

bool IsLongRun() {
    const char* value = std::getenv("LUMBRI_LONG");
    // An unset variable gives a null pointer, which is checked before the comparison. Only exactly
    // "1" counts; "true" keeps the short form.
    return value && std::string_view(value) == "1";
}
