#include "game/core/classic/EliminateGrid.h"

#include "game/core/classic/MathTool.h"

#include <algorithm>
#include <array>

EliminateGrid::EliminateGrid(int line, int column) : _line(line), _column(column) {
    for (int id = 0; id < line * column; ++id)
        cubelist[id] = std::nullopt;
}

void EliminateGrid::Place(int id, Tile tile) {
    cubelist.at(id) = tile;
}

const EliminateGrid::Tile* EliminateGrid::At(int id) const {
    const auto found = cubelist.find(id);
    return found != cubelist.end() && found->second ? &*found->second : nullptr;
}

std::optional<int> EliminateGrid::IdOf(Vec2Int cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= _line || cell.y >= _column)
        return std::nullopt;
    return cell.x * _line + cell.y;
}

bool EliminateGrid::Live(int id) const {
    const Tile* tile = At(id);
    return tile && !tile->destroyed;
}

bool EliminateGrid::RefindGrid() {
    groups.clear();
    for (auto& [id, tile] : cubelist)
        if (tile && !tile->destroyed && !tile->isBeEliminate)
            tile->curGroup = -1;
    for (const auto& [id, tile] : cubelist) {
        groups[id];
        if (Live(id) && !tile->isBeEliminate)
            FindAllowEliminatelist(id, std::nullopt, id);
    }
    return std::ranges::any_of(groups, [](const auto& entry) { return !entry.second.empty(); });
}

void EliminateGrid::FindAllowEliminatelist(int id, std::optional<int> from, int group) {
    const Tile& self = *cubelist.at(id);
    if (self.isBeEliminate)
        return;
    const Vec2Int cell = MathTool::IDExchangePosition(id, _line, _column);
    const std::array<Vec2Int, 4> neighbours{cell + Vec2Int{-1, 0}, cell + Vec2Int{1, 0}, cell + Vec2Int{0, -1},
                                            cell + Vec2Int{0, 1}};
    for (const Vec2Int next : neighbours) {
        const std::optional<int> nextId = IdOf(next);
        if (nextId) {
            if (!Live(*nextId))
                continue;
            if (At(*nextId)->EliminateType == self.EliminateType) {
                HideGrid(id, group);
                FindAllowEliminatelist(*nextId, id, group);
                continue;
            }
        }
        if (from && At(*from)->EliminateType == self.EliminateType)
            HideGrid(id, group);
    }
}

void EliminateGrid::HideGrid(int id, int group) {
    Tile& tile = *cubelist.at(id);
    tile.isBeEliminate = true;
    tile.curGroup = group;
    std::vector<int>& members = groups[group];
    if (std::ranges::find(members, id) == members.end())
        members.push_back(id);
}

int EliminateGrid::LongestGroup() const {
    int best = 0;
    for (const auto& [key, members] : groups)
        if (members.size() > groups.at(best).size())
            best = key;
    return groups.contains(best) && !groups.at(best).empty() ? best : -1;
}

std::vector<int> EliminateGrid::ClickGrid(int id) {
    const Tile* tapped = At(id);
    const int group = tapped && !tapped->destroyed ? tapped->curGroup : -1;
    for (auto& [key, tile] : cubelist)
        if (tile && !tile->destroyed)
            tile->isBeEliminate = false;
    if (group < 0 || !groups.contains(group))
        return {};
    std::vector<int> cleared = groups.at(group);
    for (const int member : cleared) {
        Tile& tile = *cubelist.at(member);
        tile.isBeEliminate = true;
        tile.destroyed = true;
    }
    return cleared;
}

void EliminateGrid::MoveTo(int from, int to, std::vector<Move>& moves) {
    cubelist.at(to) = cubelist.at(from);
    cubelist.at(from) = std::nullopt;
    moves.push_back({from, to});
}

std::vector<EliminateGrid::Move> EliminateGrid::Slide(Vec2Int towards) {
    std::vector<Move> moves;
    for (int id = 0; id < _line * _column; ++id) {
        if (!Live(id) || At(id)->isBeEliminate)
            continue;
        const Vec2Int cell = MathTool::IDExchangePosition(id, _line, _column);
        int target = id;
        for (std::optional<int> next = IdOf(cell + towards); next && !Live(*next);
             next = IdOf(MathTool::IDExchangePosition(*next, _line, _column) + towards))
            target = *next;
        if (target != id)
            MoveTo(id, target, moves);
    }
    return moves;
}

std::vector<EliminateGrid::Move> EliminateGrid::GridLeft() {
    for (int x = 0; x < _line; ++x) {
        if (Live(x * _line))
            continue;
        for (auto& [id, tile] : cubelist)
            if (tile && !tile->destroyed && !tile->isBeEliminate &&
                MathTool::IDExchangePosition(id, _line, _column).x > x)
                ++tile->exeStep;
    }
    std::vector<Move> moves;
    for (int id = 0; id < _line * _column; ++id) {
        if (!Live(id) || At(id)->exeStep == 0)
            continue;
        const Vec2Int cell = MathTool::IDExchangePosition(id, _line, _column);
        const int target = *IdOf({cell.x - cubelist.at(id)->exeStep, cell.y});
        cubelist.at(id)->exeStep = 0;
        MoveTo(id, target, moves);
    }
    return moves;
}

std::vector<int> EliminateGrid::RemainCubes() const {
    std::vector<int> remain;
    for (const auto& [id, tile] : cubelist)
        if (tile && !tile->destroyed && !tile->isBeEliminate)
            remain.push_back(id);
    return remain;
}
