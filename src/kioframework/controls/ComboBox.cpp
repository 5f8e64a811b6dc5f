#include "kioframework/controls/ComboBox.h"

#include "kioframework/application/RootWindow.h"
#include "kioframework/controls/TextBox.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

constexpr const wchar_t* kListName = L"listBox";
constexpr const wchar_t* kTextBoxName = L"textBox";
constexpr const wchar_t* kInitialIndexParam = L"INITIAL_SELECTED_INDEX";

/// What the list leaves free at the top and bottom of the window.
constexpr double kWindowMargin = 5;

/// `cap` is the list's maximum height, or 0.
bool ShouldOpenDownward(double need, double cap, double above, double below)
{
    if (cap > 0 && (below >= cap || above >= cap))
        return below >= cap;
    return below >= need || below >= above;
}

PositionSpec GetListPosition(bool downward)
{
    PositionSpec position;
    position.reference = PositionReference::Parent;
    position.relative = downward ? 1 : 0;
    position.anchor = downward ? 0 : 1;
    return position;
}

} // namespace

// ---- Creation ----

Result LComboBox::ApplyAttributes()
{
    const Result result = LDropDownControl::ApplyAttributes();
    mInitialIndex = GetCreateParam(kInitialIndexParam).value_or(String()).ToInt();
    return result;
}

Result LComboBox::Initialize()
{
    if (Failed(LDropDownControl::Initialize()))
        return E_FAIL;
    mList = FindChild<LListBox>(kListName);
    if (!mList)
        return E_FAIL;

    SubscribeToParts();
    mList->SetSelectOnHover(true);
    mList->SetVisible(false);
    mList->HoldBackRows(true);
    LoadItems();
    return S_OK;
}

void LComboBox::SubscribeToParts()
{
    mHandlers.AddHandler(&LComboBox::OnListVisibilityChange, mList, NID_VISIBLITY_CONDITION_CHANGE);
    mHandlers.AddHandler(&LComboBox::OnListItemActivated, mList, NID_ITEM_ACTIVATED);

    if (auto* textBox = FindChild<LTextBox>(kTextBoxName)) {
        mHandlers.AddHandler(&LComboBox::ForwardNotification, textBox, NID_TEXTBOX_VALIDATING);
        mHandlers.AddHandler(&LComboBox::OnTextValidated, textBox, NID_TEXTBOX_VALIDATED);
        mHandlers.AddHandler(&LComboBox::ForwardNotification, textBox, NID_TEXTBOX_TEXT_CHANGE);
        mHandlers.AddHandler(&LComboBox::OnTextBoxFocusChange, textBox, NID_HAS_FOCUS_CONDITION_CHANGE);
    }
}

void LComboBox::LoadItems()
{
    if (Failed(mList->LoadItemsFromStringTable(GetStringTable().Get())) || Failed(mList->SelectAlone(mInitialIndex)))
        return;
    mSelectedIndex = mInitialIndex;
    ShowItemText(mSelectedIndex);
}

Result LComboBox::OnCreateComplete()
{
    if (!mList)
        return E_FAIL;
    mList->SetVisible(false);
    mList->ApplyDefaultMinimumSize(std::round(GetWidth()));
    if (mList->GetLayout().y.maximum.absolute > 0)
        mList->SnapHeightToRows();
    return S_OK;
}

// ---- Selection ----

Result LComboBox::SetItemCount(std::int32_t count)
{
    if (!mList)
        return E_FAIL;
    const Result result = mList->SetItemCount(count);
    if (mSelectedIndex >= mList->GetItemCount())
        SetSelectedIndex(kNoItem);
    if (IsDropDownShown())
        ShowDropDown(true);
    return result;
}

std::int32_t LComboBox::SetSelectedIndex(std::int32_t index)
{
    if (!mList || !mList->IsValidIndex(index)) {
        if (mList)
            mList->DeselectAll();
        return mSelectedIndex = kNoItem;
    }

    const auto self = KeepAlive();
    mList->SelectAlone(index);
    const bool changed = std::exchange(mSelectedIndex, index) != index;
    ShowItemText(index);
    if (changed)
        Distribute(NID_SELECTION_CHANGE);
    return mSelectedIndex;
}

void LComboBox::ShowItemText(std::int32_t index)
{
    const String text = mList->GetItemText(index);
    ApplyText(text, true);
    if (auto* textBox = FindChild<LTextBox>(kTextBoxName))
        textBox->SetText(text);
}

