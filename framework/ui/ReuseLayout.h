#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/SubScreenBase.h"

#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

class ReuseLayout;

/// The scroll direction of a list view.
NAMED_ENUM(LayourDir, Horizontal = 0, Vertical = 1);

/// The parameter of every cell's logic object: its index and the list that owns it.
struct ScrollCellParameter : ScreenParameter {
    ScrollCellParameter() = default;
    ScrollCellParameter(int index, Ref<ReuseLayout> reuseLayout) : index(index), reuseLayout(std::move(reuseLayout)) {}

    int index = -1;
    Ref<ReuseLayout> reuseLayout;
};

/// The class of a list's cell logic: makes one bound to a view with its parameter. Empty when no class is set.
struct SubScreenClass {
    using Make = std::shared_ptr<SubScreenBase> (*)(const Ref<UISubCtrlBase>&, std::shared_ptr<ScreenParameter>);

    template <std::derived_from<SubScreenBase> T>
    static SubScreenClass Of() {
        return {[](const Ref<UISubCtrlBase>& view, std::shared_ptr<ScreenParameter> param) {
            return std::shared_ptr<SubScreenBase>(std::make_shared<T>(view, std::move(param)));
        }};
    }

    explicit operator bool() const { return make != nullptr; }

    Make make = nullptr;
};

/// A list or grid of `cellCount` equal cells on the content of a scroll view that makes views only for the cells in
/// view: a view that leaves goes to a stack of idle ones, and one that enters takes an idle view (or a copy of the
/// template `cell`) and is bound to the cell's logic object. Each cell keeps one logic object, found by its index,
/// from its first build until the next full rebuild or the list's end.
///
/// Positions are of a cell's top-left corner in the content, whose origin is its top-left corner, y up. The owner
/// sets `cellScreenBase`, `onUpdateCell` and `cellCount`, then calls `Rebuild(true)`. Main thread only.
class ReuseLayout : public LayoutGroup {
public:
    LayourDir dir = LayourDir::Vertical;

    /// The template view of a cell, kept inactive.
    Ref<UISubCtrlBase> cell;
    Vec2 cellSize{0};

    /// The gap between cells, on both axes.
    float space = 0;
    int cellCount = 0;

    /// Fills a cell's content; it gets the cell's logic object and index.
    Action<SubScreenBase&, int> onUpdateCell;

    /// Raised by `SelectCell` with the selected cell's logic object.
    Action<SubScreenBase&> onSelectCell;

    /// The class of the cells' logic objects.
    SubScreenClass cellScreenBase;

    /// The script of the cells' logic objects, used when no class is given (see `MakeLogic`).
    std::string luaCellScreenBase;

    /// Cells per row of a vertical list, per column of a horizontal one; at least 1.
    int ColOrRowCount = 1;

    /// Shown while the first (last) cell is out of view, when `m_IsShowArrow` is on.
    Ref<SceneObject> m_PointingFirstArrow;
    Ref<SceneObject> m_PointingEndArrow;
    bool m_IsShowArrow = true;

    COMPONENT_FIELDS(LayoutGroup, dir, cell, cellSize, space, cellCount, luaCellScreenBase, ColOrRowCount,
                     m_PointingFirstArrow, m_PointingEndArrow, m_IsShowArrow)

    /// The enclosing scroll view, found at creation.
    Ref<ScrollRect> scrollRect;
    Vec2 contentSize{0};

    /// The size of the scroll view's rectangle: the visible area.
    Vec2 maskSize{0};

    /// The views in use, by cell index, and the idle ones.
    std::map<int, Ref<UISubCtrlBase>> childList;
    std::stack<Ref<UISubCtrlBase>> recycleList;

    /// The content's position at the last size change: always (0, 0).
    Vec2 originPos{0};
    bool initOk = false;
    std::vector<Vec2> childPositions;

    /// The cells' logic objects in the order they were made.
    const std::vector<std::shared_ptr<SubScreenBase>>& subScreenList() const { return _subScreenList; }

    /// The logic object of a cell; null when the cell has not been built since the last full rebuild.
    std::shared_ptr<SubScreenBase> SubScreenAt(int index) const;

    /// A full rebuild (true) that scrolls back to the start, or a refresh of the cells in view (false). Nothing
    /// before the list has started.
    virtual void Rebuild(bool isMandatory);

    /// The scroll view's listener: recycles the views that left the visible area and builds the cells that entered.
    virtual void OnValueChanged(Vec2 position);

    /// A full rebuild, then the layout at once.
    void Apply();

    /// Runs at start: the positions, the content's size and a refresh.
    void Init();

    /// A routine on the list's object: scrolls to the cell (at once or gliding), then raises `onSelectCell`.
    Routine SelectCell(int index, bool isImmediately);

    /// A routine on the list's object: glides the normalised position along the scroll axis to `pos`.
    Routine ScrollPos(float pos);

    /// The stored position of the cell, or the computed one when none is stored.
    Vec2 GetCellPos(int index) const;
    Vec2 CalculateCellPos(int index) const;

    /// True when a cell whose top-left corner is at `position` is out of view.
    bool OverRange(Vec2 position) const;

    /// The view in use within 0.1 of the position; empty when there is none.
    Ref<UISubCtrlBase> GetChildByPos(Vec2 position) const;

    void BuildCells(int index);
    Ref<UISubCtrlBase> CreateCell(int index);
    std::shared_ptr<SubScreenBase> CreateSubScreenBase(const Ref<UISubCtrlBase>& view, int index);
    void SetContentSize();
    void ShowArrow();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Sizes nothing: the list places its cells itself.
    void CalculateSizes(int axis) override;

    /// Whether a rectangle of the size with its top-left corner at `position` is out of view.
    bool OverRange(Vec2 position, Vec2 size) const;

    /// The content's offset from where it stood at the last size change.
    Vec2 ScrollOffset() const;

    /// The cells that may be in view, in index order, and those that have a view: the only ones a pass over
    /// "every cell" can change. Positions grow along the scroll axis with the index, so the window is found by
    /// bisection and a long list costs no more per frame than a short one.
    /// Hand the result back to `visitBuffer` when done, so that its room is used again.
    std::vector<int> CellsToVisit();
    std::vector<int> visitBuffer;

    /// Unbinds and idles a cell's view.
    void RecycleView(const Ref<UISubCtrlBase>& view);

    /// Makes a new view from a template under the content: active, pivot and anchors at the top-left corner.
    Ref<UISubCtrlBase> CopyTemplate(const Ref<UISubCtrlBase>& source);

    /// Makes a logic object of the class and initialises it. With only a script named, the logic object is a
    /// script-driven sub-screen running that script.
    std::shared_ptr<SubScreenBase> MakeLogic(const SubScreenClass& type, const std::string& script,
                                             const Ref<UISubCtrlBase>& view, int index);

    /// Pops the first view that still exists off a stack of idle ones; empty when none is left.
    static Ref<UISubCtrlBase> TakeIdle(std::stack<Ref<UISubCtrlBase>>& idle);

    /// Whether the view's top-left corner lies within 0.1 of the position, on both axes.
    static bool IsAt(const Ref<UISubCtrlBase>& view, Vec2 position);

    /// Places a view's top-left corner.
    static void Place(const Ref<UISubCtrlBase>& view, Vec2 position);

    /// The scroll view's normalised position along the list's axis.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float pos);

private:
    std::vector<std::shared_ptr<SubScreenBase>> _subScreenList;
    std::map<int, std::shared_ptr<SubScreenBase>> _subScreenByIndex;
};
