/*
 * Checks the board's rules on small boards written as text: which tiles form a region and in what
 * order they clear, how the rest settle, whether a group is left, which one is hinted and how fast
 * a clear runs. Parse turns rows of letters into a CubeLayout and Show turns one back, so settled
 * boards are compared as pictures. Cells are {x, y}, with x from 0 at the left and y from 1 at the
 * top.
 */
#include "game/core/board/CubeLayout.h"

#include "game/core/board/CubeClearData.h"

#include <gmock/gmock.h>

#include <string>

namespace {

// Rows from the top, one letter a cell: Red, Purple, Blue, Yellow, Green, and '.' for an empty cell.
CubeLayout Parse(const std::vector<std::string>& rows) {
    // The width comes from the first row, so all rows need the same length; no rows give a 0 by 0
    // layout.
    CubeLayout layout(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // A letter's position here is its CubeType value: '.' is 0, 'R' is 1, 'B' is 3. Show indexes
    // the same string, so both have to change together with the enum.
    const std::string letters = ".RPBYG";
    for (int y = 1; y <= layout.Rows(); ++y)
        for (int x = 0; x < layout.Columns(); ++x)
            layout.Set({x, y}, static_cast<CubeType>(letters.find(rows[y - 1][x])));
    return layout;
}

std::vector<std::string> Show(const CubeLayout& layout) {
    std::vector<std::string> rows(layout.Rows(), std::string(layout.Columns(), '.'));
    for (int y = 1; y <= layout.Rows(); ++y)
        for (int x = 0; x < layout.Columns(); ++x)
            rows[y - 1][x] = ".RPBYG"[static_cast<int>(layout.At({x, y}))];
    return rows;
}

// Alternate rows start with the other colour, so no tile matches the one beside, above or below
// it: a full board without a group.
std::vector<std::string> Checkerboard() {
    std::vector<std::string> rows;
    rows.reserve(8);
    for (int y = 0; y < 8; ++y)
        rows.push_back(y % 2 ? "BRBRBRBR" : "RBRBRBRB");
    return rows;
}

using Cells = std::vector<CubeCell>;

} // namespace

TEST(CubeLayoutTest, FindsTheWholeRegionInClearingOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        CubeCell start;
        Cells group;
    };
    // A pass goes over the members present when it starts. In the square, (0,1) first adds (0,2);
    // in the next pass (0,1) adds (1,1) and (0,2) adds (1,2). If new members searched within the
    // same pass, (1,2) would come before (1,1).
    const Case cases[] = {
        // Each pass adds only the first unclaimed neighbour of each member, looking below, above, right, left.
        {"an L", {"R..", "R..", "RRB"}, {0, 1}, {{0, 1}, {0, 2}, {0, 3}, {1, 3}}},
        {"a square", {"RR", "RR"}, {0, 1}, {{0, 1}, {0, 2}, {1, 1}, {1, 2}}},
        {"a snake", {"BBB", "RRB", "BBB"}, {0, 1}, {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}, {0, 3}}},
        {"other kinds and diagonals stay", {"RB", "BR"}, {0, 1}, {{0, 1}}},
        {"an empty cell", {"R.", "RR"}, {1, 1}, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Parse(test.board).FindGroup(test.start), test.group) << test.name;
}

TEST(CubeLayoutTest, NeighboursSkipClaimedTilesAndStayInsideTheBoard) {
    const CubeLayout layout = Parse({"RR", "RR"});
    const Cells claimed{{0, 2}};
    EXPECT_EQ(layout.FirstNeighbour({0, 1}, CubeType::Red), CubeCell(0, 2));
    EXPECT_EQ(layout.FirstNeighbour({0, 1}, CubeType::Red, claimed), CubeCell(1, 1));
    EXPECT_EQ(layout.Neighbour({0, 1}, CubeLayout::Side::Above, CubeType::Red), std::nullopt);
    EXPECT_EQ(layout.Neighbour({1, 2}, CubeLayout::Side::Left, CubeType::Red), CubeCell(0, 2));
    EXPECT_EQ(layout.FirstNeighbour({0, 1}, CubeType::Blue), std::nullopt);
    // The bounds are those of an eight by eight board, whatever the layout's size.
    CubeLayout wide(10, 1);
    // The two red tiles touch, but column 8 lies beyond 7, the last column of the fixed bounds.
    wide.Set({7, 1}, CubeType::Red), wide.Set({8, 1}, CubeType::Red);
    EXPECT_EQ(wide.FirstNeighbour({7, 1}, CubeType::Red), std::nullopt);
}