Result LComboBox::SetText(const String& text)
{
    if (!ApplyText(text, true))
        return S_FALSE;
    SetSelectedIndex(mList ? mList->FindItemByText(text, false) : kNoItem);
    return S_OK;
}

String LComboBox::GetToolTip() const
{
    return IsTextClipped() ? GetText() : LDropDownControl::GetToolTip();
}

// ---- The list ----

bool LComboBox::IsDropDownShown() const
{
    return mList && mList->IsVisible(false);
}

Result LComboBox::ShowDropDown(bool show)
{
    if (!mList)
        return E_FAIL;

    const auto self = KeepAlive();
    if (show && GetParent()) {
        Distribute(NID_DROPDOWN_OPENING);
        PlaceList();
    }
    if (show) {
        // For the room that the list drops down into.
        mList->HoldBackRows(false);
        if (GetParent())
            SelectShownTextInList();
    }

    mList->SetVisible(show);
    if (show) {
        // The press that opens the list goes on as a drag inside it.
        if (mList->SelectsOnHover() && HasCondition(Condition::kLeftArmed))
            mList->OnDragStart(MouseButton::Left, mPressPointInList.Round());
        mList->TakeFocus(true);
    }
    return S_OK;
}

void LComboBox::PlaceList()
{
    LRootWindow* window = GetRootWindow();
    if (!window)
        return;

    const double top = GetAbsolutePosition().y;
    const double above = top - kWindowMargin;
    const double below = window->GetClientSize().y - (top + GetHeight()) - kWindowMargin;
    const double rowHeight = mList->GetRowHeight();
    const double need = mList->GetItemCount() * rowHeight;
    const double cap = mList->GetDescriptor()->layout->y.maximum.absolute;

    AxisLayout layout = mList->GetLayout().y;
    const bool downward = ShouldOpenDownward(need, layout.maximum.absolute != 0 ? cap : 0, above, below);
    const double room = std::max(downward ? below : above, rowHeight);
    layout.maximum.absolute = cap > 0 ? std::min(room, cap) : need > room ? room : 0;
    layout.size.absolute = std::min(need, room);

    mList->SetAxisSizeLimits(Axis::Y, layout.minimum, layout.maximum);
    mList->SetAxisLayout(Axis::Y, GetListPosition(downward), layout.size);
    mList->SnapHeightToRows();
}

void LComboBox::SelectShownTextInList()
{
    if (mList->SelectItemByText(GetText(), kNoItem, true) == kNoItem)
        mList->SelectAlone(0);
}

void LComboBox::UpdateLook()
{
    SetLookIndex(GetDropDownLook());
}

// ---- Input ----

void LComboBox::OnConditionsChanged(const LConditionsParam& change)
{
    if (mList && change.Gained(Condition::kLeftArmed))
        mPressPointInList = change.point - mList->GetPosition();
    LDropDownControl::OnConditionsChanged(change);
    UpdateLook();
}

InputResult LComboBox::HandleKey(LKeyParam& key)
{
    if (IsDropDownShown())
        return HandleHotKey(key);
    if (key.code != KeyCode::Press(VirtualKey::Down) && key.code != KeyCode::Press(VirtualKey::Return))
        return InputResult::NotHandled;
    ShowDropDown(true);
    return InputResult::Handled;
}

InputResult LComboBox::HandleHotKey(LKeyParam& key)
{
    if (!mList || key.code != KeyCode::Press(VirtualKey::Escape))
        return LControl::HandleHotKey(key);
    mList->SetVisible(false);
    return InputResult::Handled;
}

// ---- What the parts report ----

bool LComboBox::OnListVisibilityChange()
{
    UpdateLook();
    return false;
}

void LComboBox::OnListItemActivated()
{
    SetSelectedIndex(mList->GetFocusIndex());
}

bool LComboBox::ForwardNotification(const RCPtr<LNotification>& notification)
{
    Distribute(notification->GetId(), notification->GetParameter());
    return false;
}

bool LComboBox::OnTextValidated(const RCPtr<LNotification>& notification)
{
    if (const auto* validation = notification->GetParameterAs<LTextValidationParams>())
        SetSelectedIndex(mList->SelectItemByText(validation->text, kNoItem, false));
    return ForwardNotification(notification);
}

bool LComboBox::OnTextBoxFocusChange(const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    if (change && change->Gained(Condition::kHasFocus))
        mList->SetVisible(false);
    return false;
}

} // namespace Kio
