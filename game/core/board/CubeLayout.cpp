/*
 * Holds the board as a plain grid of kinds and answers the rules of play on it, without touching
 * any scene object. The group search, the check for a remaining group and the hint all rest on
 * `Neighbour`, so they agree on what adjacent means. `Settle` runs `Fall` on each column and then
 * `CloseColumns`; both change the grid through `Move`, which also records the step, so replaying
 * the returned list in order gives the same board.
 */
#include "game/core/board/CubeLayout.h"

#include <algorithm>

namespace {

bool IsAmong(CubeCell cell, std::span<const CubeCell> cells) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

// Negative sizes become 0. `this->` picks the clamped members over the parameters of the same
// name, and both are declared before `kinds`, so they are set when its size is worked out.
CubeLayout::CubeLayout(int columns, int rows)
    : columns(std::max(columns, 0)), rows(std::max(rows, 0)),
      kinds(static_cast<size_t>(this->columns * this->rows), CubeType::EMPTY) {}

bool CubeLayout::Contains(CubeCell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 1 && cell.y <= rows;
}

CubeType CubeLayout::At(CubeCell cell) const {
    // Cells are stored column by column, and the row loses 1 because it counts from 1: with 8
    // rows, cell {2, 3} is at 2 * 8 + 3 - 1 = 18.
    return Contains(cell) ? kinds[cell.x * rows + cell.y - 1] : CubeType::EMPTY;
}

void CubeLayout::Set(CubeCell cell, CubeType kind) {
    // `Slot` does no range check of its own, so it has to be made here.
    if (Contains(cell))
        Slot(cell) = kind;
}

std::optional<CubeCell> CubeLayout::Neighbour(CubeCell cell, Side side, CubeType kind,
                                              std::span<const CubeCell> claimed) const {
    CubeCell next = cell;
    bool isInBounds = false;
    switch (side) {
    case Side::Below:
        next.y += 1, isInBounds = cell.y >= minY && cell.y < maxY;
        break;
    case Side::Above:
        next.y -= 1, isInBounds = cell.y > minY && cell.y <= maxY;
        break;
    case Side::Right:
        next.x += 1, isInBounds = cell.x >= minX && cell.x < maxX;
        break;
    case Side::Left:
        next.x -= 1, isInBounds = cell.x > minX && cell.x <= maxX;
        break;
    }
    // `EMPTY` is refused as a kind, since otherwise two adjacent empty cells, or an empty cell at
    // the layout's edge, would count as a match.
    if (!isInBounds || kind == CubeType::EMPTY || At(next) != kind || IsAmong(next, claimed))
        return std::nullopt;
    return next;
}

std::optional<CubeCell> CubeLayout::FirstNeighbour(CubeCell cell, CubeType kind,
                                                   std::span<const CubeCell> claimed) const {
    for (const Side side : {Side::Below, Side::Above, Side::Right, Side::Left})
        if (const auto found = Neighbour(cell, side, kind, claimed))
            return found;
    return std::nullopt;
}

std::vector<CubeCell> CubeLayout::FindGroup(CubeCell start) const {
    const CubeType kind = At(start);
    if (kind == CubeType::EMPTY)
        return {};
    std::vector<CubeCell> group{start};
    std::vector<CubeCell> found;
    while (true) {
        found.clear();
        // New cells are gathered in `found` because `group` must not grow while it is being
        // walked. Take a start at {3, 8} with its kind also at {3, 7} and {2, 8}: the first pass
        // adds {3, 7}, as above comes before left, the second adds {2, 8}, and the third adds
        // nothing and ends the search.
        for (const CubeCell member : group)
            if (const auto next = FirstNeighbour(member, kind, group); next && !IsAmong(*next, found))
                found.push_back(*next);
        if (found.empty())
            return group;
        for (const CubeCell next : found)
            if (!IsAmong(next, group))
                group.push_back(next);
    }
}

bool CubeLayout::HasGroup() const {
    for (int x = 0; x < columns; ++x)
        for (int y = 1; y <= rows; ++y)
            if (FirstNeighbour({x, y}, At({x, y})))
                return true;
    return false;
}

std::vector<CubeCell> CubeLayout::HintGroup() const {
    std::vector<CubeCell> best;
    for (int x = 0; x < columns; ++x)
        for (int y = 1; y <= rows; ++y)
            if (At({x, y}) != CubeType::EMPTY && !IsAmong({x, y}, best))
                if (std::vector<CubeCell> group = FindGroup({x, y}); best.size() < group.size())
                    best = std::move(group);
    return best;
}

std::vector<CubeShift> CubeLayout::Settle() {
    std::vector<CubeShift> moves;
    // All columns must have fallen before any is closed, because `CloseColumns` takes an empty
    // bottom cell to mean an empty column.
    for (int x = columns - 1; x >= 0; --x)
        for (const CubeShift& shift : Fall(x))
            moves.push_back(shift);
    for (const CubeShift& shift : CloseColumns())
        moves.push_back(shift);
    return moves;
}

std::vector<CubeShift> CubeLayout::Fall(int x) {
    std::vector<CubeShift> moves;
    // Going from the bottom up lets each tile land on those already settled: with 8 rows and tiles
    // at rows 3 and 5, the lower one goes 5 to 8, then the upper one 3 to 7.
    for (int y = rows - 1; y >= 1; --y) {
        if (At({x, y}) == CubeType::EMPTY)
            continue;
        for (int target = rows; target > y; --target) {
            if (At({x, target}) == CubeType::EMPTY) {
                Move({{x, y}, {x, target}}, moves);
                break;
            }
        }
    }
    return moves;
}

std::vector<CubeShift> CubeLayout::CloseColumns() {
    std::vector<CubeShift> moves;
    for (int m = 0; m < columns; ++m) {
        if (At({m, rows}) != CubeType::EMPTY)
            continue;
        int source = m + 1;
        while (source < columns && !ColumnHasTile(source))
            ++source;
        if (source == columns)
            continue;
        // Tiles keep their row. The source column is now empty and is filled in its turn: with
        // columns 0 and 1 empty and 2 and 3 filled, 2 moves to 0, then 3 to 1.
        for (int y = rows; y >= 1; --y)
            if (At({source, y}) != CubeType::EMPTY)
                Move({{source, y}, {m, y}}, moves);
    }
    return moves;
}

void CubeLayout::Move(CubeShift shift, std::vector<CubeShift>& moves) {
    Slot(shift.to) = At(shift.from);
    Slot(shift.from) = CubeType::EMPTY;
    moves.push_back(shift);
}

bool CubeLayout::ColumnHasTile(int x) const {
    for (int y = 1; y <= rows; ++y)
        if (At({x, y}) != CubeType::EMPTY)
            return true;
    return false;
}