TEST(CubeLayoutTest, SettlesByFallingThenClosingColumnsToTheLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<CubeShift> moves;
        std::vector<std::string> after;
    };
    // Settle returns the shifts in the order they are made and leaves the layout itself settled. A
    // tile that falls and then moves sideways gives two shifts, the second starting where the
    // first ended. Falls take the columns from the right, closing fills them from the left, and
    // the lowest tile of a column goes first.
    const Case cases[] = {
        {"a column reading A, empty, B, empty falls bottom tile first",
         {"R", ".", "B", "."},
         {{{0, 3}, {0, 4}}, {{0, 1}, {0, 3}}},
         {".", ".", "R", "B"}},
        {"two empty columns take the next two that hold tiles",
         {"..R.", "..BY"},
         {{{2, 2}, {0, 2}}, {{2, 1}, {0, 1}}, {{3, 2}, {1, 2}}},
         {"R...", "BY.."}},
        {"a tile falls in its column, then the column shifts",
         {".R", ".."},
         {{{1, 1}, {1, 2}}, {{1, 2}, {0, 2}}},
         {"..", "R."}},
        {"columns are visited from the right", {"RB", ".."}, {{{1, 1}, {1, 2}}, {{0, 1}, {0, 2}}}, {"..", "RB"}},
        {"a settled board stays", {"R.", "BY"}, {}, {"R.", "BY"}},
    };
    for (const Case& test : cases) {
        CubeLayout layout = Parse(test.before);
        EXPECT_EQ(layout.Settle(), test.moves) << test.name;
        EXPECT_EQ(Show(layout), test.after) << test.name;
    }
}

TEST(CubeLayoutTest, TellsWhetherAnyGroupIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        bool hasGroup;
    };
    const Case cases[] = {
        {"a checkerboard", Checkerboard(), false}, {"an empty board", {"...", "..."}, false},
        {"diagonal tiles", {"R.", ".R"}, false},   {"a pair across", {"...", ".BB"}, true},
        {"a pair down", {"Y.", "Y."}, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Parse(test.board).HasGroup(), test.hasGroup) << test.name;
}

TEST(CubeLayoutTest, HintsTheLargestGroupAndTheFirstOfEqualOnes) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        Cells hint;
    };
    // A later group has to be strictly larger to win: in the third board the red pair in column 0
    // is met first, and the three blues then replace it.
    const Case cases[] = {
        {"equal groups: column 0 comes first", {"RB", "RB"}, {{0, 1}, {0, 2}}},
        {"equal groups: the top of a column comes first", {"BB", "YR", "YR"}, {{0, 1}, {1, 1}}},
        {"a larger group later wins", {"RBB", "RYB"}, {{1, 1}, {2, 1}, {2, 2}}},
        {"an empty board", {"..", ".."}, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Parse(test.board).HintGroup(), test.hint) << test.name;
}

TEST(CubeLayoutTest, ClearPaceFollowsTheGroupSize) {
    struct Case {
        int count;
        double interval;
        int soundPeriod;
    };
    // The counts sit on both sides of the steps: up to 4, 5 to 14, and from 15.
    const Case cases[] = {{2, 0.1, 2}, {4, 0.1, 2}, {5, 0.06, 3}, {14, 0.06, 3}, {15, 0.02, 4}, {64, 0.02, 4}};
    const CubeClearData timings;
    for (const Case& test : cases) {
        EXPECT_EQ(timings.ClearSpeed(test.count), test.interval) << test.count;
        EXPECT_EQ(CubeClearData::SoundPeriod(test.count), test.soundPeriod) << test.count;
    }
}
