// The selection of a list, and the pointer and key events that change it.

#include "kioframework/controls/DropDownControl.h"
#include "kioframework/controls/ListBox.h"
#include "kioframework/controls/Scrollbar.h"
#include "kioframework/utilities/storage/Holder.h"

#include <algorithm>

namespace Kio {

namespace {

// Indices into the looks of the list's skin; OnConditionsChanged falls back to the normal look
// where a skin has fewer.
constexpr std::int32_t kDisabledListLook = 1;
constexpr std::int32_t kFocusedListLook = 2;

const LControl* AsControl(const RCPtr<LNotificationDistributor>& sender)
{
    return dynamic_cast<const LControl*>(sender.Get());
}

} // namespace

// ---- Selection ----

void LListBox::SetSelectOnHover(bool select)
{
    // Rows made later get the same setting from ConnectRow.
    mSelectsOnHover = select;
    for (const auto& row : mRows)
        row->SetForwardsDrags(select);
}

std::int32_t LListBox::GetSelectedCount() const
{
    return static_cast<std::int32_t>(
        std::count_if(mRecords.begin(), mRecords.end(), [](const auto& record) { return record->IsSelected(); }));
}

std::vector<std::int32_t> LListBox::GetSelectedIndices() const
{
    std::vector<std::int32_t> indices;
    for (std::int32_t index = 0; index < GetItemCount(); ++index) {
        if (IsItemSelected(index))
            indices.push_back(index);
    }
    return indices;
}

void LListBox::SetItemValue(std::int32_t index, double value)
{
    if (!IsValidIndex(index))
        return;
    // The record changes first, because UpdateItemControl reads the value back from it. An item
    // without a row changes in its record alone.
    GetItemRecord(index).value = value;
    UpdateItemControl(index);
}

/// True when that changed the item.
bool LListBox::ApplyItemSelected(std::int32_t index, bool selected)
{
    if (IsItemSelected(index) == selected)
        return false;
    // An item's selection is kept as its value, 1 or 0, so a change reaches the row like any other
    // value.
    SetItemValue(index, selected ? 1 : 0);
    return true;
}

// Selects the items between first and last, in either order, and deselects the others if
// exclusive. On success the result is the index first rather than S_OK.
Result LListBox::SelectRange(std::int32_t first, std::int32_t last, bool exclusive)
{
    // A negative last means a single item, so 3 and -1 select item 3.
    if (last < 0)
        last = first;
    if (!IsValidIndex(first) || !IsValidIndex(last))
        return E_INVALIDARG;
    // Nothing would change here, so the item is only scrolled into view: no notification goes out,
    // and anchor and focus stay where they are.
    if (first == last && IsItemSelected(first) && (!exclusive || GetSelectedCount() == 1)) {
        EnsureVisible(first);
        return first;
    }

    // The marks are set before the items change, since each change tells the row's subscribers,
    // who should find them in place.
    mSelection.anchor = first;
    mSelection.focus = last;
    // From 7 to 4 gives low 4 and high 7, while the anchor stays 7. Both names refer to first and
    // last themselves, so these must not change below.
    const auto [low, high] = std::minmax(first, last);
    bool changed = false;
    for (std::int32_t index = GetItemCount() - 1; index >= 0; --index) {
        const bool isInRange = index >= low && index <= high;
        if (isInRange || exclusive)
            changed |= ApplyItemSelected(index, isInRange);
    }

    EnsureVisible(last);
    // One notification for the whole range, however many items changed.
    if (changed)
        PostSelectionChange();
    return first;
}

std::int32_t LListBox::SelectItemByText(const String& text, std::int32_t after, bool caseSensitive)
{
    // The search starts behind the given item and wraps around. With 4 items and after at 2, the
    // order is 3, 0, 1, 2, so the given item comes last. An invalid index starts at 0.
    const std::int32_t start = IsValidIndex(after) ? after + 1 : 0;
    for (std::int32_t step = 0; step < GetItemCount(); ++step) {
        const std::int32_t index = (start + step) % GetItemCount();
        if (HasText(index, text, caseSensitive))
            return SelectAlone(index);
    }
    return kNoItem;
}

Result LListBox::Deselect(std::int32_t index)
{
    // An item that was not selected leaves the marks alone and notifies nobody.
    if (!ApplyItemSelected(index, false))
        return S_FALSE;
    // Runs after the item has lost its selection, as it looks among those still selected, and
    // before subscribers hear of the change.
    MoveMarksOff(index);
    PostSelectionChange();
    return S_OK;
}

/// Moves anchor and focus from an item that has lost its selection to one that keeps it.
void LListBox::MoveMarksOff(std::int32_t index)
{
    std::int32_t& anchor = mSelection.anchor;
    std::int32_t& focus = mSelection.focus;
    const std::vector<std::int32_t> selected = GetSelectedIndices();
    // The following item is preferred to the one before.
    const std::int32_t neighbour = IsItemSelected(index + 1)   ? index + 1
                                   : IsItemSelected(index - 1) ? index - 1
                                                               : kNoItem;
    if (selected.empty()) {
        anchor = focus = kNoItem;
    } else if (focus != index || neighbour != kNoItem) {
        // Marks on other items stay. An anchor without a selected neighbour becomes kNoItem, and
        // ExtendSelection then selects its item alone.
        anchor = anchor == index ? neighbour : anchor;
        focus = focus == index ? neighbour : focus;
    } else if (IsValidIndex(anchor) && anchor != index) {
        // If 2 and 7 stay selected, the anchor is 2 and the focus was 4, there is no neighbour and
        // the focus goes to 2.
        focus = anchor;
    } else {
        // Here the anchor gives no help either, so both marks go to the last selected item: 7 if 2
        // and 7 remain.
        anchor = focus = selected.back();
    }
}

void LListBox::DeselectAll()
{
    bool changed = false;
    for (std::int32_t index = GetItemCount() - 1; index >= 0; --index)
        changed |= ApplyItemSelected(index, false);
    // The marks go even if no item was selected; only the notification depends on a change.
    mSelection.anchor = mSelection.focus = kNoItem;
    if (changed)
        PostSelectionChange();
}

/// Selects from the anchor to the item, or without an anchor the item alone.
void LListBox::ExtendSelection(std::int32_t index, bool exclusive)
{
    if (!IsValidIndex(mSelection.anchor)) {
        SelectAlone(index);
        return;
    }
    // SelectRange returns early when its single item is already selected. Going back from 4 to the
    // anchor 3 is such a case, and without this line the focus would stay at 4.
    mSelection.focus = index;
    SelectRange(mSelection.anchor, index, exclusive);
}

void LListBox::PostSelectionChange()
{
    // A subscriber may let go of the list, which must live until this call is over.
    const auto self = KeepAlive();
    OnSelectionChanged();
    // A list that selects on hover changes its selection with the pointer. Its subscribers hear of
    // the choice through ActivateItem instead.
    if (!mSelectsOnHover)
        Distribute(NID_SELECTION_CHANGE);
}

void LListBox::ActivateItem(std::int32_t index)
{
    const auto self = KeepAlive();
    // The last condition is a hook that can refuse the activation by returning false, before the
    // list is hidden or anyone is told.
    if (!IsValidIndex(index) || !IsItemSelectable(index) || !OnItemActivated())
        return;
    if (mSelectsOnHover)
        SetVisible(false);
    if (GetParent())
        Distribute(NID_ITEM_ACTIVATED);
}

// ---- What the rows report ----

void LListBox::OnItemMouseDown(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification)
{
    const auto* press = notification->GetParameterAs<LMouseButtonParam>();
    const std::int32_t index = IndexOfItem(AsControl(sender));
    if (mSelectsOnHover || !press || index == kNoItem)
        return;

    // A right click reports the item and leaves the selection as it is.
    if (press->button == MouseButton::Right && !press->isDoubleClick)
        Distribute(NID_ITEM_RIGHT_CLICK, LHolder<int>::Create(index));

    if (press->button != MouseButton::Left)
        return;

    // In a multiple selection, a press on a selected item is decided on release.
    mSelection.isClickDecided = !mSelection.isMultiple || !IsItemSelected(index);
    if (mSelection.isClickDecided)
        OnItemClicked(index, *press);
}

void LListBox::OnItemMouseUp(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification)
{
    const auto* release = notification->GetParameterAs<LMouseButtonParam>();
    if (mSelectsOnHover || !mSelection.isMultiple || !release || release->button != MouseButton::Left)
        return;

    const std::int32_t index = IndexOfItem(AsControl(sender));
    // Acts only on what the press left open, so that one click is not handled twice. The item must
    // still be selected at the release.
    if (!mSelection.isClickDecided && IsItemSelected(index))
        OnItemClicked(index, *release);
}

void LListBox::OnItemClicked(std::int32_t index, const LMouseButtonParam& click)
{
    const bool ctrl = (click.modifiers & ModifierState::kCtrl) != 0;
    const bool shift = (click.modifiers & ModifierState::kShift) != 0;
    const bool toggles = mSelection.style == SelectionStyle::Toggle || (ctrl && !shift);

    // In a multiple selection a plain click selects alone, Ctrl toggles, Shift selects from the
    // anchor, and Ctrl with Shift adds the item. The Toggle style toggles whatever the keys.
    if (!mSelection.isMultiple || (!toggles && !shift)) {
        SelectAlone(index);
    } else if (toggles && IsItemSelected(index)) {
        Deselect(index);
    } else if (toggles || ctrl) {
        // Set here as well, because SelectRange leaves the marks alone if the item is already
        // selected, which happens with Ctrl and Shift together.
        mSelection.anchor = mSelection.focus = index;
        SelectRange(index, index, false);
    } else {
        ExtendSelection(index, true);
    }

    if (click.isDoubleClick)
        Distribute(NID_ITEM_DOUBLE_CLICKED);
}

void LListBox::OnItemHoverConditionChange(const RCPtr<LNotificationDistributor>& sender,
                                          const RCPtr<LNotification>& notification)
{
    const LControl* row = AsControl(sender);
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    // Rows past the last item are disabled by UpdateItemControl, and so end here.
    if (!change || !row->IsEnabled(true))
        return;

    // While an item is being revealed, rows can move under a resting pointer; the hover they gain
    // then must not change the selection.
    if (mSelectsOnHover && !mIsRevealingItem && change->Gained(Condition::kHover))
        SelectAlone(IndexOfItem(row));
    ReportRowConditions(NID_ITEM_HOVER_CONDITION_CHANGE, *row, *change);
}

void LListBox::OnItemLeftDragConditionChange(const RCPtr<LNotificationDistributor>& sender,
                                             const RCPtr<LNotification>& notification)
{
    const LControl* row = AsControl(sender);
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    if (change && row->IsEnabled(true))
        ReportRowConditions(NID_ITEM_LEFT_DRAG_CONDITION_CHANGE, *row, *change);
}

void LListBox::ReportRowConditions(NotificationId id, const LControl& row, const LConditionsParam& change)
{
    if (const std::int32_t index = IndexOfItem(&row); index != kNoItem)
        Distribute(id,
                   LItemConditionsParam::Create(index, row.GetFirstWeightedLookIndex(), row.IsPointerInside(), change));
}

// ---- The list's own input ----

void LListBox::OnConditionsChanged(const LConditionsParam& change)
{
    LScrollView::OnConditionsChanged(change);
    if (!change.Changed(Condition::kEnabled | Condition::kHasFocus))
        return;
    // Disabled takes precedence over focused. In a skin with two looks the focused index 2 is out
    // of range, and the normal look is used.
    const std::int32_t look = !IsEnabled(true) ? kDisabledListLook : HasFocus() ? kFocusedListLook : LookIndex::kNormal;
    SetLookIndex(look < GetLookCount() ? look : LookIndex::kNormal);
}

void LListBox::OnPointerMove(const LPointWithModifiersParam& move)
{
    // Follows a drag with the left button held. Off the rows the selection is cleared, while an
    // item that cannot be selected leaves it unchanged.
    if (!mSelectsOnHover || !HasCapture() || !HasCondition(Condition::kLeftDragging))
        return;
    const std::int32_t index = ItemAtPoint(move.point);
    if (index == kNoItem)
        DeselectAll();
    else if (IsItemSelectable(index))
        SelectAlone(index);
}

void LListBox::OnLeftButtonUp(const LMouseButtonParam& release)
{
    if (!mSelectsOnHover || !GetParent())
        return;

    if (const std::int32_t index = ItemAtPoint(release.point); index != kNoItem) {
        // The keys may have moved the selection away from a pointer that has not moved since.
        if (IsItemSelectable(index))
            SelectAlone(index);
        // ActivateItem checks again whether the item is selectable, so a release on one that is
        // not leaves the list open.
        ActivateItem(index);
    } else if (const auto* owner = dynamic_cast<LDropDownControl*>(GetParent())) {
        // A release over the owner ends the click that opened the list.
        if (!owner->GetLocalRect().Contains(release.point.ToDouble() + ToParentCoordinates()))
            SetVisible(false);
    }
}

InputResult LListBox::HandleKey(LKeyParam& key)
{
    // Compares the modifiers exactly, so Ctrl with Up is not handled here.
    const auto is = [&](VirtualKey wanted, Modifiers modifiers = ModifierState::kNone) {
        return key.code == KeyCode::Press(wanted, modifiers);
    };
    const auto passToBar = [&](Axis axis) {
        if (LScrollbar* bar = GetBar(axis))
            bar->OnKey(&key);
    };

    if (is(VirtualKey::Up) || is(VirtualKey::Up, ModifierState::kShift)) {
        // Up and Down move the selection; Initialize has taken them from the vertical bar, which
        // would otherwise scroll with them.
        MoveFocusIndex(-1, key.code.HasShift());
    } else if (is(VirtualKey::Down) || is(VirtualKey::Down, ModifierState::kShift)) {
        MoveFocusIndex(1, key.code.HasShift());
    } else if (is(VirtualKey::Left) || is(VirtualKey::Right)) {
        passToBar(Axis::X);
    } else if (is(VirtualKey::PageUp) || is(VirtualKey::PageDown)) {
        passToBar(Axis::Y);
    } else if (is(VirtualKey::Home) || is(VirtualKey::End)) {
        passToBar(Axis::X);
        passToBar(Axis::Y);
    } else if (is(VirtualKey::Return)) {
        ActivateItem(mSelection.focus);
    } else {
        return InputResult::NotHandled;
    }
    return InputResult::Handled;
}

void LListBox::MoveFocusIndex(std::int32_t step, bool extend)
{
    std::int32_t target = mSelection.focus + step;
    // Passes over hidden and unselectable items in the direction of the step: from 2 with 3
    // hidden, Down leads to 4. If no item is left that way, the selection stays.
    while (IsValidIndex(target) && (IsHidden(target) || !IsItemSelectable(target)))
        target += step;
    if (!IsValidIndex(target))
        return;

    if (extend && mSelection.isMultiple)
        ExtendSelection(target, false);
    else
        SelectAlone(target);
}

} // namespace Kio
