#pragma once

#include "game/core/board/CubeType.h"

#include <optional>
#include <span>
#include <vector>

/// A cell of the board: the column x counts from 0 at the left, the row y from 1 at the top.
struct CubeCell {
    int x = 0;
    int y = 1;

    bool operator==(const CubeCell&) const = default;
};

/// A tile that settles from one cell into another.
struct CubeShift {
    CubeCell from;
    CubeCell to;

    bool operator==(const CubeShift&) const = default;
};

/// The kinds of the tiles on the board, and the rules that read them: which tiles form a group, how the board
/// settles after a clear, whether any group is left, and which group the idle hint shows. A group is two or more
/// orthogonally adjacent tiles of one kind.
///
/// Neighbours are looked for only within the fixed bounds of an eight by eight board, and within the layout.
class CubeLayout {
public:
    /// The four neighbour tests, in the order in which a tile looks for its first neighbour.
    enum class Side { Below, Above, Right, Left };

    static constexpr int minX = 0, maxX = 7, minY = 1, maxY = 8;

    /// An empty layout of `columns` by `rows`.
    CubeLayout(int columns, int rows);

    int Columns() const { return columns; }
    int Rows() const { return rows; }

    bool Contains(CubeCell cell) const;

    /// `EMPTY` for an empty cell and for a cell outside the layout.
    CubeType At(CubeCell cell) const;

    /// Ignored outside the layout.
    void Set(CubeCell cell, CubeType kind);

    /// The neighbour on one side when it holds a tile of `kind` that is not among `claimed`.
    std::optional<CubeCell> Neighbour(CubeCell cell, Side side, CubeType kind,
                                      std::span<const CubeCell> claimed = {}) const;

    /// The first such neighbour, looking below, above, right and left in that order.
    std::optional<CubeCell> FirstNeighbour(CubeCell cell, CubeType kind, std::span<const CubeCell> claimed = {}) const;

    /// The whole orthogonally connected region of the start's kind, in clearing order: the start first, then, pass
    /// after pass, the first unclaimed neighbour of each member in member order, until a pass adds nothing. A lone
    /// tile is a region of one; an empty cell gives none.
    std::vector<CubeCell> FindGroup(CubeCell start) const;

    /// True when some tile has a neighbour of its own kind.
    bool HasGroup() const;

    /// The largest region, visiting columns from the left and each column from the top; among equal sizes the
    /// first found stays. Empty on an empty layout.
    std::vector<CubeCell> HintGroup() const;

    /// Lets every tile fall to the lowest empty cell below it, bottom tiles first and columns from the right, then
    /// moves whole columns left into empty ones. Returns each move in the order made; the layout is settled
    /// afterwards.
    std::vector<CubeShift> Settle();

private:
    /// The tiles falling within one column, bottom first.
    std::vector<CubeShift> Fall(int x);

    /// Fills each column whose bottom cell is empty from the next column to its right that holds any tile.
    std::vector<CubeShift> CloseColumns();

    CubeType& Slot(CubeCell cell) { return kinds[cell.x * rows + cell.y - 1]; }
    void Move(CubeShift shift, std::vector<CubeShift>& moves);
    bool ColumnHasTile(int x) const;

    int columns;
    int rows;
    std::vector<CubeType> kinds;
};
