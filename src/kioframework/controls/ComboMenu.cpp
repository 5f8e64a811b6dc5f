#include "kioframework/controls/ComboMenu.h"

#include "kioframework/controls/PopupMenu.h"

#include <algorithm>

namespace Kio {

LPopupMenu* LComboMenu::GetPopupMenu() const
{
    return FindChild<LPopupMenu>(kPopupName);
}

Result LComboMenu::Initialize()
{
    LPopupMenu* popup = GetPopupMenu();
    if (Failed(LDropDownControl::Initialize()) || !popup)
        return E_FAIL;

    // The popup hides itself on a choice, so its visibility tells all that the look depends on.
    mHandlers.AddHandler(&LComboMenu::UpdateLook, popup, NID_VISIBLITY_CONDITION_CHANGE);
    popup->SetAutoDismiss(false);
    return S_OK;
}

Result LComboMenu::OnCreateComplete()
{
    UpdateLook();
    return S_OK;
}

bool LComboMenu::IsDropDownShown() const
{
    const LPopupMenu* popup = GetPopupMenu();
    return popup && popup->IsVisible(false);
}

Result LComboMenu::ShowDropDown(bool show)
{
    const RCPtr<LPopupMenu> popup = GetPopupMenu();
    if (!popup)
        return E_FAIL;

    const auto self = KeepAlive();
    if (show)
        PlacePopup(*popup);
    popup->SetVisible(show);
    if (show)
        popup->TakeFocus(true);
    UpdateLook();

    // The press that opens the menu may go on to an item and be released there.
    if (show && HasCondition(Condition::kLeftArmed | Condition::kLeftDragging))
        popup->OnDragStart(MouseButton::Left, popup->MapPointBetween(*this, GetPressPoint() - GetPosition()).Round());
    return S_OK;
}

/// Where the skin puts it, or as far left of that as it takes to stay in the window.
void LComboMenu::PlacePopup(LPopupMenu& popup)
{
    AxisLayout layout = popup.GetLayout().x;
    const double skinOffset = popup.GetDescriptor()->layout->x.position.absolute;
    const LControl& root = *GetRootControl();
    const double left = root.MapPointBetween(popup, {}).x - layout.position.absolute + skinOffset;
    const double last = root.GetWidth() - popup.GetWidth();
    layout.position.absolute = skinOffset + (left > last ? std::max(last, 0.0) - left : 0);
    popup.SetAxisLayout(Axis::X, layout.position, layout.size);
}

void LComboMenu::OnConditionsChanged(const LConditionsParam& change)
{
    UpdateLook();
    if (change.Gained(Condition::kPointerInside) && IsEnabled(true)) {
        if (const RCPtr<LComboMenu> open = FindOpenSibling()) {
            open->ShowDropDown(false);
            ShowDropDown(true);
        }
    }
    LDropDownControl::OnConditionsChanged(change);
}

void LComboMenu::UpdateLook()
{
    if (!IsEnabled(true))
        SetLookIndex(ComboMenuLook::kDisabled);
    else if (IsDropDownShown())
        SetLookIndex(ComboMenuLook::kOpen);
    else
        SetLookIndex(IsPointerInside() ? ComboMenuLook::kHover : ComboMenuLook::kNormal);
}

RCPtr<LComboMenu> LComboMenu::FindOpenSibling() const
{
    if (!GetParent())
        return nullptr;
    for (const RCPtr<LControl>& sibling : GetParent()->GetChildren()) {
        if (auto* menu = dynamic_cast<LComboMenu*>(sibling.Get()); menu && menu != this && menu->IsDropDownShown())
            return menu;
    }
    return nullptr;
}

} // namespace Kio
