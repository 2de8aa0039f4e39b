/*
 * Keeps the board as a map from cell id to an optional tile and works out groups, clears and moves
 * on it. RefindGrid stores the groups by key, ClickGrid clears one of them, GridDown and then
 * GridLeft close the gaps, and RefindGrid must run again because groups hold ids, which go stale
 * once tiles move. A cleared tile keeps its slot with destroyed set, and the moves treat that slot
 * as empty.
 */
#include "game/core/classic/EliminateGrid.h"

#include "game/core/classic/MathTool.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

/// The tile in the map's entry for `id`, const or not as the map is; null for an empty entry or an unknown id.
template <class Map>
auto TileIn(Map& cubelist, int id) -> decltype(&cubelist.begin()->second.value()) {
    const auto found = cubelist.find(id);
    if (found == cubelist.end())
        return nullptr;
    // Bound by reference so that the returned pointer leads into the map and callers can change
    // the tile. It must not be kept across a move, which empties the slot.
    auto& slot = found->second;
    return slot.has_value() ? &slot.value() : nullptr;
}

} // namespace

EliminateGrid::EliminateGrid(int line, int column) : _line(line), _column(column) {
    // Every id on the board gets an entry here, so the at() calls in Place and ChangePosition
    // throw only for ids off the map.
    for (int id = 0; id < line * column; ++id)
        cubelist[id] = std::nullopt;
}

void EliminateGrid::Place(int id, Tile tile) {
    cubelist.at(id) = tile;
}

const EliminateGrid::Tile* EliminateGrid::At(int id) const {
    return TileIn(cubelist, id);
}

EliminateGrid::Tile* EliminateGrid::LiveAt(int id) {
    Tile* tile = TileIn(cubelist, id);
    return tile && !tile->destroyed ? tile : nullptr;
}

EliminateGrid::Tile& EliminateGrid::TileAt(int id) {
    Tile* tile = TileIn(cubelist, id);
    if (!tile)
        throw std::logic_error("the older board's cell " + std::to_string(id) + " holds no tile");
    return *tile;
}

std::optional<int> EliminateGrid::IdOf(Vec2Int cell) const {
    // Without this check (1, -1) would become id 7 on an 8 by 8 board, the top of column 0. Inside
    // the board, (2, 3) gives 2 * 8 + 3 = 19.
    if (cell.x < 0 || cell.y < 0 || cell.x >= _line || cell.y >= _column)
        return std::nullopt;
    return cell.x * _line + cell.y;
}

bool EliminateGrid::Live(int id) const {
    const Tile* tile = At(id);
    return tile && !tile->destroyed;
}

bool EliminateGrid::RefindGrid() {
    // Tiles still marked by the last search are skipped below, so ClickGrid has to unmark them
    // before a new search can group them.
    groups.clear();
    for (int id = 0; id < Count(); ++id)
        if (Tile* tile = LiveAt(id); tile && !tile->isBeEliminate)
            tile->curGroup = -1;
    for (int id = 0; id < Count(); ++id) {
        // Creates an empty list for each key, which lets LongestGroup start from key 0 without a
        // lookup failing.
        groups[id];
        if (const Tile* tile = LiveAt(id); tile && !tile->isBeEliminate)
            FindAllowEliminatelist(id, std::nullopt, id);
    }
    return std::ranges::any_of(groups, [](const auto& entry) { return !entry.second.empty(); });
}

// Searches depth first from one tile. A marked tile returns at once, so the recursion ends after
// at most one level per cell and the step back onto the previous tile does nothing.
void EliminateGrid::FindAllowEliminatelist(int id, std::optional<int> from, int group) {
    const Tile& self = TileAt(id);
    if (self.isBeEliminate)
        return;
    const Vec2Int cell = MathTool::IDExchangePosition(id, _line, _column);
    const std::array<Vec2Int, 4> neighbours{cell + Vec2Int{-1, 0}, cell + Vec2Int{1, 0}, cell + Vec2Int{0, -1},
                                            cell + Vec2Int{0, 1}};
    for (const Vec2Int next : neighbours)
        FindNext(id, next, from, group);
}

void EliminateGrid::FindNext(int id, Vec2Int next, std::optional<int> from, int group) {
    const Tile& self = TileAt(id);
    if (const std::optional<int> nextId = IdOf(next)) {
        const Tile* neighbour = LiveAt(*nextId);
        if (!neighbour)
            return;
        if (neighbour->EliminateType == self.EliminateType) {
            // The tile is marked before the search goes on; otherwise two equal neighbours would
            // keep calling each other without end.
            HideGrid(id, group);
            FindAllowEliminatelist(*nextId, id, group);
            return;
        }
    }
    if (from && TileAt(*from).EliminateType == self.EliminateType)
        HideGrid(id, group);
}

