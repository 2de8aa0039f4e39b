#pragma once

#include "engine/base/Math.h"

#include <map>
#include <optional>
#include <vector>

/// The rules of the older board's map, apart from its look: tiles found by id, groups searched before each tap
/// and kept ready, the fall and the closing of empty columns. Ids run column by column from the bottom left:
/// id = line * x + y.
class EliminateGrid {
public:
    /// One tile of the map.
    struct Tile {
        /// 1 or 2; tiles of one type group.
        int EliminateType = 1;
        /// The sprite index.
        int colorType = 0;
        /// Grouped during a search, or cleared.
        bool isBeEliminate = false;
        /// Cleared by a tap; it stays in its cell until a tile moves in.
        bool destroyed = false;
        /// The group key, -1 for none.
        int curGroup = -1;
        /// Columns still to move left.
        int exeStep = 0;
    };

    /// A map of `line` columns and `column` rows, all cells empty.
    EliminateGrid(int line, int column);

    int line() const { return _line; }
    int column() const { return _column; }

    /// Puts a tile into a cell, replacing what was there.
    void Place(int id, Tile tile);

    /// The tile held under `id`, if any, destroyed or not; null for an empty cell or an id off the map.
    const Tile* At(int id) const;

    /// The id of cell (x, y), or nothing outside the map.
    std::optional<int> IdOf(Vec2Int cell) const;

    /// Rebuilds every group. Returns whether any group is left; without one the level is over.
    bool RefindGrid();

    /// The tiles of each group key in search order; a key with no group has an empty list.
    const std::map<int, std::vector<int>>& cubeGroupList() const { return groups; }

    /// The key of the longest group, the lowest key among equals; -1 when there is no group.
    int LongestGroup() const;

    /// Unmarks every tile, then clears the tapped tile's group. Returns the ids cleared, empty for a lone tile.
    std::vector<int> ClickGrid(int id);

    /// A move of a tile from one id to another, in the order made.
    struct Move {
        int from;
        int to;
    };

    /// Lets every live tile fall onto the tile or edge below it; every column ends packed at the bottom.
    std::vector<Move> GridDown() { return Slide({0, -1}); }

    /// Moves every live, unmarked tile whose neighbouring cell in the direction `towards` (one step along an
    /// axis) is empty as far as the empty cells go, in the order of the ids.
    std::vector<Move> Slide(Vec2Int towards);

    /// Moves every live tile left by the number of empty columns to its left.
    std::vector<Move> GridLeft();

    /// The live, unmarked tiles left when the map has no group.
    std::vector<int> RemainCubes() const;

private:
    int Count() const { return _line * _column; }

    /// Whether `id` holds a tile that has not been cleared.
    bool Live(int id) const;

    /// The tile under `id` when it has not been cleared; null otherwise.
    Tile* LiveAt(int id);

    /// The tile under `id`, which the caller knows to be there; throws when the cell is empty, which would be a
    /// fault in these rules and not a state of play.
    Tile& TileAt(int id);
    void FindAllowEliminatelist(int id, std::optional<int> from, int group);

    /// One try of the search from `id` towards the cell `next`: a live neighbour of the same kind joins the group
    /// and the search goes on from it; an empty or cleared cell ends the try; no cell or another kind marks `id`
    /// when the search came to it from a tile of its kind.
    void FindNext(int id, Vec2Int next, std::optional<int> from, int group);
    void HideGrid(int id, int group);

    /// Moves the tile at `id` as far towards `towards` as the empty cells go.
    void MoveDown(int id, Vec2Int towards, std::vector<Move>& moves);

    /// Moves the tile from one cell to another, which must be empty, and records the move.
    void ChangePosition(int from, int to, std::vector<Move>& moves);

    int _line;
    int _column;
    std::map<int, std::optional<Tile>> cubelist;
    std::map<int, std::vector<int>> groups;
};
