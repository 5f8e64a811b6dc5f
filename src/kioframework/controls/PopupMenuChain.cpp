// LPopupMenu: where it shows, its submenus, and how the chain goes away.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/PopupMenu.h"

#include <algorithm>

namespace Kio {

// ---- The chain ----

LPopupMenu* LPopupMenu::GetParentMenu() const
{
    return dynamic_cast<LPopupMenu*>(GetParent());
}

LPopupMenu& LPopupMenu::GetRootMenu()
{
    LPopupMenu* parent = GetParentMenu();
    return parent ? parent->GetRootMenu() : *this;
}

LControl* LPopupMenu::GetOwner() const
{
    // Climbs past the menus of the chain to the first parent that is none, so every level gets the
    // same answer.
    const LPopupMenu* parent = GetParentMenu();
    return parent ? parent->GetOwner() : GetParent();
}

bool LPopupMenu::IsInMenuChain(const LControl* control) const
{
    // Goes down through the open submenus and then up through the parents. The menu itself is not
    // in its own chain here, and null gives false.
    for (const LPopupMenu* below = mSubmenu.Get(); below; below = below->mSubmenu.Get()) {
        if (below == control)
            return true;
    }
    for (const LPopupMenu* above = GetParentMenu(); above; above = above->GetParentMenu()) {
        if (above == control)
            return true;
    }
    return false;
}

// ---- Showing and dismissing ----

/// The offset counts from whatever the skin measures the menu's position against.
void LPopupMenu::MoveTo(const LPoint& offset)
{
    for (const Axis axis : kAxes) {
        AxisLayout layout = GetLayout().GetAxis(axis);
        // With the relative part at zero, the absolute offset alone decides the position. The size
        // is passed back unchanged.
        layout.position.relative = 0;
        layout.position.absolute = offset.Axis(axis);
        SetAxisLayout(axis, layout.position, layout.size);
    }
}

LPopupMenu::OffsetRange LPopupMenu::MeasureOffsetsInWindow()
{
    MoveTo({});
    LRootWindow* window = GetRootWindow();
    // Room is how far the menu can move inside the window. If first.x is -100, the window 800 wide
    // and the menu 200, last.x is 500. Without a window both ends are the same.
    const LPoint room = window ? window->GetClientSize().ToDouble() - GetSize() : LPoint();
    return {GetRootOffset(), GetRootOffset() + room};
}

Result LPopupMenu::ShowAtPointer()
{
    const auto self = KeepAlive();
    const auto [first, last] = MeasureOffsetsInWindow();
    const LPoint pointer = GetPointerPosition().value_or(LIntPoint()).ToDouble();
    // The order matters when the menu is larger than the window and last lies before first: the
    // outer max wins, so the top left corner stays in view. Otherwise a pointer at 650 with last.x
    // at 500 simply gives 500.
    MoveTo({std::max(std::min(pointer.x, last.x), first.x), std::max(std::min(pointer.y, last.y), first.y)});

    SetVisible(true);
    if (!HasOrContainsFocus())
        TakeFocus(true);
    return S_OK;
}

void LPopupMenu::OnConditionsChanged(const LConditionsParam& change)
{
    const bool isRoot = !GetParentMenu();
    // Submenus are children, so focus that moves into one is still contained in the root and
    // dismisses nothing.
    if (isRoot && change.Changed(Condition::kAnyFocus) && !HasOrContainsFocus() && IsVisible(false))
        DismissIfAutomatic();

    if (change.Gained(Condition::kVisible)) {
        UpdateItemStates();
    } else if (change.Lost(Condition::kVisible)) {
        // The end of a running press must not choose from a menu that is gone.
        OnInputReset();
        if (isRoot)
            CloseSubmenu();
    }
}

Result LPopupMenu::TakeFocus(bool forward)
{
    const auto self = KeepAlive();
    if (HasOrContainsFocus() && !mIsClosingSubmenu)
        DismissIfAutomatic();
    return LCheckedListBox::TakeFocus(forward);
}

void LPopupMenu::DismissIfAutomatic()
{
    if (mAutoDismisses && !mIsDismissed)
        Dismiss();
}

Result LPopupMenu::Dismiss()
{
    const auto self = KeepAlive();
    // Set before anything is removed, because closing and removing can move the focus, and
    // DismissIfAutomatic must not start a second dismissal from that.
    mIsDismissed = true;
    if (LPopupMenu* parent = GetParentMenu())
        return parent->Dismiss();

    CloseSubmenu();
    return GetParent() ? GetParent()->RemoveChild(this) : E_FAIL;
}

// ---- Submenus ----

bool LPopupMenu::OpensSubmenu(std::int32_t index) const
{
    const LMenuItemDescriptor* item = GetMenuItem(index);
    return item && item->HasItems();
}

bool LPopupMenu::IsSubmenuOpenFor(std::int32_t index) const
{
    // Compares identity, not content: an open submenu shows the very item object of this menu.
    return mSubmenu && mSubmenu->mMenu == GetMenuItem(index);
}

Result LPopupMenu::OpenSubmenu(std::int32_t index)
{
    if (!OpensSubmenu(index))
        return E_INVALIDARG;

    const auto self = KeepAlive();
    CloseSubmenu();
    const RCPtr<LPopupMenu> submenu = CreateSubmenu();
    if (!submenu)
        return E_FAIL;

    // The order counts: PlaceSubmenu works on mSubmenu, the size to place depends on the items,
    // and becoming visible asks the updater or the target for the item states. So showing comes
    // last.
    mSubmenu = submenu;
    submenu->mTarget = mTarget;
    submenu->mItemUpdater = mItemUpdater;
    submenu->mAutoDismisses = mAutoDismisses;
    submenu->SetMenuFromParentItem(index);
    PlaceSubmenu(index);
    submenu->SetVisible(true);
    return S_OK;
}

RCPtr<LPopupMenu> LPopupMenu::CreateSubmenu()
{
    // The submenu before it still has the name.
    ClosePendingChildren();
    const LControlDescriptor& model = *GetDescriptor();
    const auto descriptor = LControlDescriptor::CloneWithLayout(model, kSubmenuName, model.layout->Clone());
    const RCPtr<LControl> control = LFrameworkApp::Get().GetControlFactory().CreateControl(descriptor, this);
    return control && control->GetParent() == this ? RCPtrDynamicCast<LPopupMenu>(control) : nullptr;
}

Result LPopupMenu::SetMenuFromParentItem(std::int32_t index)
{
    const LPopupMenu* parent = GetParentMenu();
    return parent && parent->OpensSubmenu(index) ? ShowLevel(parent->GetMenuItem(index)) : E_INVALIDARG;
}

/// Beside the item's row: at its right and from its top down, unless that would leave the window.
void LPopupMenu::PlaceSubmenu(std::int32_t index)
{
    const auto [first, last] = mSubmenu->MeasureOffsetsInWindow();
    const LRect row = GetItemRect(index);
    // At this offset the submenu's right edge touches the left edge of this menu. It is used only
    // if the right side lacks room and the left has it: with the row ending at 400, last.x at 350,
    // first.x at -300 and a width of 200, x becomes -200. If neither side fits, the right one is
    // taken.
    const double atLeft = -mSubmenu->GetWidth();
    const double y = std::min(row.y, last.y);
    mSubmenu->MoveTo({row.Right() > last.x && atLeft >= first.x ? atLeft : row.Right(), y >= first.y ? y : 0});
}

void LPopupMenu::CloseSubmenu()
{
    StopHoverTimer();
    // Emptied before the removal, so a nested call finds no submenu to close. The flag is declared
    // after self and is therefore reset while the menu still exists.
    if (const RCPtr<LPopupMenu> submenu = std::move(mSubmenu)) {
        const auto self = KeepAlive();
        const ScopedFlag closing(mIsClosingSubmenu);
        submenu->CloseSubmenu();
        RemoveChild(submenu.Get());
    }
}

// ---- Submenus follow the pointer after a delay ----

bool LPopupMenu::IsPointerOverItem(std::int32_t index) const
{
    const std::optional<LIntPoint> pointer = GetPointerPosition();
    return pointer && ItemAtPoint(*pointer) == index;
}

void LPopupMenu::OnSelectionChanged()
{
    const std::int32_t index = GetFocusIndex();
    if (!GetMenuItem(index))
        return;
    // Selecting something in a submenu makes the parent select the item that opened it.
    if (LPopupMenu* parent = GetParentMenu())
        parent->SelectOpenSubmenuItem();

    // An item with a submenu starts the delay only under the pointer, so moving the selection by
    // key opens nothing. A plain item starts it only if there is an open submenu to close.
    if (IsSubmenuOpenFor(index))
        StopHoverTimer();
    else if (OpensSubmenu(index) ? IsPointerOverItem(index) : mSubmenu != nullptr)
        StartHoverTimer();
}

/// On its way into the submenu the pointer may have crossed other rows.
void LPopupMenu::SelectOpenSubmenuItem()
{
    for (std::int32_t index = 0; index < GetItemCount(); ++index) {
        if (IsSubmenuOpenFor(index))
            SelectAlone(index);
    }
    // A delay started by the crossed rows would otherwise close the submenu that the pointer has
    // just reached.
    StopHoverTimer();
}

void LPopupMenu::StartHoverTimer()
{
    // Each call restarts the delay, but only the first one requests idle calls, which keeps the
    // requests paired with the single release in StopHoverTimer.
    if (!std::exchange(mHoverStart, LFrameworkApp::Get().GetMilliseconds()))
        RequestIdle();
}

void LPopupMenu::StopHoverTimer()
{
    if (std::exchange(mHoverStart, std::nullopt))
        ReleaseIdle();
}

void LPopupMenu::OnIdle()
{
    // With a start at 1000, nothing happens at 1250 yet; 1251 is the first moment that counts.
    if (!mHoverStart || LFrameworkApp::Get().GetMilliseconds() - *mHoverStart <= kHoverDelayMs)
        return;
    CloseSubmenu();
    // Decided by where the pointer is now, not where it was when the delay began. OpenSubmenu
    // refuses a plain item, so resting on one only closes the old submenu.
    if (IsPointerOverItem(GetFocusIndex()))
        OpenSubmenu(GetFocusIndex());
}

} // namespace Kio
