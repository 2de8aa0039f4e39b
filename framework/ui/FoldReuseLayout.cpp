/*
 * Adds foldable blocks of sub-cells to the recycling list. Opening or closing a cell changes the
 * content size by the block's room, builds or removes its sub-cells and then lays everything out
 * again through `UpdateCellPos`. Views and logic objects live apart, joined by the sub-cell's
 * name: scrolling out sends the view to the idle stack but keeps the logic, which is bound to a
 * view again on return. Closing the cell destroys the logic as well. The owner's sub-cell counts
 * feed both the sizes and the loops, so a count must not change while its cell is open.
 */
#include "framework/ui/FoldReuseLayout.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <charconv>
#include <cmath>

REGISTER_COMPONENT(FoldReuseLayout);

void FoldReuseLayout::Awake() {
    // Set before the base class wakes up, since `UpdateCellPos` shifts cells one by one and so
    // relies on one cell per line.
    ColOrRowCount = 1;
    ReuseLayout::Awake();
    if (subCell)
        subCell->Object().SetActive(false);
}

void FoldReuseLayout::OnDestroy() {
    ReuseLayout::OnDestroy();
    for (const auto& [name, logic] : _subCellScreenList)
        logic->Destroy();
    _subCellScreenList.clear();
    useCtrlList.clear();
    recycleCtrlList = {};
}

int FoldReuseLayout::SubCountOf(int index) const {
    return index >= 0 && index < static_cast<int>(subCellCount.size()) ? subCellCount[static_cast<size_t>(index)] : 0;
}

bool FoldReuseLayout::IsCellFold(int index) const {
    return index >= 0 && index < static_cast<int>(openCellDic.size()) && openCellDic[static_cast<size_t>(index)];
}

std::string FoldReuseLayout::GetSubCellName(int index, int subIndex) {
    return Format("{0}_{1}", index, subIndex);
}

std::pair<int, int> FoldReuseLayout::StringToIndexs(std::string_view name) {
    const size_t cut = name.find('_');
    int index = -1, subIndex = -1;
    if (cut == std::string_view::npos)
        return {-1, -1};
    const auto first = std::from_chars(name.data(), name.data() + cut, index);
    const auto second = std::from_chars(name.data() + cut + 1, name.data() + name.size(), subIndex);
    // The end pointers must match too, because `from_chars` stops quietly at the first foreign
    // character: "12_3" gives (12, 3), while "12_3x" gives (-1, -1).
    if (first.ec != std::errc() || second.ec != std::errc() || first.ptr != name.data() + cut ||
        second.ptr != name.data() + name.size())
        return {-1, -1};
    return {index, subIndex};
}

Vec2 FoldReuseLayout::GetSubCellInternalPos(int subIndex) const {
    const int perLine = std::max(SubColOrRowCount, 1);
    const bool isVertical = dir == LayourDir::Vertical;
    // In a vertical list with 3 per line, sub-cell 4 lands in column 1, row 1; at a size of 100 by
    // 50 and a gap of 10 that is (110, -60). y is negative because rows run downwards.
    const int col = isVertical ? subIndex % perLine : subIndex / perLine;
    const int row = isVertical ? subIndex / perLine : subIndex % perLine;
    const auto gap = static_cast<float>(subCellSpace);
    return {static_cast<float>(col) * (subCellSize.x + gap), -static_cast<float>(row) * (subCellSize.y + gap)};
}

Vec2 FoldReuseLayout::GetSubCellPos(int index, int subIndex) const {
    const auto gap = static_cast<float>(CellAndSubCellSpace);
    const Vec2 below = dir == LayourDir::Vertical ? Vec2(0, -(cellSize.y + gap)) : Vec2(cellSize.x + gap, 0);
    return GetCellPos(index) + GetSubCellInternalPos(subIndex) + below;
}

Vec2 FoldReuseLayout::GetSubCellSize(int count) const {
    const int perLine = std::max(SubColOrRowCount, 1);
    // Five sub-cells at 2 per line fill 3 lines; at a height of 50 and a gap of 10 that makes 170.
    // The formula needs at least one sub-cell, as 0 would give minus one gap; `OpenCell` turns
    // such cells away.
    const float lines = std::ceil(static_cast<float>(count) / static_cast<float>(perLine));
    const auto gap = static_cast<float>(subCellSpace);
    return dir == LayourDir::Vertical ? Vec2(0, subCellSize.y * lines + (lines - 1) * gap)
                                      : Vec2(subCellSize.x * lines + (lines - 1) * gap, 0);
}

