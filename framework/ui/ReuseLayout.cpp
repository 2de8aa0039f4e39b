/*
 * Shows a long list or grid through a small set of views that are recycled as the content scrolls.
 * Positions follow from the cell index alone; on each scroll event the cells near the visible area
 * are tested, views that left it go to the idle stack, and cells that entered it get a view and
 * their logic object. Views are matched to cells by position, so childList, the stored positions
 * and the views' placement must stay in step. Logic objects outlive their views and keep a cell's
 * state until a full rebuild. Awake has to run before Rebuild does anything.
 */
#include "framework/ui/ReuseLayout.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/ui/LuaScreenHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

REGISTER_COMPONENT(ReuseLayout);

namespace {

constexpr float samePlace = 0.1f;
// In normalised scroll units, where the whole scroll range is 1, not in the content's units.
constexpr float closeEnough = 0.01f;

} // namespace

std::shared_ptr<SubScreenBase> ReuseLayout::SubScreenAt(int index) const {
    const auto found = _subScreenByIndex.find(index);
    return found == _subScreenByIndex.end() ? nullptr : found->second;
}

void ReuseLayout::Awake() {
    scrollRect = Object().GetComponentInParent<ScrollRect>();
    if (scrollRect)
        scrollRect->onValueChanged.AddListener(Action<Vec2>(this, &ReuseLayout::OnValueChanged));
    if (cell)
        cell->Object().SetActive(false);
    if (m_PointingFirstArrow)
        m_PointingFirstArrow->SetActive(false);
    if (m_PointingEndArrow)
        m_PointingEndArrow->SetActive(false);
    if (scrollRect)
        maskSize = scrollRect->GetTransform().Size();
    contentSize = GetTransform().Size();
    initOk = true;
}

void ReuseLayout::Start() {
    Init();
}

void ReuseLayout::Init() {
    if (!cell) {
        Log::Error(" cell is null");
        return;
    }
    // An owner may have rebuilt the list before its start, so the positions are made afresh.
    childPositions.clear();
    // Ends in a refresh, not a full rebuild, so cells that an owner built between Awake and Start
    // keep their logic objects.
    for (int index = 0; index < cellCount; ++index)
        childPositions.push_back(CalculateCellPos(index));
    SetContentSize();
    Rebuild(false);
}

void ReuseLayout::OnDestroy() {
    if (scrollRect)
        scrollRect->onValueChanged.RemoveListener(Action<Vec2>(this, &ReuseLayout::OnValueChanged));
    for (const auto& logic : _subScreenList)
        logic->Destroy();
    _subScreenList.clear();
    _subScreenByIndex.clear();
}

void ReuseLayout::CalculateSizes(int /*axis*/) {
    totalMin = totalPreferred = totalFlexible = Vec2(0);
}

// Fills line by line across the scroll axis. In a vertical list with 3 per line, cells of 100 by
// 50, space 10 and no padding, index 7 falls in column 1, row 2, at (110, -120). CellsToVisit
// relies on positions that never step back along the scroll axis as the index grows.
Vec2 ReuseLayout::CalculateCellPos(int index) const {
    const int perLine = std::max(ColOrRowCount, 1);
    const bool isVertical = dir == LayourDir::Vertical;
    const int col = isVertical ? index % perLine : index / perLine;
    const int row = isVertical ? index / perLine : index % perLine;
    return {padding.Before(0) + static_cast<float>(col) * (cellSize.x + space),
            -(padding.Before(1) + static_cast<float>(row) * (cellSize.y + space))};
}

Vec2 ReuseLayout::GetCellPos(int index) const {
    return index >= 0 && index < static_cast<int>(childPositions.size()) ? childPositions[static_cast<size_t>(index)]
                                                                         : CalculateCellPos(index);
}

void ReuseLayout::SetContentSize() {
    Transform& content = GetTransform();
    content.SetSize(maskSize);
    const int perLine = std::max(ColOrRowCount, 1);
    // Whole lines: the last one counts also when it is only partly filled.
    const int lineCount = (cellCount + perLine - 1) / perLine;
    const auto lines = static_cast<float>(lineCount);
    Vec2 size = maskSize;
    if (dir == LayourDir::Vertical)
        size.y = cellSize.y * lines + space * (lines - 1);
    else
        size.x = cellSize.x * lines + space * (lines - 1);
    size += Vec2(padding.Before(0), padding.Before(1));
    content.SetSize(size);
    contentSize = size;
    // The content goes back to the start, and originPos is read afterwards so that ScrollOffset
    // counts from there.
    content.SetAnchoredPosition({0, 0});
    originPos = content.AnchoredPosition();
}

