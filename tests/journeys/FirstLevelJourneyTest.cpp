#include "app/GameProcess.h"
#include "engine/base/Json.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/board/CubeClearControl.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

/// One board tile as the dump shows it: its centre in pixels and the sprite that tells its kind.
struct Tile {
    float x = 0, y = 0, size = 0;
    std::string sprite;
};

/// The game from an empty data folder, played through the driver's commands.
class FirstLevelJourneyTest : public testing::Test {
protected:
    Json Run(const std::string& command) {
        const Json answer = Json::Parse(driver.Execute(command));
        EXPECT_TRUE(answer.Find("ok")->AsBool()) << command << ": " << answer.ToString();
        return answer;
    }

    /// The tiles on the board: the sprite child of each tile under the board's `obj_Cube`.
    std::vector<Tile> Tiles() {
        std::vector<Tile> tiles;
        const Json dump = Run("dump");
        for (const Json& object : dump.Find("objects")->AsArray()) {
            const std::string& path = object.Find("path")->AsString();
            const Json* sprite = object.Find("sprite");
            const Json* rect = object.Find("rect");
            if (!sprite || !rect || path.find("CubeClearControl/obj_Cube/") == std::string::npos ||
                !path.ends_with("/obj_Cube"))
                continue;
            const Json::Array& r = rect->AsArray();
            tiles.push_back({static_cast<float>(r[0].AsDouble() + r[2].AsDouble() / 2),
                             static_cast<float>(r[1].AsDouble() + r[3].AsDouble() / 2),
                             static_cast<float>(r[2].AsDouble()), sprite->AsString()});
        }
        return tiles;
    }

    /// A tile with a neighbour of its kind, one cell away in a row or a column.
    static std::optional<Tile> TileOfAGroup(const std::vector<Tile>& tiles) {
        for (const Tile& tile : tiles)
            for (const Tile& other : tiles) {
                const float dx = std::fabs(tile.x - other.x), dy = std::fabs(tile.y - other.y);
                const float cell = tile.size * 1.4f;
                const bool beside =
                    (dx < tile.size * 0.3f && dy > 0 && dy < cell) || (dy < tile.size * 0.3f && dx > 0 && dx < cell);
                if (beside && tile.sprite == other.sprite)
                    return tile;
            }
        return std::nullopt;
    }

    /// Whether the dump shows a tappable object whose path ends with the name.
    bool CanTap(const std::string& name) {
        const Json dump = Run("dump");
        for (const Json& object : dump.Find("objects")->AsArray()) {
            const Json* tappable = object.Find("tappable");
            if (object.Find("path")->AsString().ends_with("/" + name) && tappable && tappable->AsBool())
                return true;
        }
        return false;
    }

    /// Waits, a second at a time, until the board shows a full set of tiles, confirming the account SDK's
    /// real-name check of a fresh player on the way.
    std::vector<Tile> WaitForBoard(int seconds) {
        for (int waited = 0; waited < seconds; ++waited) {
            std::vector<Tile> tiles = Tiles();
            if (tiles.size() == 64)
                return tiles;
            if (CanTap("btn_SandboxConfirm"))
                Run("tap btn_SandboxConfirm");
            Run("wait 1");
        }
        return Tiles();
    }

    LogWatch log;
    TemporaryFolder folder;
    GameProcess game{[this] {
        StartOptions options;
        options.dataFolder = folder.Path() + "/data";
        options.isWindowed = false;
        options.seed = 7;
        return options;
    }()};
    Driver driver{game};
};

} // namespace

TEST_F(FirstLevelJourneyTest, StartsFromNothingAndPlaysTheFirstLevelByTaps) {
    const std::vector<Tile> board = WaitForBoard(60);
    ASSERT_EQ(board.size(), 64) << "the board is dealt once the start-up road has run";
    const int stage = GameDataManager::Instance().Userdata.stage_num;
    EXPECT_EQ(stage, 1);

    int taps = 0;
    for (std::optional<Tile> tile = TileOfAGroup(Tiles()); tile && taps < 64; tile = TileOfAGroup(Tiles())) {
        Run("tap " + std::to_string(std::lround(tile->x)) + " " + std::to_string(std::lround(tile->y)));
        Run("wait 2.5");
        ++taps;
    }
    EXPECT_GT(taps, 0);
    // The level ends a second after its last clear, and the tiles left flash away.
    std::vector<Tile> left = Tiles();
    for (int waited = 0; waited < 20 && !left.empty(); ++waited) {
        Run("wait 0.5");
        left = Tiles();
    }
    EXPECT_TRUE(left.empty()) << left.size() << " tiles are left after " << taps << " taps";
    EXPECT_FALSE(CubeClearControl::Instance().bRestGame);
    Run("wait 1");

    // The backend has taken the level.
    EXPECT_EQ(log.Count("The stage verification failed"), 0);
    GetGameDataControl::Instance().UpdatePlayerData();
    Run("wait 2");
    EXPECT_EQ(GameDataManager::Instance().Userdata.stage_num, stage + 1);
    Run("quit");
}

TEST_F(FirstLevelJourneyTest, ANetworkLostDuringALevelRestartsIntoOnePlayableBoardEachTime) {
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    const CubeClearControl* board = &CubeClearControl::Instance();

    // The device loses the network in the middle of a level; once it is back, the dialog's confirm restarts.
    for (int restart = 0; restart < 2; ++restart) {
        Run("offline");
        Run("wait 11");
        ASSERT_TRUE(CanTap("Begin_btn")) << "the network dialog is up";
        Run("online");
        Run("tap Begin_btn");
        Run("wait 1");
        const std::vector<Tile> tiles = WaitForBoard(60);
        EXPECT_EQ(tiles.size(), 64);
        EXPECT_EQ(CubeClearControl::Instance().obj_Cube->ChildCount(), 64) << "one board, dealt once";
        EXPECT_EQ(&CubeClearControl::Instance(), board) << "the board is kept";
        EXPECT_TRUE(TileOfAGroup(tiles));
    }
    Run("quit");
}
