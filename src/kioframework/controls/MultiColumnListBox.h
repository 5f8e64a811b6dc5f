#pragma once

#include "kioframework/controls/ListBox.h"
#include "kioframework/controls/Panel.h"

namespace Kio {

/// A table of lists side by side, the children "listboxNoScroll1", "listboxNoScroll2" and so on, which it keeps in
/// step in hover, selection and scrolling. A click on the button "buttonColumnHeader<n>" sorts the table by that
/// column, up and down in turn.
///
/// Fill the columns themselves, with as many items each. The first one rules: its count, its row height and its kind
/// of selection are the table's. The box sends NID_SELECTION_CHANGE, NID_ITEM_ACTIVATED and NID_ITEM_DOUBLE_CLICKED
/// for all of them.
class LMultiColumnListBox : public LPanel {
public:
    using LPanel::LPanel;

    std::int32_t GetColumnCount() const { return static_cast<std::int32_t>(mColumns.size()); }

    /// Null when there is no such column.
    LListBox* GetColumn(std::int32_t column) const;

    /// Empty outside the table.
    String GetCellText(std::int32_t column, std::int32_t row) const;

    /// Selection and alternate looks stay with their rows, and the box sends nothing.
    void PerformSort(std::int32_t column);

    /// The room of the columns, without the headers.
    LRect GetClientArea() const override;

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnParentResized(LControl& child) override;
    void ScrollContent(const LPoint& oldOffset, const LPoint& newOffset) override;

private:
    using Sender = const RCPtr<LNotificationDistributor>&;

    struct Column {
        RCPtr<LListBox> list;
        RCPtr<LControl> header; ///< May be null.
        SortOrder nextOrder = SortOrder::Ascending;
    };

    LListBox& GetFirstColumn() const { return *mColumns.front().list; }
    void FindColumns();
    std::int32_t FindHeaders();
    void FitColumnSizeLimits();
    void UpdateClientExtent();

    void OnColumnItemConditionsChange(Sender sender, const RCPtr<LNotification>& notification);
    void OnColumnSelectionChange(Sender sender, const RCPtr<LNotification>& notification);
    void ForwardNotification(const RCPtr<LNotification>& notification);
    void OnColumnScrollOffsetChange(Sender sender, const RCPtr<LNotification>& notification);
    void OnColumnClientExtentChange();
    void OnHeaderLeftClick(Sender sender, const RCPtr<LNotification>& notification);

    LNotificationHandler<LMultiColumnListBox> mHandlers{*this};
    std::vector<Column> mColumns;

    // While the box changes its columns, it ignores what they report of that.
    bool mIsSelecting = false;
    bool mIsScrollingColumns = false;
    bool mIsMirroringHover = false;
};

} // namespace Kio