Vec2 ReuseLayout::ScrollOffset() const {
    return GetTransform().AnchoredPosition() - originPos;
}

bool ReuseLayout::OverRange(Vec2 position) const {
    return OverRange(position, cellSize);
}

// Tests the cell's near corner, then the corner at its far edge along the scroll axis; one of them
// in view is enough. Points are flipped to y down for the test. In a vertical list, a cell 50 high
// at y -120 with the content moved up by 150 has its top at -30 and its bottom at 20, so it is in
// view.
bool ReuseLayout::OverRange(Vec2 position, Vec2 size) const {
    const Vec2 moved = position + ScrollOffset();
    const auto inView = [this](Vec2 point) {
        return point.x >= 0 && point.y >= 0 && point.x < maskSize.x && point.y < maskSize.y;
    };
    if (inView({moved.x, -moved.y}))
        return false;
    const Vec2 far = dir == LayourDir::Vertical ? Vec2(moved.x, size.y - moved.y) : Vec2(moved.x + size.x, -moved.y);
    return !inView(far);
}

Ref<UISubCtrlBase> ReuseLayout::GetChildByPos(Vec2 position) const {
    // Searches just the views in use. A view that was destroyed matches nothing, so its cell
    // counts as unbuilt and gets a new one.
    for (const auto& [index, view] : childList)
        if (IsAt(view, position))
            return view;
    return nullptr;
}

bool ReuseLayout::IsAt(const Ref<UISubCtrlBase>& view, Vec2 position) {
    if (!view)
        return false;
    const Vec2 at = view->GetTransform().AnchoredPosition();
    return std::abs(at.x - position.x) <= samePlace && std::abs(at.y - position.y) <= samePlace;
}

Ref<UISubCtrlBase> ReuseLayout::TakeIdle(std::stack<Ref<UISubCtrlBase>>& idle) {
    Ref<UISubCtrlBase> view;
    while (!view && !idle.empty()) {
        view = idle.top();
        idle.pop();
    }
    return view;
}