Vec2 FoldReuseLayout::BlockRoom(int index) const {
    const auto gap = static_cast<float>(CellAndSubCellSpace);
    return GetSubCellSize(SubCountOf(index)) + (dir == LayourDir::Vertical ? Vec2(0, gap) : Vec2(gap, 0));
}

void FoldReuseLayout::AddContentSize(Vec2 size) {
    contentSize += size;
    GetTransform().SetSize(contentSize);
}

void FoldReuseLayout::SubContentSize(Vec2 size) {
    contentSize -= size;
    GetTransform().SetSize(contentSize);
}

bool FoldReuseLayout::SubCellOverRange(Vec2 position) const {
    return OverRange(position, subCellSize);
}

Ref<UISubCtrlBase> FoldReuseLayout::GetSubCellByPos(Vec2 position) const {
    for (const auto& [name, view] : useCtrlList)
        if (IsAt(view, position))
            return view;
    return nullptr;
}

void FoldReuseLayout::MakeOpenFlags() {
    // Flags are kept by index, so a changed cell count clears them all instead of carrying old
    // ones over.
    if (openCellDic.size() != static_cast<size_t>(std::max(cellCount, 0)))
        openCellDic.assign(static_cast<size_t>(std::max(cellCount, 0)), false);
}

void FoldReuseLayout::OpenCell(int index) {
    MakeOpenFlags();
    // `subCellCount` may be longer than the list, so the index is also checked against
    // `cellCount`, which sizes the flags written below.
    if (SubCountOf(index) == 0 || index >= cellCount) {
        Log::Error("子项组数量有误!");
        return;
    }
    if (IsCellFold(index))
        return;
    AddContentSize(BlockRoom(index));
    openCellDic[static_cast<size_t>(index)] = true;
    // The sub-cells can be placed before the layout pass, since opening a cell moves only the
    // cells after it.
    for (int subIndex = 0; subIndex < SubCountOf(index); ++subIndex)
        BuildSubCell(index, subIndex);
    UpdateCellPos();
}

void FoldReuseLayout::CloseCell(int index) {
    if (!IsCellFold(index))
        return;
    SubContentSize(BlockRoom(index));
    DelSubCell(index);
    // Cleared before `UpdateCellPos`, which would otherwise still leave room for the block.
    openCellDic[static_cast<size_t>(index)] = false;
    UpdateCellPos();
}

void FoldReuseLayout::ChangeCell(int index) {
    if (IsCellFold(index))
        CloseCell(index);
    else
        OpenCell(index);
}

Ref<UISubCtrlBase> FoldReuseLayout::CreateSubCell(const std::string& name) {
    Ref<UISubCtrlBase> view = TakeIdle(recycleCtrlList);
    if (!view)
        view = CopyTemplate(subCell);
    view->Object().SetActive(true);
    view->Object().name = name;
    useCtrlList[name] = view;
    return view;
}

void FoldReuseLayout::BuildSubCell(int index, int subIndex) {
    if (!subCellScreenBase && luaSubCellScreenBase.empty())
        return;
    const Vec2 at = GetSubCellPos(index, subIndex);
    // A sub-cell out of view gets neither view nor logic yet; `OnValueChanged` calls again once it
    // scrolls in.
    if (SubCellOverRange(at) || !subCell)
        return;
    const std::string name = GetSubCellName(index, subIndex);
    const Ref<UISubCtrlBase> view = CreateSubCell(name);
    std::shared_ptr<SubScreenBase> logic;
    if (const auto kept = _subCellScreenList.find(name); kept != _subCellScreenList.end()) {
        logic = kept->second;
        // The kept logic carries its state over to whichever view it gets now.
        logic->ReBind(view);
    } else {
        logic = MakeLogic(subCellScreenBase, luaSubCellScreenBase, view, subIndex);
        if (!logic) {
            // Without logic the view would stay listed as in use and block a later build, so it
            // goes back to the idle stack.
            RecycleSubView(name);
            return;
        }
        _subCellScreenList[name] = logic;
    }
    view->screenBase = logic.get();
    Place(view, at);
    onUpdateSubCell(*logic, index, subIndex);
}