void EliminateGrid::HideGrid(int id, int group) {
    Tile& tile = TileAt(id);
    tile.isBeEliminate = true;
    tile.curGroup = group;
    // A tile can be marked from several of its four directions, so the list is checked to hold
    // each id once.
    std::vector<int>& members = groups[group];
    if (std::ranges::find(members, id) == members.end())
        members.push_back(id);
}

int EliminateGrid::LongestGroup() const {
    int best = 0;
    // The strict comparison keeps the earlier key on a tie: with three tiles each under keys 4 and
    // 9, the result is 4.
    for (const auto& [key, members] : groups)
        if (members.size() > groups.at(best).size())
            best = key;
    return groups.contains(best) && !groups.at(best).empty() ? best : -1;
}

std::vector<int> EliminateGrid::ClickGrid(int id) {
    const Tile* tapped = LiveAt(id);
    const int group = tapped ? tapped->curGroup : -1;
    // Runs even when the tap clears nothing. Slide and GridLeft pass over marked tiles, so the
    // survivors must be unmarked before they can move. Their curGroup stays, so after a tap on a
    // lone tile the other groups can still be tapped.
    for (int other = 0; other < Count(); ++other)
        if (Tile* tile = LiveAt(other))
            tile->isBeEliminate = false;
    if (group < 0 || !groups.contains(group))
        return {};
    std::vector<int> cleared = groups.at(group);
    for (const int member : cleared) {
        Tile& tile = TileAt(member);
        tile.isBeEliminate = true;
        tile.destroyed = true;
    }
    return cleared;
}

void EliminateGrid::ChangePosition(int from, int to, std::vector<Move>& moves) {
    // Leaves the source empty and overwrites any cleared tile in the target. Moves must be
    // replayed in the recorded order, since a later one may enter a cell that an earlier one left.
    cubelist.at(to) = std::exchange(cubelist.at(from), std::nullopt);
    moves.push_back({from, to});
}

std::vector<EliminateGrid::Move> EliminateGrid::Slide(Vec2Int towards) {
    std::vector<Move> moves;
    // Ascending ids visit a column from the bottom up, so in a fall each tile finds those below
    // already settled. With cells 0 and 1 cleared and tiles at 2 and 3, first 2 goes to 0, then 3
    // goes to 1.
    for (int id = 0; id < Count(); ++id)
        if (const Tile* tile = LiveAt(id); tile && !tile->isBeEliminate)
            MoveDown(id, towards, moves);
    return moves;
}

void EliminateGrid::MoveDown(int id, Vec2Int towards, std::vector<Move>& moves) {
    const Vec2Int cell = MathTool::IDExchangePosition(id, _line, _column);
    int target = id;
    // The walk stops at the edge, where IdOf gives nothing, or before the first live tile.
    for (std::optional<int> next = IdOf(cell + towards); next && !Live(*next);
         next = IdOf(MathTool::IDExchangePosition(*next, _line, _column) + towards))
        target = *next;
    if (target != id)
        ChangePosition(id, target, moves);
}

std::vector<EliminateGrid::Move> EliminateGrid::GridLeft() {
    // Only the bottom cell of a column is tested, so the fall must be finished first. All steps
    // are counted before anything moves: with columns 1 and 3 empty, tiles in column 2 get one
    // step and those in column 4 get two, ending in columns 1 and 2.
    for (int x = 0; x < _line; ++x) {
        if (Live(x * _line))
            continue;
        for (int id = 0; id < Count(); ++id)
            if (Tile* tile = LiveAt(id);
                tile && !tile->isBeEliminate && MathTool::IDExchangePosition(id, _line, _column).x > x)
                ++tile->exeStep;
    }
    std::vector<Move> moves;
    // Going up through the ids moves the left columns first, so each target cell has been vacated
    // by the time a tile enters it.
    for (int id = 0; id < Count(); ++id) {
        Tile* tile = LiveAt(id);
        if (!tile || tile->exeStep == 0)
            continue;
        const Vec2Int cell = MathTool::IDExchangePosition(id, _line, _column);
        // Only empty columns to its left count, so the target is always on the map.
        const std::optional<int> target = IdOf({cell.x - std::exchange(tile->exeStep, 0), cell.y});
        if (!target)
            throw std::logic_error("the older board moved a tile off the map's left edge");
        ChangePosition(id, *target, moves);
    }
    return moves;
}

// Grouped tiles are marked and left out, so the list covers the whole board only when the last
// search found no group.
std::vector<int> EliminateGrid::RemainCubes() const {
    std::vector<int> remain;
    for (int id = 0; id < Count(); ++id)
        if (const Tile* tile = At(id); tile && !tile->destroyed && !tile->isBeEliminate)
            remain.push_back(id);
    return remain;
}