std::vector<int> ReuseLayout::CellsToVisit() {
    const bool isVertical = dir == LayourDir::Vertical;
    const float step = isVertical ? cellSize.y + space : cellSize.x + space;
    // The buffer is moved out while a pass uses it, so a cell callback that starts another pass
    // fills a list of its own and leaves this one intact.
    std::vector<int> visit = std::exchange(visitBuffer, {});
    visit.clear();
    // Without a positive step the positions do not grow with the index, bisection has no order to
    // work on, and all cells are visited.
    if (!(step > 0)) {
        for (int index = 0; index < cellCount; ++index)
            visit.push_back(index);
        return visit;
    }
    // The distance of a cell's near edge from the visible area's near edge, along the scroll axis.
    const Vec2 offset = ScrollOffset();
    const auto along = [&](int index) {
        const Vec2 at = GetCellPos(index);
        return isVertical ? -(at.y + offset.y) : at.x + offset.x;
    };
    const float extent = isVertical ? maskSize.y : maskSize.x;
    const float size = isVertical ? cellSize.y : cellSize.x;
    // The first index whose near edge is at or past the given edge, or cellCount when there is
    // none. Cells of one line share a value, which bisection allows.
    const auto firstFrom = [&](float edge) {
        int low = 0, high = cellCount;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (along(middle) < edge)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    // The window is a little wider than the view, and OverRange makes the exact decision. With
    // cells 50 high, space 10, one per line, a visible height of 200 and a scroll of 150, the near
    // edges are at 60 * index - 150; the window is cells 1 to 6, of which 2 to 5 are in view.
    const int first = std::max(firstFrom(-size - 1) - 1, 0);
    const int end = std::min(firstFrom(extent + 1) + 1, cellCount);
    for (int index = first; index < end; ++index)
        visit.push_back(index);
    // After a long jump the old views lie outside the window; without these entries OnValueChanged
    // would never recycle them.
    for (const auto& [index, view] : childList)
        if (index < first || index >= end)
            visit.push_back(index);
    std::ranges::sort(visit);
    return visit;
}

void ReuseLayout::Place(const Ref<UISubCtrlBase>& view, Vec2 position) {
    view->GetTransform().SetAnchoredPosition(position);
}

Ref<UISubCtrlBase> ReuseLayout::CopyTemplate(const Ref<UISubCtrlBase>& source) {
    Ref<UISubCtrlBase> view = Instantiate(source, Ref<SceneObject>(&Object()));
    Transform& placement = view->GetTransform();
    // With pivot and anchors at the top left, the anchored position is the corner's offset in the
    // content, the same space that CalculateCellPos uses.
    placement.SetPivot({0, 1});
    placement.SetAnchors({0, 1}, {0, 1});
    view->Object().SetActive(true);
    return view;
}

Ref<UISubCtrlBase> ReuseLayout::CreateCell(int /*index*/) {
    return CopyTemplate(cell);
}

std::shared_ptr<SubScreenBase> ReuseLayout::MakeLogic(const SubScreenClass& type, const std::string& script,
                                                      const Ref<UISubCtrlBase>& view, int index) {
    auto param = std::make_shared<ScrollCellParameter>(index, Ref<ReuseLayout>(this));
    // A class wins over a script when both are set. The script is loaded after Init, and its
    // onOpen runs before the caller has stored the logic object.
    if (!type) {
        const auto scripted = std::make_shared<LuaSubScreenHelper>(view, std::move(param));
        scripted->Init();
        scripted->LoadLuaScript(script);
        return scripted;
    }
    std::shared_ptr<SubScreenBase> logic = type.make(view, std::move(param));
    logic->Init();
    return logic;
}

std::shared_ptr<SubScreenBase> ReuseLayout::CreateSubScreenBase(const Ref<UISubCtrlBase>& view, int index) {
    // A cell that was built before gets its old logic object back on the new view, so state kept
    // there survives scrolling out and in.
    if (std::shared_ptr<SubScreenBase> kept = SubScreenAt(index)) {
        kept->ReBind(view);
        return kept;
    }
    std::shared_ptr<SubScreenBase> logic = MakeLogic(cellScreenBase, luaCellScreenBase, view, index);
    if (!logic)
        return nullptr;
    // The view holds a plain pointer; the list and the map below own the object, so a view must be
    // recycled before they let it go.
    view->screenBase = logic.get();
    _subScreenList.push_back(logic);
    _subScreenByIndex[index] = logic;
    return logic;
}

void ReuseLayout::BuildCells(int index) {
    if (!cellScreenBase && luaCellScreenBase.empty())
        return;
    Ref<UISubCtrlBase> view = TakeIdle(recycleList);
    if (!view)
        view = CreateCell(index);
    view->isJoinReuse = true;
    // Entered before the logic object is made, so it has to be taken out again below when that
    // fails.
    childList[index] = view;
    // Written in place, so that a recycled view's name costs no allocation.
    view->Object().name.assign("cellClone").append(std::to_string(index));
    view->Object().SetActive(true);
    const std::shared_ptr<SubScreenBase> logic = CreateSubScreenBase(view, index);
    if (!logic) {
        childList.erase(index);
        RecycleView(view);
        return;
    }
    // A recycled view still stands where its last cell was. It is moved before onUpdateCell, so
    // the callback sees the final position, and later passes find the view by it.
    Place(view, GetCellPos(index));
    onUpdateCell(*logic, index);
}

// Leaves the childList entry to the caller: Rebuild calls this while it iterates over that map,
// where erasing would break the loop.
void ReuseLayout::RecycleView(const Ref<UISubCtrlBase>& view) {
    if (!view)
        return;
    if (view->screenBase)
        view->screenBase->UnBind();
    recycleList.push(view);
    view->Object().SetActive(false);
    view->screenBase = nullptr;
}

void ReuseLayout::Rebuild(bool isMandatory) {
    if (!initOk)
        return;
    if (isMandatory) {
        childPositions.clear();
        childPositions.reserve(static_cast<size_t>(std::max(cellCount, 0)));
        for (int index = 0; index < cellCount; ++index)
            childPositions.push_back(CalculateCellPos(index));
        SetContentSize();
        // Views go first, because RecycleView calls UnBind on the logic objects, which must still
        // exist then.
        for (const auto& [index, view] : childList)
            RecycleView(view);
        for (const auto& logic : _subScreenList)
            logic->Destroy();
        _subScreenList.clear();
        _subScreenByIndex.clear();
        // Emptied before CellsToVisit, which adds the index of each entry; after cellCount drops,
        // old indices could otherwise be built again.
        childList.clear();
        std::vector<int> visit = CellsToVisit();
        for (const int index : visit)
            if (!OverRange(GetCellPos(index)))
                BuildCells(index);
        visitBuffer = std::move(visit);
    } else {
        // Refills the cells in view and builds missing ones. Views that have left the visible area
        // are not recycled here; OnValueChanged does that.
        std::vector<int> visit = CellsToVisit();
        for (const int index : visit) {
            const Vec2 at = GetCellPos(index);
            if (OverRange(at))
                continue;
            const Ref<UISubCtrlBase> view = GetChildByPos(at);
            if (view && view->screenBase)
                onUpdateCell(*view->screenBase, index);
            else if (!view)
                BuildCells(index);
        }
        visitBuffer = std::move(visit);
    }
    ShowArrow();
}

// The pass runs in index order, so on the way down the list the views that leave at the start are
// idle in time for the cells that enter at the end. It walks the visit list and not childList,
// which changes during the loop.
void ReuseLayout::OnValueChanged(Vec2 /*position*/) {
    std::vector<int> visit = CellsToVisit();
    for (const int index : visit) {
        const Vec2 at = GetCellPos(index);
        const Ref<UISubCtrlBase> view = GetChildByPos(at);
        const bool isOut = OverRange(at);
        if (isOut && view) {
            RecycleView(view);
            childList.erase(index);
        } else if (!isOut && !view) {
            BuildCells(index);
        }
    }
    visitBuffer = std::move(visit);
    ShowArrow();
}

void ReuseLayout::ShowArrow() {
    // An empty list has no last cell, and cellCount - 1 below would name cell -1.
    if (cellCount <= 0 || !m_IsShowArrow)
        return;
    if (m_PointingFirstArrow)
        m_PointingFirstArrow->SetActive(OverRange(GetCellPos(0)));
    if (m_PointingEndArrow)
        m_PointingEndArrow->SetActive(OverRange(GetCellPos(cellCount - 1)));
}

void ReuseLayout::Apply() {
    Rebuild(true);
    LayoutRebuilder::ForceRebuild(Object());
}

float ReuseLayout::NormalizedPosition() const {
    if (!scrollRect)
        return 0;
    return dir == LayourDir::Vertical ? scrollRect->VerticalNormalizedPosition()
                                      : scrollRect->HorizontalNormalizedPosition();
}

void ReuseLayout::SetNormalizedPosition(float pos) {
    if (!scrollRect)
        return;
    if (dir == LayourDir::Vertical)
        scrollRect->SetVerticalNormalizedPosition(pos);
    else
        scrollRect->SetHorizontalNormalizedPosition(pos);
}

// An index at or past cellCount ends the routine without raising onSelectCell.
Routine ReuseLayout::SelectCell(int index, bool isImmediately) {
    co_await NextFrame();
    if (index >= cellCount)
        co_return;
    // The first cell gives 1, and cell 5 of 20 gives 0.75.
    const float pos = 1 - static_cast<float>(index) / static_cast<float>(cellCount);
    if (isImmediately) {
        SetNormalizedPosition(pos);
        co_await NextFrame();
    } else {
        co_await ScrollPos(pos);
    }
    // Looked up after the scrolling, since a cell has a view just while it is built; when none is
    // found, nothing is raised.
    const Ref<UISubCtrlBase> view = GetChildByPos(GetCellPos(index));
    if (view && view->screenBase && onSelectCell)
        onSelectCell(*view->screenBase);
}

Routine ReuseLayout::ScrollPos(float pos) {
    if (!scrollRect)
        co_return;
    // Each frame covers the DeltaTime share of what is left, so the glide slows down towards its
    // end: from 0.75 away at 60 frames a second it takes about 4.3 seconds. It stops up to 0.01
    // short of pos. The loop ends on closeness alone, so pos must be a position that the scroll
    // view can reach.
    while (std::abs(pos - NormalizedPosition()) > closeEnough) {
        SetNormalizedPosition(Lerp(NormalizedPosition(), pos, Time::Get().DeltaTime()));
        co_await NextFrame();
    }
}
