#pragma once

#include "framework/ui/ReuseLayout.h"

/// A list view whose cells open to show a block of sub-cells below them (to their right in a horizontal list),
/// recycled and bound like the cells; the cells after an open one move to make room. One cell per line. A
/// sub-cell is named "<cell>_<sub-cell>", and its logic object gets the sub-cell's index as its parameter.
class FoldReuseLayout : public ReuseLayout {
public:
    /// Sub-cells per row (vertical) or per column (horizontal) inside a block.
    int SubColOrRowCount = 1;

    /// The template view of a sub-cell, kept inactive.
    Ref<UISubCtrlBase> subCell;
    Vec2 subCellSize{0};
    SubScreenClass subCellScreenBase;
    std::string luaSubCellScreenBase;

    /// Fills a sub-cell; it gets the logic object, the cell index and the sub-cell index.
    Action<SubScreenBase&, int, int> onUpdateSubCell;

    /// The gap between sub-cells, and the gap between a cell and its block and after the block.
    int subCellSpace = 0;
    int CellAndSubCellSpace = 0;

    COMPONENT_FIELDS(ReuseLayout, SubColOrRowCount, subCell, subCellSize, luaSubCellScreenBase, subCellSpace,
                     CellAndSubCellSpace)

    /// The sub-cell views in use, by name, and the idle ones.
    std::map<std::string, Ref<UISubCtrlBase>> useCtrlList;
    std::stack<Ref<UISubCtrlBase>> recycleCtrlList;

    /// True while a cell's block is open; one entry per cell.
    std::vector<bool> openCellDic;

    /// The number of sub-cells of each cell, set by the owner before it opens cells.
    std::vector<int> subCellCount;

    /// The sub-cells' logic objects by name.
    const std::map<std::string, std::shared_ptr<SubScreenBase>>& subCellScreenList() const {
        return _subCellScreenList;
    }

    /// Opens the cell's block: grows the content, builds the sub-cells in view and moves the cells after it. Logs
    /// an error when the cell has no sub-cell count; nothing for a cell that is open already.
    void OpenCell(int index);

    /// Closes the cell's block; nothing for a cell that is closed.
    void CloseCell(int index);

    /// Closes an open cell, opens a closed one.
    void ChangeCell(int index);

    /// True while the cell's block is open.
    bool IsCellFold(int index) const;

    void Rebuild(bool isMandatory) override;
    void OnValueChanged(Vec2 position) override;

    void BuildSubCell(int index, int subIndex);
    Ref<UISubCtrlBase> CreateSubCell(const std::string& name);
    void DelSubCell(int index);
    void UpdateCellPos();
    Vec2 GetSubCellPos(int index, int subIndex) const;
    Vec2 GetSubCellInternalPos(int subIndex) const;

    /// The size of a block of that many sub-cells along the scroll axis (0 across it).
    Vec2 GetSubCellSize(int count) const;
    void AddContentSize(Vec2 size);
    void SubContentSize(Vec2 size);
    bool SubCellOverRange(Vec2 position) const;
    Ref<UISubCtrlBase> GetSubCellByPos(Vec2 position) const;
    static std::string GetSubCellName(int index, int subIndex);

    /// The cell and sub-cell indices of a name; (-1, -1) for a name not of that form.
    static std::pair<int, int> StringToIndexs(std::string_view name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int SubCountOf(int index) const;

    /// The block's size plus the gap after it, along the scroll axis.
    Vec2 BlockRoom(int index) const;

    void RecycleSubView(const std::string& name);
    void MakeOpenFlags();

    std::map<std::string, std::shared_ptr<SubScreenBase>> _subCellScreenList;
};
