// The size of a list, and its scrolling.

#include "kioframework/controlbase/Look.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/ListBox.h"
#include "kioframework/renderer/MeasurementRenderer.h"

#include <algorithm>
#include <cmath>

namespace Kio {

// ---- Scrolling ----

void LListBox::UpdateVisibleRect()
{
    LScrollView::UpdateVisibleRect();
    // Rows come before the range check, because CountWholeRows adds up the rows that exist, and
    // the last top position depends on it.
    FillRows();
    KeepScrollInRange();
}

void LListBox::OnParentResized(LControl& child)
{
    LScrollView::OnParentResized(child);
    FillRows();
}

void LListBox::ScrollContent(const LPoint& oldOffset, const LPoint& newOffset)
{
    // A sideways scroll, or one that rounds to the same top item, binds nothing again. Otherwise
    // the rows get their new items before the base class handles the new offset.
    if (oldOffset.y != newOffset.y && UpdateFirstShown()) {
        RefreshRows(mFirstShown);
        DropRowHover();
    }
    LScrollView::ScrollContent(oldOffset, newOffset);
}

/// The row under the pointer shows another item now. Once the scrolling is done, the pointer enters it afresh.
void LListBox::DropRowHover()
{
    const auto hovered =
        std::find_if(mRows.begin(), mRows.end(), [](const auto& row) { return row->IsPointerInside(); });
    if (hovered == mRows.end())
        return;
    // An own reference keeps the row alive while hiding and showing it runs other code.
    const RCPtr<LListBoxItem> row = *hovered;
    row->SetVisible(false);
    row->SetVisible(true);
}

bool LListBox::UpdateFirstShown()
{
    // Fixed rows move with the content, and keep their items.
    std::int32_t first = Advance(0, mTemplate ? std::min(GetTopPosition(), GetItemCount()) : 0);
    // Advance can end beyond the items, for instance when the offset is still that of a longer
    // list. The last unhidden item then counts as the first shown, or 0 if there is none.
    if (!IsValidIndex(first))
        first = std::max(FindNearestUnhidden(GetItemCount() - 1), 0);
    return std::exchange(mFirstShown, first) != first;
}

std::int32_t LListBox::FindNearestUnhidden(std::int32_t index) const
{
    // Looks back first, starting with the item itself, and then ahead. If only item 1 of three is
    // unhidden, both 0 and 2 give 1.
    for (std::int32_t before = index; before >= 0; --before) {
        if (!IsHidden(before))
            return before;
    }
    const std::int32_t after = Advance(index, 0);
    return IsValidIndex(after) ? after : kNoItem;
}

std::int32_t LListBox::GetPositionOfItem(std::int32_t index) const
{
    const auto isShown = [](const auto& record) { return !record->isHidden; };
    // The index may be the item count, which gives the number of all unhidden items, but nothing
    // beyond it.
    return static_cast<std::int32_t>(std::count_if(mRecords.begin(), mRecords.begin() + index, isShown));
}

std::int32_t LListBox::GetTopPosition() const
{
    // Rounds to the nearest row, and halves to the even one by default: with rows of 14, an offset
    // of 20 gives 1 and 21 gives 2. A negative offset counts as 0.
    return RoundToInt(std::nearbyint(std::max(GetScrollOffset().y, 0.0) / mRowHeight));
}

std::int32_t LListBox::CountWholeRows() const
{
    // A height of 50 with rows of 14 leaves 36, 22, 8 and then -6, so three rows are whole. When
    // rows are held back, the one that exists leaves 36, which has room for two more, again three.
    // The result is at least 1, so even a list lower than a row can scroll to its last item.
    double room = GetClientArea().height;
    std::int32_t count = 0;
    for (const auto& row : mRows) {
        room -= row->GetHeight();
        count += room >= 0 ? 1 : 0;
    }
    if (mHoldsBackRows && room > 0)
        count += static_cast<std::int32_t>(room / mRowHeight);
    return std::max(count, 1);
}

std::int32_t LListBox::GetLastTopPosition() const
{
    // Ten unhidden items and three whole rows give 7, which puts the last item in the last whole
    // row. If all items fit, it is 0.
    return std::max(GetPositionOfItem(GetItemCount()) - CountWholeRows(), 0);
}

void LListBox::ScrollToPosition(std::int32_t position)
{
    SetScrollOffset({GetScrollOffset().x, static_cast<double>(position) * mRowHeight});
}

void LListBox::KeepScrollInRange()
{
    if (const std::int32_t lastTop = GetLastTopPosition(); GetTopPosition() > lastTop)
        ScrollToPosition(lastTop);
}

Result LListBox::EnsureVisible(std::int32_t index)
{
    if (!IsValidIndex(index))
        return E_INVALIDARG;
    index = FindNearestUnhidden(index);
    if (index == kNoItem || mRows.empty())
        return S_FALSE;

    // Scrolling can end in DropRowHover, where the pointer enters a row afresh, so the flag must
    // last until the scrolling is done.
    const ScopedFlag revealing(mIsRevealingItem);
    const std::int32_t position = GetPositionOfItem(index);
    const std::int32_t top = GetTopPosition();
    const std::int32_t lastTop = GetLastTopPosition();
    const std::int32_t rowCount = CountWholeRows();
    // Scrolls no further than needed. With ten items, three whole rows and the top at 0, position
    // 5 moves the top to 3 and so becomes the last whole row, while position 9 is past the last
    // top position and moves it to 7. An item that is already wholly shown moves nothing.
    if (position < top)
        ScrollToPosition(std::min(position, lastTop));
    else if (position - top >= rowCount)
        ScrollToPosition(position > lastTop ? lastTop : position - (rowCount - 1));
    return S_OK;
}

// ---- Extent ----

std::int32_t LListBox::GetContentHeight() const
{
    return RoundToInt(static_cast<double>(mRowHeight) * GetPositionOfItem(GetItemCount()));
}

bool LListBox::HasFixedRowWidth() const
{
    return !mTemplate || mTemplate->layout->x.size.reference == SizeReference::Self;
}

bool LListBox::IsAsWideAsItems() const
{
    return mTemplate && mTemplate->layout->x.overflow == TextOverflowType::Expand;
}

void LListBox::UpdateClientExtent()
{
    if (mIsUpdatingInBulk)
        return;
    // Only rows with a width of their own can be wider than the list, so otherwise the extent asks
    // for no width.
    const std::int32_t width = HasFixedRowWidth() ? mWidestItemWidth : 0;
    SetClientExtent(LIntPoint{width, GetContentHeight()}.ToDouble());
    if (HasFixedRowWidth()) {
        for (std::int32_t row = 0; row < GetRowCount(); ++row)
            CenterRow(*mRows[row]);
    }
}

void LListBox::CenterRow(LListBoxItem& row)
{
    // Anchor and relative position are both one half, so the row's middle stays on the middle of
    // its parent at any width.
    constexpr float kMiddle = 0.5F;
    PositionSpec position = row.GetLayout().x.position;
    position.anchor = position.relative = kMiddle;
    position.absolute = 0;
    row.SetAxisLayout(Axis::X, position, {.absolute = static_cast<double>(mWidestItemWidth)});
}

// ---- Width ----

std::int32_t LListBox::MeasureItemWidth(std::int32_t index) const
{
    if (!IsValidIndex(index) || mRows.empty())
        return 0;
    // The first row's font stands for that of all rows. Without a font, only the template's width
    // counts.
    const ConstRCPtr<LFont>& font = mRows.front()->GetFontDescriptor();
    const float textWidth =
        font ? LMeasurementRenderer::GetCurrent().MeasureString(GetItemText(index), *font).width : 0;
    return RoundToInt(static_cast<float>(mTemplateWidth) + textWidth);
}

/// A bulk update measures all items at its end, and a list that holds back its rows when it lets them go.
std::int32_t LListBox::GetItemWidth(std::int32_t index) const
{
    // With 0 as both the old and the new width, OnItemWidthChanged does nothing.
    return mIsUpdatingInBulk || mHoldsBackRows ? 0 : MeasureItemWidth(index);
}

void LListBox::OnItemWidthChanged(std::int32_t oldWidth, std::int32_t newWidth)
{
    // If the widest item has 120, one that grows to 150 sets the new width at once. One that
    // shrinks from 120 to 80 has all items measured again, as another may be just as wide.
    // Shrinking from 90 to 80 changes nothing.
    if (newWidth > mWidestItemWidth)
        ApplyWidestItem(newWidth);
    else if (newWidth < oldWidth && oldWidth >= mWidestItemWidth)
        UpdateWidestItem();
}

void LListBox::UpdateWidestItem()
{
    if (mIsUpdatingInBulk || mHoldsBackRows)
        return;
    std::int32_t widest = 0;
    for (std::int32_t index = 0; index < GetItemCount(); ++index)
        widest = std::max(widest, MeasureItemWidth(index));
    if (widest != mWidestItemWidth)
        ApplyWidestItem(widest);
}

void LListBox::ApplyWidestItem(std::int32_t width)
{
    mWidestItemWidth = width;
    UpdateClientExtent();
    FitWidthToItems();
}

void LListBox::OnBarVisibilityChanged(Axis axis)
{
    // The vertical bar takes part of the width, so a list that is as wide as its items must be
    // fitted again when it comes or goes.
    if (axis == Axis::Y)
        FitWidthToItems();
}

void LListBox::FitWidthToItems()
{
    if (IsAsWideAsItems())
        FitWidth(GetBarsSize().x + mWidestItemWidth);
}

// ---- Size ----

LPoint LListBox::GetFrameSize() const
{
    const LLook* look = GetLook();
    if (!look)
        return {};
    // Asked for an ample size, as the list may be smaller than its frame at present.
    constexpr LIntPoint kAmpleSize{0x10000, 0x10000};
    // What the client rectangle leaves of the ample size is the frame, both sides together.
    return (kAmpleSize - look->GetDescriptor().GetClientRect(kAmpleSize).Size()).ToDouble();
}

void LListBox::FitAxis(Axis axis, double contentSize)
{
    const double size = std::round(GetFrameSize().Axis(axis) + contentSize);
    SetAxisLayout(axis, GetLayout().GetAxis(axis).position, {.absolute = size});
}

void LListBox::FitWidth(double contentWidth)
{
    FitAxis(Axis::X, contentWidth);
}

void LListBox::FitHeight(double contentHeight)
{
    // Skipped during a bulk update, when the content height is not final yet.
    if (!mIsUpdatingInBulk)
        FitAxis(Axis::Y, contentHeight);
}

void LListBox::SnapHeightToRows()
{
    const double frame = GetFrameSize().y;
    const auto snap = [&](double content) {
        // Part of a row is dropped, but one row always remains.
        return frame + mRowHeight * std::max(std::trunc(content / mRowHeight), 1.0);
    };

    AxisLayout vertical = GetLayout().y;
    for (LimitSpec* limit : {&vertical.minimum, &vertical.maximum}) {
        // Limits include the frame, but the size does not. With a frame of 4 and rows of 14, a
        // limit of 56 has room for three rows and becomes 46, while a size of 56 holds four and
        // becomes 60. A limit no larger than the frame stays as it is.
        if (limit->absolute > frame)
            limit->absolute = snap(limit->absolute - frame);
    }
    if (vertical.size.absolute > 0)
        vertical.size.absolute = snap(vertical.size.absolute);

    SetAxisSizeLimits(Axis::Y, vertical.minimum, vertical.maximum);
    SetAxisLayout(Axis::Y, vertical.position, vertical.size);
}

void LListBox::ApplyDefaultMinimumSize(double width)
{
    const LPoint defaults{width, static_cast<double>(mRowHeight)};
    for (const Axis axis : kAxes) {
        // Asks the descriptor and not the current layout, so a minimum set here earlier does not
        // pass for the skin's, and a later call can replace it.
        if (GetDescriptor()->layout->GetAxis(axis).minimum.absolute != 0)
            continue;
        AxisLayout layout = GetLayout().GetAxis(axis);
        layout.minimum.absolute = defaults.Axis(axis);
        // A relative part would add to the one row that the height is limited to.
        if (axis == Axis::Y)
            layout.minimum.relative = 0;
        SetAxisSizeLimits(axis, layout.minimum, layout.maximum);
    }
}

} // namespace Kio
