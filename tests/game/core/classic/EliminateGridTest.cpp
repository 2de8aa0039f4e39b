/*
 * Checks the rules of the older board on maps drawn as text, without a scene. MapOf places the
 * drawn tiles and Draw turns the grid back into rows for comparison. A turn has a fixed order:
 * RefindGrid searches the groups, ClickGrid clears the tapped one, GridDown and GridLeft close the
 * gaps, and RefindGrid then tells whether a group is left.
 */
#include "game/core/classic/EliminateGrid.h"

#include "game/core/classic/MathTool.h"

#include <gmock/gmock.h>

#include <string>

namespace {

/// A square map drawn as rows from top to bottom: '1' and '2' are the two types, '.' an empty cell.
EliminateGrid MapOf(const std::vector<std::string>& rows) {
    const int size = static_cast<int>(rows.size());
    EliminateGrid grid(size, size);
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            const char type = rows[row][x];
            // Ids run up each column from the bottom left, while the rows are written from the
            // top, so the row is flipped: in a 3 by 3 map the top left letter gets id 2.
            if (type != '.')
                grid.Place(x * size + (size - 1 - row), {.EliminateType = type - '0'});
        }
    return grid;
}

/// The map drawn back in the same form; a cleared tile shows as 'x'.
std::vector<std::string> Draw(const EliminateGrid& grid) {
    std::vector<std::string> rows(grid.column(), std::string(grid.line(), '.'));
    for (int id = 0; id < grid.line() * grid.column(); ++id)
        if (const EliminateGrid::Tile* tile = grid.At(id)) {
            const Vec2Int cell = MathTool::IDExchangePosition(id, grid.line(), grid.column());
            // An empty cell has no tile and keeps its '.'; a cleared tile is still in the grid
            // with its destroyed flag set, hence the separate 'x'.
            rows[grid.column() - 1 - cell.y][cell.x] =
                tile->destroyed ? 'x' : static_cast<char>('0' + tile->EliminateType);
        }
    return rows;
}

} // namespace

TEST(EliminateGridTest, PlacesIdsColumnByColumnFromTheBottomLeft) {
    EXPECT_EQ(MathTool::IDExchangePosition(10, 8, 8), Vec2Int(1, 2));
    // The fourth argument spaces the cells and centres the board on the origin: (0 - 3.5) * 0.83 =
    // -2.905, and (7 - 3.5) * 0.83 = 2.905.
    EXPECT_FLOAT_EQ(MathTool::IDExchangePosition(0, 8, 8, 0.83f).x, -2.905f);
    EXPECT_FLOAT_EQ(MathTool::IDExchangePosition(63, 8, 8, 0.83f).y, 2.905f);
}

TEST(EliminateGridTest, GroupsEqualNeighboursUnderTheLowestIdAndLeavesLoneTilesOut) {
    EliminateGrid grid = MapOf({"212", "121", "112"});
    EXPECT_TRUE(grid.RefindGrid());
    // The bottom-left L of type 1 holds ids 0, 1 and 3; every other tile is alone.
    EXPECT_THAT(grid.cubeGroupList().at(0), testing::UnorderedElementsAre(0, 1, 3));
    EXPECT_TRUE(grid.At(3)->isBeEliminate);
    EXPECT_EQ(grid.At(3)->curGroup, 0);
    for (const int lone : {2, 4, 5, 6, 7, 8}) {
        EXPECT_FALSE(grid.At(lone)->isBeEliminate) << lone;
        EXPECT_EQ(grid.At(lone)->curGroup, -1) << lone;
        EXPECT_TRUE(grid.cubeGroupList().at(lone).empty()) << lone;
    }
}

TEST(EliminateGridTest, ATapOnALoneTileClearsNothing) {
    EliminateGrid grid = MapOf({"12", "11"});
    ASSERT_TRUE(grid.RefindGrid());
    EXPECT_TRUE(grid.ClickGrid(3).empty());
    // The search had marked tile 0 as part of a group. The tap on tile 3 drops that mark too, so
    // the grid has to be searched again before the next tap.
    EXPECT_FALSE(grid.At(0)->isBeEliminate);
    EXPECT_TRUE(grid.RefindGrid());
}

TEST(EliminateGridTest, AClearLetsTilesFallAndClosesEmptyColumnsInOrder) {
    // One tap clears columns 1 and 3 and the row joining them; column 2 then moves one left, column 4 two.
    EliminateGrid grid = MapOf({"12121", "22222", "12121", "12121", "12121"});
    ASSERT_TRUE(grid.RefindGrid());
    EXPECT_EQ(grid.ClickGrid(5).size(), 13);
    EXPECT_EQ(Draw(grid), (std::vector<std::string>{"1x1x1", "xxxxx", "1x1x1", "1x1x1", "1x1x1"}));
    grid.GridDown();
    // Falling tiles take over cleared cells, but a column with no live tile keeps its 'x' tiles,
    // and so do cells that no tile moves into after GridLeft. Code that reads the grid has to look
    // at the destroyed flag as well as for a missing tile.
    EXPECT_EQ(Draw(grid), (std::vector<std::string>{".x.x.", "1x1x1", "1x1x1", "1x1x1", "1x1x1"}));
    grid.GridLeft();
    EXPECT_EQ(Draw(grid), (std::vector<std::string>{".x.x.", "111x.", "111x.", "111x.", "111x."}));
}

TEST(EliminateGridTest, HintsTheLongestGroupAndTheLowerKeyAmongEquals) {
    // Groups of 3 (key 0), 5 (key 5) and 5 (key 10).
    EliminateGrid grid = MapOf({".21..", ".21..", "121..", "121..", "121.."});
    ASSERT_TRUE(grid.RefindGrid());
    EXPECT_EQ(grid.cubeGroupList().at(0).size(), 3);
    EXPECT_EQ(grid.cubeGroupList().at(10).size(), 5);
    // LongestGroup returns the group's key, which here happens to equal its size; without any
    // group it returns -1.
    EXPECT_EQ(grid.LongestGroup(), 5);
}

TEST(EliminateGridTest, TheLastClearLeavesNoGroupAndTheRemainingTiles) {
    EliminateGrid grid = MapOf({"21", "11"});
    ASSERT_TRUE(grid.RefindGrid());
    // The three tiles of type 1 have ids 0, 2 and 3. The 2 left at id 1 falls to id 0, which is
    // the one id that remains.
    EXPECT_EQ(grid.ClickGrid(0).size(), 3);
    grid.GridDown();
    grid.GridLeft();
    EXPECT_FALSE(grid.RefindGrid());
    EXPECT_EQ(grid.LongestGroup(), -1);
    EXPECT_THAT(grid.RemainCubes(), testing::ElementsAre(0));
}

TEST(EliminateGridTest, SlidesAlongEitherAxisIntoEmptyCellsOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        Vec2Int towards;
        std::vector<std::string> after;
    };
    // y counts upwards, so {0, -1} slides down. In the first map the upper tiles stop on top of
    // the occupied bottom cells.
    const Case cases[] = {
        {"down", {"1.2", "...", "2.1"}, {0, -1}, {"...", "1.2", "2.1"}},
        {"left", {"..1", ".2.", "1.2"}, {-1, 0}, {"1..", "2..", "12."}},
        {"packed", {"1..", "2..", "12."}, {0, -1}, {"1..", "2..", "12."}},
    };
    for (const Case& test : cases) {
        EliminateGrid grid = MapOf(test.map);
        grid.Slide(test.towards);
        EXPECT_EQ(Draw(grid), test.after) << test.name;
    }
}
