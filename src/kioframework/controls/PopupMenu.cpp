// LPopupMenu: its creation, its items and the rows that show them.

#include "kioframework/controls/PopupMenu.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/renderer/MeasurementRenderer.h"

#include <algorithm>

namespace Kio {

// ---- Creation ----

Result LPopupMenu::Initialize()
{
    // First, or the menu would take the focus from its parent while it is being made.
    SetVisible(false);
    if (Failed(LCheckedListBox::Initialize()))
        return E_FAIL;

    ApplyDefaultMinimumSize(GetWidth());
    SetFocusBoundary(true);
    SetSelectOnHover(true);
    SetCheckBoxesIgnorePointer(true);

    const RCPtr<LStringTable> table = GetStringTable();
    // Still a success: mMenu stays null until SetMenu is called, and RebuildItems accepts that.
    if (!table)
        return S_FALSE;
    LStringTable::Entries entries;
    table->GetEntries(entries);
    return ShowLevel(LMenuDescriptor::Create(entries));
}

Result LPopupMenu::OnCreateComplete()
{
    // A submenu is a child of its menu but is placed beside it, so clipping to the parent would
    // cut it off.
    SetClipToParent(false);
    SetVisible(false);
    return S_OK;
}

Result LPopupMenu::ApplySkin(const ConstRCPtr<LControlDescriptor>& descriptor)
{
    // An open submenu was made from the descriptor that is being replaced, so it can't stay.
    CloseSubmenu();
    const Result result = LCheckedListBox::ApplySkin(descriptor);
    if (Succeeded(result) && IsCreated()) {
        ApplyDefaultMinimumSize(descriptor->layout->x.size.absolute);
        DeselectAll();
        // Row heights and text widths depend on the skin's font and template, so they are measured
        // again.
        RebuildItems();
    }
    return result;
}

void LPopupMenu::RegisterNotificationHandlers()
{
    RefreshHotKeyTexts();
    LCheckedListBox::RegisterNotificationHandlers();
}

// ---- Items ----

Result LPopupMenu::SetMenu(const RCPtr<IMenuDescriptor>& menu)
{
    const RCPtr<LMenuDescriptor> descriptor = RCPtrDynamicCast<LMenuDescriptor>(menu);
    // The clone keeps the caller's descriptor unchanged when item states and hot key texts are
    // written later.
    return descriptor ? ShowLevel(descriptor->Clone()) : E_INVALIDARG;
}

Result LPopupMenu::ShowLevel(RCPtr<LMenuDescriptor> level)
{
    // Takes the level itself and makes no copy. SetMenu passes in a clone, but a submenu passes
    // the very item of its parent's menu, and IsSubmenuOpenFor relies on that identity. The old
    // submenu goes first, as it shows an item of the level that is about to be replaced.
    CloseSubmenu();
    DeselectAll();
    mMenu = std::move(level);
    AssignHotKeyTexts(*mMenu);
    return RebuildItems();
}

/// Null for an index beyond the items, and for a record that has not been filled yet.
LMenuItemDescriptor* LPopupMenu::GetMenuItem(std::int32_t index) const
{
    return dynamic_cast<LMenuItemDescriptor*>(GetItemRecordOrEmpty(index).data.Get());
}

Result LPopupMenu::RebuildItems()
{
    if (!mMenu)
        return S_OK;

    UpdateInBulk([this] {
        SetItemCount(mMenu->GetItemCount());
        for (std::int32_t index = 0; const RCPtr<LMenuItemDescriptor>& item : mMenu->GetItems()) {
            SetItem(index, item, GetItemValue(index), item->HasItems(), item->isSeparator);
            SetItemChecked(index++, item->state.isChecked);
        }
        // One row serves as the sample for all: it gives the template width and the separator
        // height that MeasureItemWidth and GetContentHeight use later.
        if (LMenuListBoxItem* row = GetLastRow())
            MeasureRow(*row);
    });
    if (!GetLastRow())
        return S_FALSE;

    // The menu is as wide as its widest item plus the bars. With items of 90 and 130 and bars of
    // 12, FitWidth gets 142.
    std::int32_t widest = 0;
    for (std::int32_t index = 0; index < GetItemCount(); ++index)
        widest = std::max(widest, MeasureItemWidth(index));
    SetWidestItemWidth(widest);
    FitWidth(GetBarsSize().x + widest);
    return S_OK;
}

Result LPopupMenu::ApplyItemState(std::int32_t index, const LMenuItemState& state)
{
    LMenuItemDescriptor* item = GetMenuItem(index);
    if (!item)
        return E_INVALIDARG;
    if (item->state == state)
        return S_FALSE;

    // A separator takes over neither flag. An item with a submenu can be disabled but not checked,
    // so the check mark below is set from item->state and not from what the caller asked for.
    if (!item->isSeparator)
        item->state.isEnabled = state.isEnabled;
    if (!item->isSeparator && !item->HasItems())
        item->state.isChecked = state.isChecked;
    // The exchange stores the new label and yields the old one. Only a changed label needs the
    // rebuild, because it can change the width of the menu.
    if (std::exchange(item->state.label, state.label) != state.label)
        RebuildItems();
    SetItemChecked(index, item->state.isChecked);
    UpdateItemControl(index);
    return S_OK;
}

void LPopupMenu::UpdateItemStates()
{
    DeselectAll();
    // A target that is no LControl can't be asked, and the items then keep the states they have.
    const RCPtr<LControl> judge =
        mItemUpdater ? mItemUpdater->GetControl() : RCPtrDynamicCast<LControl>(GetNotificationTarget());
    // This reference also keeps the item in use alive if the query replaces mMenu.
    const RCPtr<LMenuDescriptor> menu = mMenu;
    if (!judge || !menu)
        return;

    // Whoever is asked may give this control another menu.
    for (std::int32_t index = menu->GetItemCount() - 1; index >= 0 && menu == mMenu; --index) {
        const LMenuItemDescriptor& item = *menu->GetItem(index);
        // The items of a submenu are asked for when that submenu becomes visible itself.
        if (item.HasItems() || item.isSeparator)
            continue;
        // The query writes to a copy, so that ApplyItemState can still compare it with the present
        // state and skip items that stay the same.
        LMenuItemState state = item.state;
        judge->QueryCommandState(*menu, index, item.command, state);
        if (menu == mMenu)
            ApplyItemState(index, state);
    }
}

bool LPopupMenu::IsItemSelectable(std::int32_t index) const
{
    const LMenuItemDescriptor* item = GetMenuItem(index);
    return item && item->state.isEnabled && !item->isSeparator;
}

// ---- The target and its hot keys ----

Result LPopupMenu::SetNotificationTarget(const RCPtr<LNotificationReceiver>& target)
{
    if (!target)
        return E_INVALIDARG;
    if (mTarget)
        return E_FAIL;
    mTarget = target;
    RefreshHotKeyTexts();
    return S_OK;
}

RCPtr<LNotificationReceiver> LPopupMenu::GetNotificationTarget() const
{
    // GetOwner climbs to the parent of the root menu, so without a target of its own a submenu
    // sends its commands to the same place as the root.
    return mTarget ? mTarget : GetOwner();
}

void LPopupMenu::RefreshHotKeyTexts()
{
    if (mMenu && AssignHotKeyTexts(*mMenu))
        RebuildItems();
}

/// True when an item has got a text.
bool LPopupMenu::AssignHotKeyTexts(const LMenuDescriptor& level) const
{
    // Covers the whole tree below the level, so a submenu finds its texts ready when it opens.
    // Only empty texts are filled: one that came with the menu stays, and a second run with the
    // same keys returns false, which spares RefreshHotKeyTexts a rebuild.
    bool assigned = false;
    for (const RCPtr<LMenuItemDescriptor>& item : level.GetItems()) {
        if (item->HasItems()) {
            assigned |= AssignHotKeyTexts(*item);
        } else if (const KeyCode key = FindHotKey(item->command); key.IsValid() && item->hotKeyText.IsEmpty()) {
            item->hotKeyText = key.ToDisplayString();
            assigned = true;
        }
    }
    return assigned;
}

/// The nearest key that sends the command to where this menu sends it.
KeyCode LPopupMenu::FindHotKey(NotificationId command) const
{
    // The owner counts only while no target is set, since commands then go to the target and the
    // owner's local keys would not apply.
    const LControl* owner = mTarget ? nullptr : GetOwner();
    if (owner && owner->HasLocalHotKey(command))
        return owner->GetLocalHotKey(command);

    const LRootWindow* window = GetRootWindow();
    if (!owner && !(mTarget && window))
        return {};
    // The window's hot keys reach a separate target only if it is the window's own receiver. For
    // another target, or when the window has no key for the command, the application's map
    // decides.
    if (window && (owner || mTarget == window->GetNotificationReceiver())) {
        if (const KeyCode key = window->GetHotKeyManager().GetHotKeyMap().Lookup(command); key.IsValid())
            return key;
    }
    return LFrameworkApp::Get().GetHotKeyManager().GetHotKeyMap().Lookup(command);
}

// ---- Rows ----

LMenuListBoxItem* LPopupMenu::GetLastRow() const
{
    return dynamic_cast<LMenuListBoxItem*>(GetItemControl(GetRowCount() - 1));
}

void LPopupMenu::ConnectRow(LListBoxItem& row)
{
    LCheckedListBox::ConnectRow(row);
    mHandlers.AddHandler(&LPopupMenu::OnMenuRowHoverChange, &row, NID_HOVER_CONDITION_CHANGE);
}

LCheckedListBoxItem* LPopupMenu::UpdateItemControl(std::int32_t index)
{
    LCheckedListBoxItem* bound = LCheckedListBox::UpdateItemControl(index);
    if (auto* row = dynamic_cast<LMenuListBoxItem*>(bound)) {
        // A row without an item loses its hot key text and check mark and is disabled, so nothing
        // of the item it showed before remains.
        const RCPtr<LMenuItemDescriptor> item = GetMenuItem(index);
        row->SetHotKeyText(item ? item->hotKeyText : String());
        row->SetEnabled(item && item->state.isEnabled);
        row->RefreshLook();
        row->RecalcRect(); // The look of a separator has no text to make it high.
        row->ShowCheck(item && item->state.isChecked);
    }
    return bound;
}

/// Leaves the row to be bound again.
void LPopupMenu::MeasureRow(LMenuListBoxItem& row)
{
    // The template width is taken in the normal look. The row then turns into a separator just
    // long enough to read its height, and is turned back.
    SetTemplateWidth(row.GetWidthWithoutTexts());
    row.SetSeparator(true);
    row.RecalcRect();
    mSeparatorHeight = RoundToInt(row.GetHeight());
    row.SetSeparator(false);
}

std::int32_t LPopupMenu::MeasureItemWidth(std::int32_t index) const
{
    const LMenuItemDescriptor* item = GetMenuItem(index);
    const LMenuListBoxItem* row = GetLastRow();
    if (!item || !row || !row->GetFontDescriptor())
        return 0;

    // Label and hot key are added before rounding: 60.4 and 30.3 give 91, while rounding each one
    // first would give 90 and leave the row too narrow.
    const auto measure = [&](const String& text) {
        return LMeasurementRenderer::GetCurrent().MeasureString(text, *row->GetFontDescriptor()).width;
    };
    return GetTemplateWidth() + RoundToInt(measure(item->state.label) + measure(item->hotKeyText));
}

std::int32_t LPopupMenu::GetContentHeight() const
{
    // Separators have a height of their own, so the item count times the row height would be too
    // much. Three items of 20 and a separator of 7 make 67.
    double height = 0;
    for (std::int32_t index = 0; index < GetItemCount(); ++index)
        height += GetItemRecord(index).isSeparator ? mSeparatorHeight : GetRowHeight();
    return RoundToInt(height);
}

} // namespace Kio