void FoldReuseLayout::RecycleSubView(const std::string& name) {
    const auto found = useCtrlList.find(name);
    if (found == useCtrlList.end())
        return;
    const Ref<UISubCtrlBase> view = found->second;
    // `name` may be this entry's own key, as in `Rebuild`, so it must not be read after the erase.
    // The view was copied out above for the same reason.
    useCtrlList.erase(found);
    if (!view)
        return;
    if (view->screenBase)
        view->screenBase->UnBind();
    recycleCtrlList.push(view);
    view->Object().SetActive(false);
    view->Object().name.clear();
    view->screenBase = nullptr;
}

void FoldReuseLayout::DelSubCell(int index) {
    for (int subIndex = 0; subIndex < SubCountOf(index); ++subIndex) {
        const std::string name = GetSubCellName(index, subIndex);
        if (const auto logic = _subCellScreenList.find(name); logic != _subCellScreenList.end()) {
            const std::shared_ptr<SubScreenBase> doomed = logic->second;
            _subCellScreenList.erase(logic);
            doomed->Destroy();
        }
        RecycleSubView(name);
    }
}

void FoldReuseLayout::UpdateCellPos() {
    childPositions.resize(static_cast<size_t>(std::max(cellCount, 0)));
    Vec2 offset{0};
    for (int index = 0; index < cellCount; ++index) {
        // The offset grows only after the cell's own position is stored. If cell 1 is open with a
        // room of 190 in a vertical list, cells 0 and 1 stay and cells from 2 on sink by 190.
        childPositions[static_cast<size_t>(index)] = CalculateCellPos(index) + offset;
        if (IsCellFold(index)) {
            const Vec2 room = BlockRoom(index);
            offset += dir == LayourDir::Vertical ? Vec2(0, -room.y) : Vec2(room.x, 0);
        }
    }
    for (const auto& [index, view] : childList)
        if (view)
            Place(view, GetCellPos(index));
    // Sub-cells hang on their cell's position, so they follow once the new cell positions are
    // stored.
    for (const auto& [name, view] : useCtrlList) {
        const auto [index, subIndex] = StringToIndexs(name);
        if (view && index >= 0)
            Place(view, GetSubCellPos(index, subIndex));
    }
}

void FoldReuseLayout::OnValueChanged(Vec2 position) {
    ReuseLayout::OnValueChanged(position);
    for (int index = 0; index < static_cast<int>(openCellDic.size()); ++index) {
        if (!openCellDic[static_cast<size_t>(index)])
            continue;
        for (int subIndex = 0; subIndex < SubCountOf(index); ++subIndex) {
            const std::string name = GetSubCellName(index, subIndex);
            const bool hasView = useCtrlList.contains(name);
            const bool isOut = SubCellOverRange(GetSubCellPos(index, subIndex));
            // A view freed here can serve a sub-cell that comes into view later in the same pass.
            if (isOut && hasView)
                RecycleSubView(name);
            else if (!isOut && !hasView)
                BuildSubCell(index, subIndex);
        }
    }
}

void FoldReuseLayout::Rebuild(bool isMandatory) {
    ReuseLayout::Rebuild(isMandatory);
    if (!initOk)
        return;
    MakeOpenFlags();
    if (isMandatory) {
        // A forced rebuild closes all blocks and drops their logic; the views are kept for reuse.
        openCellDic.assign(openCellDic.size(), false);
        for (const auto& [name, logic] : _subCellScreenList)
            logic->Destroy();
        _subCellScreenList.clear();
        // Not a range loop, because each call erases the entry it is given.
        while (!useCtrlList.empty())
            RecycleSubView(useCtrlList.begin()->first);
    } else {
        // Goes through the logic objects, not the views, so `onUpdateSubCell` is also called for
        // sub-cells that are scrolled out and have no view bound.
        for (const auto& [name, logic] : _subCellScreenList) {
            const auto [index, subIndex] = StringToIndexs(name);
            onUpdateSubCell(*logic, index, subIndex);
        }
    }
}
