/*
 * Makes several list boxes act as one table. Initialize finds the lists and header buttons by
 * their numbered names and subscribes to them; OnCreateComplete then adjusts their layouts.
 * Afterwards a hover, selection or scroll in one list arrives as a notification, and the handler
 * repeats it in the others. Since those changes are reported too, a flag is raised around each
 * round of copying, and the handlers return early while theirs is up. Sorting computes one order
 * of rows and applies it to every list.
 */
#include "kioframework/controls/MultiColumnListBox.h"

#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/Button.h"

namespace Kio {

namespace {

constexpr const wchar_t* kColumnNameFormat = L"listboxNoScroll%d";
constexpr const wchar_t* kHeaderNameFormat = L"buttonColumnHeader%d";

void DockVertically(LControl& control)
{
    // The size is written back as it was; only the docked flag changes.
    AxisLayout layout = control.GetLayout().y;
    layout.position.docked = true;
    control.SetAxisLayout(Axis::Y, layout.position, layout.size);
}

void CopySelection(const LListBox& source, LListBox& target, bool exclusive)
{
    // Rows that are already selected in the target are not selected again, which spares needless
    // scrolling. Going upwards makes the topmost new row the last one brought into view.
    for (std::int32_t row = target.GetItemCount() - 1; row >= 0; --row) {
        if (!source.IsItemSelected(row))
            target.Deselect(row);
        else if (!target.IsItemSelected(row))
            target.SelectRange(row, row, exclusive);
    }
}

/// By row control and not by item, since the columns scroll one after the other.
void SetHoverOfRow(const LListBox& column, std::int32_t hoveredRow)
{
    // With kNoItem no row matches, so the forced hover is taken off all of them.
    for (std::int32_t row = 0; row < column.GetRowCount(); ++row)
        column.GetItemControl(row)->SetForcedHover(row == hoveredRow);
}

} // namespace

// ---- Creation ----

Result LMultiColumnListBox::Initialize()
{
    const Result result = LPanel::Initialize();
    FindColumns();
    const std::int32_t headerCount = FindHeaders();
    // The extent is computed in UpdateClientExtent instead, from the last column's edge and the
    // first column's content.
    SetAutoClientExtent(AutoExtent::None, {});
    if (headerCount == 0)
        return result;
    return headerCount == GetColumnCount() ? S_FALSE : S_OK;
}

void LMultiColumnListBox::FindColumns()
{
    using Box = LMultiColumnListBox;
    // The growing column count is also the search index, so the push_back at the end moves the
    // search on. The numbers must have no gap: with lists 1, 2 and 4, the fourth is not found.
    while (auto* list = FindChild<LListBox>(String::Format(kColumnNameFormat, GetColumnCount() + 1))) {
        mHandlers.AddHandler(&Box::OnColumnItemConditionsChange, list, NID_ITEM_HOVER_CONDITION_CHANGE);
        mHandlers.AddHandler(&Box::OnColumnItemConditionsChange, list, NID_ITEM_LEFT_DRAG_CONDITION_CHANGE);
        mHandlers.AddHandler(&Box::OnColumnSelectionChange, list, NID_SELECTION_CHANGE);
        mHandlers.AddHandler(&Box::ForwardNotification, list, NID_ITEM_ACTIVATED);
        mHandlers.AddHandler(&Box::ForwardNotification, list, NID_ITEM_DOUBLE_CLICKED);
        mHandlers.AddHandler(&Box::OnColumnScrollOffsetChange, list, NID_SCROLL_OFFSET_CHANGE);
        // True for the first list only, and so it has to be tested before the list is added. The
        // height of the table follows that list alone.
        if (mColumns.empty())
            mHandlers.AddHandler(&Box::OnColumnClientExtentChange, list, NID_CLIENT_EXTENT_CHANGE);
        mColumns.push_back({list, nullptr});
    }
}

/// Returns their number, which need not be that of the columns.
std::int32_t LMultiColumnListBox::FindHeaders()
{
    std::int32_t count = 0;
    while (auto* header = FindChild<LButton>(String::Format(kHeaderNameFormat, count + 1))) {
        mHandlers.AddHandler(&LMultiColumnListBox::OnHeaderLeftClick, header, NID_LEFT_CLICK);
        // Needs the columns to have been found. A surplus header keeps its click handler, but
        // matches no column there and so sorts nothing.
        if (count < GetColumnCount())
            mColumns[count].header = header;
        ++count;
    }
    return count;
}

Result LMultiColumnListBox::OnCreateComplete()
{
    // Here rather than in `Initialize`, as a change of skin gives the children new layouts.
    for (const Column& column : mColumns) {
        DockVertically(*column.list);
        if (column.header)
            DockVertically(*column.header);
        // Only the first column can take the focus, which makes the table a single stop for the
        // keyboard.
        if (&column != &mColumns.front())
            column.list->SetNotFocusable(true);
    }
    FitColumnSizeLimits();
    // Sets the line scrolling and the extent once, without waiting for the first column to report
    // a change.
    OnColumnClientExtentChange();
    return S_OK;
}

void LMultiColumnListBox::FitColumnSizeLimits()
{
    for (const Column& column : mColumns) {
        LListBox& list = *column.list;
        for (const Axis axis : kAxes) {
            // The tests read the limits that the skin declares, while the values to change come
            // from the live layout. A limit that is 0 in the skin counts as not given: a maximum
            // is then cleared, and a minimum height becomes one row, for example 18 for rows of
            // 18. A limit that the skin does give stays as it is.
            const AxisLayout& skin = list.GetDescriptor()->layout->GetAxis(axis);
            AxisLayout layout = list.GetLayout().GetAxis(axis);
            if (skin.maximum.absolute == 0)
                layout.maximum.absolute = layout.maximum.relative = 0;
            if (axis == Axis::Y && skin.minimum.absolute == 0) {
                layout.minimum.relative = 0;
                layout.minimum.absolute = list.GetRowHeight();
            }
            list.SetAxisSizeLimits(axis, layout.minimum, layout.maximum);
        }
    }
}

// ---- Cells ----

LListBox* LMultiColumnListBox::GetColumn(std::int32_t column) const
{
    return column >= 0 && column < GetColumnCount() ? mColumns[column].list.Get() : nullptr;
}

String LMultiColumnListBox::GetCellText(std::int32_t column, std::int32_t row) const
{
    const LListBox* list = GetColumn(column);
    // The row is checked against the first column, whose count is that of the table.
    return list && GetFirstColumn().IsValidIndex(row) ? list->GetItemText(row) : String();
}

void LMultiColumnListBox::PerformSort(std::int32_t column)
{
    if (!GetColumn(column))
        return;

    // Changing the lists can run handlers that release the box, which must last until the loops
    // below are done.
    const auto self = KeepAlive();
    const LListBox& first = GetFirstColumn();
    SortOrder& order = mColumns[column].nextOrder;
    // Gives the former row for each new one: the texts C, A, B in ascending order give 1, 2, 0.
    // The order is flipped only after use, so the first sort of a column ascends and the next
    // descends. Each column remembers its own turn.
    const std::vector<std::int32_t> formerRows = GetColumn(column)->GetSortedOrder(0, first.GetItemCount(), order);
    order = order == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;

    const auto getSortedRecords = [&](const LListBox& list) {
        std::vector<LListBox::ItemRecord> records;
        for (const std::int32_t former : formerRows)
            records.push_back(list.GetItemRecordOrEmpty(former));
        return records;
    };
    // Selection and alternate looks are taken from the first column before anything is written.
    // The loop rewrites that column first, so reading them later would give the states of the
    // sorted rows.
    const auto rowStates = getSortedRecords(first);

    // Mutes OnColumnSelectionChange, which would otherwise copy half-finished selections around
    // and send a notification.
    const ScopedFlag selecting(mIsSelecting);
    for (const Column& each : mColumns) {
        // A full copy of the sorted records, since writing in place would overwrite rows that are
        // still to be moved.
        const auto cells = getSortedRecords(*each.list);
        each.list->DeselectAll();
        for (auto row = static_cast<std::int32_t>(cells.size()) - 1; row >= 0; --row) {
            each.list->SetItemData(row, cells[row].data);
            each.list->SetItemAlternate(row, rowStates[row].isAlternate);
            if (rowStates[row].IsSelected())
                each.list->SelectRange(row, row, false);
        }
    }
}

// ---- Extent and scrolling ----

LRect LMultiColumnListBox::GetClientArea() const
{
    // The first column is dereferenced below, which needs at least one.
    if (mColumns.empty())
        return {};
    const LListBox& first = GetFirstColumn();
    // The origin and height are those of the first column, but the width spans the whole box less
    // its scroll bar: 300 with a bar of 16 gives 284.
    return LRect::FromOriginAndSize(first.GetPosition(),
                                    {GetClientRect().width - GetBarsSize().x, first.GetClientRect().height});
}

void LMultiColumnListBox::UpdateClientExtent()
{
    // Requires a column; both callers check that first.
    SetClientExtent({mColumns.back().list->GetRect().Right(), GetFirstColumn().GetClientExtent().y});
}

void LMultiColumnListBox::OnParentResized(LControl& child)
{
    // The right edge of the last column is the width of the content, so the other columns are of
    // no interest here.
    if (!mColumns.empty() && mColumns.back().list.Get() == &child)
        UpdateClientExtent();
}

void LMultiColumnListBox::OnColumnClientExtentChange()
{
    if (mColumns.empty())
        return;
    SetLineScrolling(GetFirstColumn().GetRowHeight());
    UpdateClientExtent();
}

void LMultiColumnListBox::ScrollContent(const LPoint& oldOffset, const LPoint& newOffset)
{
    {
        // Each list reports its new offset, and OnColumnScrollOffsetChange would otherwise scroll
        // the box again from within this scroll.
        const ScopedFlag scrolling(mIsScrollingColumns);
        for (const Column& column : mColumns)
            column.list->SetScrollOffset({column.list->GetScrollOffset().x, newOffset.y});
    }
    LPanel::ScrollContent(oldOffset, newOffset);
}

void LMultiColumnListBox::OnColumnScrollOffsetChange(Sender sender, const RCPtr<LNotification>&)
{
    // The way back: a list that scrolled by itself moves the box, whose ScrollContent then brings
    // the other lists along. Only the vertical offset is taken over.
    if (!mIsScrollingColumns)
        SetScrollOffset({GetScrollOffset().x, dynamic_cast<LListBox&>(*sender).GetScrollOffset().y});
}

// ---- What the columns and headers report ----

void LMultiColumnListBox::OnColumnItemConditionsChange(Sender sender, const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LItemConditionsParam>();
    if (!change || mIsMirroringHover)
        return;

    // Forcing a hover or a look on the other lists can make them report a change of their own,
    // which must not be mirrored back.
    const ScopedFlag mirroring(mIsMirroringHover);
    const auto& source = dynamic_cast<LListBox&>(*sender);
    for (const Column& column : mColumns) {
        if (column.list.Get() == &source)
            continue;
        // The hover goes by position on screen: if item 12 is in the third row of the source, the
        // third row of each other list lights up, whichever item it holds at that moment. Other
        // changes, such as a drag, go by item.
        if (change->Gained(Condition::kHover) && change->isPointerInside)
            SetHoverOfRow(*column.list, source.GetRowOfItem(change->itemIndex));
        else if (change->Lost(Condition::kHover))
            SetHoverOfRow(*column.list, kNoItem);
        else
            column.list->SetItemLook(change->itemIndex, change->lookIndex);
    }
}

void LMultiColumnListBox::OnColumnSelectionChange(Sender sender, const RCPtr<LNotification>&)
{
    if (mIsSelecting)
        return;
    {
        const ScopedFlag selecting(mIsSelecting);
        const auto& source = dynamic_cast<LListBox&>(*sender);
        const LPoint offset = GetScrollOffset();
        for (const Column& column : mColumns) {
            // The last argument asks for exclusive selection when the first column allows just one
            // selected item.
            if (column.list.Get() != &source)
                CopySelection(source, *column.list, !GetFirstColumn().HasMultipleSelection());
        }
        // Copying a range has brought each of its rows into view.
        SetScrollOffset(offset);
    }
    // Sent after the flag is down, so that a listener which changes the selection in turn has that
    // change copied too.
    Distribute(NID_SELECTION_CHANGE);
}

void LMultiColumnListBox::ForwardNotification(const RCPtr<LNotification>& notification)
{
    // Passes on the id alone, without the parameter of the column's notification.
    Distribute(notification->GetId());
}

void LMultiColumnListBox::OnHeaderLeftClick(Sender sender, const RCPtr<LNotification>&)
{
    for (std::int32_t column = 0; column < GetColumnCount(); ++column) {
        if (mColumns[column].header == sender)
            PerformSort(column);
    }
}

} // namespace Kio
