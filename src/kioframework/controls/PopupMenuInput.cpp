// LPopupMenu: pointer and keys, and choosing an item.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controls/ComboMenu.h"
#include "kioframework/controls/MainMenu.h"
#include "kioframework/controls/PopupMenu.h"

namespace Kio {

namespace {

/// The control itself if it is a T, else its nearest ancestor that is.
template <class T>
T* FindEnclosing(LControl* control)
{
    while (control && !dynamic_cast<T*>(control))
        control = control->GetParent();
    return dynamic_cast<T*>(control);
}

} // namespace

RCPtr<LMenuActivationParam> LMenuActivationParam::Create(RCPtr<LMenuDescriptor> menu, std::int32_t index)
{
    const auto param = MakeRC<LMenuActivationParam>();
    param->menu = std::move(menu);
    param->index = index;
    return param;
}

// ---- Pointer ----

/// Leaves the notification to the list as well, which selects the row.
bool LPopupMenu::OnMenuRowHoverChange(const RCPtr<LNotificationDistributor>& sender,
                                      const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    const auto* row = dynamic_cast<const LMenuListBoxItem*>(sender.Get());
    if (!change || !row)
        return false;

    if (change->Lost(Condition::kHover)) {
        LFrameworkApp::Get().ResetStatusText(false);
    } else if (change->Gained(Condition::kHover)) {
        const std::int32_t index = IndexOfItem(row);
        if (const LMenuItemDescriptor* item = GetMenuItem(index); item && !item->statusText.IsEmpty())
            LFrameworkApp::Get().SetStatusText(item->statusText, false);

        // Coming back to the selected row changes no selection, but counts for the submenus all the same.
        if (IsItemSelected(index))
            OnSelectionChanged();
    }
    return false;
}

void LPopupMenu::OnPointerMove(const LPointWithModifiersParam& move)
{
    LCheckedListBox::OnPointerMove(move);

    LRootWindow* window = GetRootWindow();
    if (!window || !HasCondition(Condition::kLeftDragging) || GetLocalRect().Contains(move.point.ToDouble()))
        return;
    const RCPtr<LControl> hit = window->HitTest(move.point.OffsetBy(GetAbsolutePosition()), false).control;
    if (const RCPtr<LControl> receiver = FindDragReceiver(hit.Get()))
        receiver->OnDragStart(MouseButton::Left, {});
}

/// A press may be dragged from menu to menu along the chain, and on to a menu title.
LControl* LPopupMenu::FindDragReceiver(LControl* hit) const
{
    if (dynamic_cast<LComboMenu*>(hit))
        return hit;
    LPopupMenu* menu = FindEnclosing<LPopupMenu>(hit);
    return IsInMenuChain(menu) ? menu : nullptr;
}

// ---- Keys ----

InputResult LPopupMenu::HandleKey(LKeyParam& key)
{
    if (key.code == KeyCode::Press(VirtualKey::Left)) {
        if (LPopupMenu* parent = GetParentMenu())
            parent->CloseSubmenu();
    } else if (key.code == KeyCode::Press(VirtualKey::Right)) {
        EnterSubmenu();
    } else if (key.code == KeyCode::Press(VirtualKey::Escape)) {
        DismissIfAutomatic();
    } else {
        return LCheckedListBox::HandleKey(key);
    }
    return InputResult::Handled;
}

void LPopupMenu::EnterSubmenu()
{
    if (Succeeded(OpenSubmenu(GetFocusIndex())) && mSubmenu)
        mSubmenu->SelectAlone(0);
}

// ---- Choosing ----

bool LPopupMenu::OnItemActivated()
{
    const std::int32_t index = GetFocusIndex();
    if (OpensSubmenu(index)) {
        if (!IsSubmenuOpenFor(index))
            EnterSubmenu();
        return false;
    }
    if (!GetMenuItem(index))
        return false;
    ActivateMenuItem(index);
    return true;
}

void LPopupMenu::ActivateMenuItem(std::int32_t index)
{
    // Taken first, as hiding the chain takes it apart.
    const RCPtr<LNotificationReceiver> target = GetNotificationTarget();
    const NotificationId command = GetMenuItem(index)->command;
    const RCPtr<LMenuActivationParam> choice = LMenuActivationParam::Create(mMenu, index);
    const RCPtr<LPopupMenu> root = &GetRootMenu();

    GiveFocusBack();
    root->SetVisible(false);
    if (target) {
        Distribute(NID_ITEM_ACTIVATED);
        SendNotificationTo(target, command, choice);
    }
    root->DismissIfAutomatic();
}

/// A command of a menu bar is meant for the control that had the focus before it.
void LPopupMenu::GiveFocusBack()
{
    const LMainMenu* bar = FindEnclosing<LMainMenu>(this);
    if (const RCPtr<LControl> previous = bar ? bar->GetPreviousFocus() : nullptr; previous && previous->GetRootWindow())
        previous->TakeFocus(true);
}

} // namespace Kio
