#include "kioframework/controls/CheckedComboBox.h"

#include "kioframework/controls/Button.h"

namespace Kio {

Result LCheckedComboBox::Initialize()
{
    if (Failed(LComboBox::Initialize()) || !GetListBox())
        return E_FAIL;

    if (LButton* checkBox = GetCheckBox()) {
        checkBox->SetUsesParentToolTip(true);
        checkBox->SetIgnoresMouse(GetListBox()->HasSharedIcons());
    }
    mHandlers.AddHandler(&LCheckedComboBox::OnItemCheckChange, GetListBox(), NID_ITEM_CHECK_CHANGE);
    return S_OK;
}

Result LCheckedComboBox::OnCreateComplete()
{
    ShowIcon(GetSelectedIndex());
    return LComboBox::OnCreateComplete();
}

LButton* LCheckedComboBox::GetCheckBox() const
{
    return FindChild<LButton>(LCheckedListBoxItem::kCheckBoxName);
}

Result LCheckedComboBox::SetItemCount(std::int32_t count)
{
    const Result result = LComboBox::SetItemCount(count);
    UpdateLook();
    return result;
}

std::int32_t LCheckedComboBox::SetSelectedIndex(std::int32_t index)
{
    const LCheckedListBox* list = GetListBox();
    if (LButton* checkBox = GetCheckBox(); checkBox && list && list->IsValidIndex(index))
        checkBox->SetChecked(list->IsItemChecked(index));
    ShowIcon(index);
    return LComboBox::SetSelectedIndex(index);
}

void LCheckedComboBox::ShowIcon(std::int32_t index)
{
    if (LButton* checkBox = GetCheckBox(); checkBox && GetListBox())
        SetImageOfAllLooks(*checkBox, GetListBox()->GetItemIcon(index));
}

void LCheckedComboBox::UpdateLook()
{
    const bool isAnyChecked = GetListBox() && GetListBox()->GetCheckedCount() > 0;
    SetLookIndex(GetDropDownLook() + (isAnyChecked ? LookIndex::kOnOffset : 0));
}

void LCheckedComboBox::OnItemCheckChange(const RCPtr<LNotification>& notification)
{
    UpdateLook();
    Distribute(NID_ITEM_CHECK_CHANGE, notification->GetParameter());
}

} // namespace Kio
