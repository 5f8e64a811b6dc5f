#include "kioframework/controls/CheckedListBox.h"

#include "kioframework/controlbase/Look.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controls/Button.h"

#include <typeinfo>

namespace Kio {

namespace {

constexpr std::int32_t kIconsLook = 3;

} // namespace

RCPtr<LIndexedDataWithValueParam> LIndexedDataWithValueParam::Create(RCPtr<LRefCountedObject> data, std::int32_t index,
                                                                     double value)
{
    const auto param = MakeRC<LIndexedDataWithValueParam>();
    param->data = std::move(data);
    param->index = index;
    param->value = value;
    return param;
}

Result LCheckedListBox::Initialize()
{
    // First, because the base makes the rows.
    if (typeid(*this) == typeid(LCheckedListBox))
        LoadIconsFromSkin();
    return LListBox::Initialize();
}

void LCheckedListBox::LoadIconsFromSkin()
{
    const LLook* look = GetLookCount() > kIconsLook ? GetLook(kIconsLook) : nullptr;
    if (!look)
        return;
    for (const auto& docked : look->GetDescriptor().nonClientParts) {
        if (const ConstRCPtr<LBitmap>& bitmap = docked->part->GetVisualPart()->GetBitmap())
            mIcons.push_back(bitmap);
    }
    SetCheckBoxesIgnorePointer(true);
}

// ---- Items ----

LCheckedListBox::IconItemRecord& LCheckedListBox::GetCheckedItemRecord(std::int32_t index)
{
    return static_cast<IconItemRecord&>(GetItemRecord(index));
}

const LCheckedListBox::IconItemRecord& LCheckedListBox::GetCheckedItemRecord(std::int32_t index) const
{
    return static_cast<const IconItemRecord&>(GetItemRecord(index));
}

bool LCheckedListBox::IsItemChecked(std::int32_t index) const
{
    return IsValidIndex(index) && GetCheckedItemRecord(index).isChecked;
}

std::int32_t LCheckedListBox::GetCheckedCount() const
{
    std::int32_t count = 0;
    for (std::int32_t index = 0; index < GetItemCount(); ++index)
        count += IsItemChecked(index) ? 1 : 0;
    return count;
}

void LCheckedListBox::SetItemChecked(std::int32_t index, bool checked)
{
    if (!IsValidIndex(index) || std::exchange(GetCheckedItemRecord(index).isChecked, checked) == checked)
        return;
    UpdateItemControl(index);
    OnItemCheckChanged(index);
}

ConstRCPtr<LBitmap> LCheckedListBox::GetItemIcon(std::int32_t index) const
{
    if (!IsValidIndex(index))
        return nullptr;
    return mIcons.empty() ? GetCheckedItemRecord(index).icon : mIcons[static_cast<std::size_t>(index) % mIcons.size()];
}

// ---- Rows ----

LCheckedListBoxItem* LCheckedListBox::GetItemControl(std::int32_t row) const
{
    return dynamic_cast<LCheckedListBoxItem*>(LListBox::GetItemControl(row));
}

void LCheckedListBox::ConnectRow(LListBoxItem& row)
{
    LListBox::ConnectRow(row);
    if (auto* checkBox = row.FindChild<LButton>(LCheckedListBoxItem::kCheckBoxName)) {
        mHandlers.AddHandler(&LCheckedListBox::OnCheckBoxLeftClick, checkBox, NID_LEFT_CLICK);
        mHandlers.AddHandler(&LCheckedListBox::OnCheckBoxValueChange, checkBox, NID_VALUE_CHANGE);
    }
    ConfigureCheckBox(row);
}

LCheckedListBoxItem* LCheckedListBox::UpdateItemControl(std::int32_t index)
{
    auto* row = dynamic_cast<LCheckedListBoxItem*>(LListBox::UpdateItemControl(index));
    if (!row)
        return nullptr;

    const ScopedFlag binding(mIsBinding);
    row->SetChecked(IsItemChecked(index));
    row->SetCheckBoxImage(GetItemIcon(index));
    row->SetCheckBoxVisible(IsValidIndex(index));
    return row;
}

// ---- Check boxes ----

void LCheckedListBox::SetCheckBoxToggles(bool toggles)
{
    mCheckBoxesToggle = toggles;
    ConfigureCheckBoxes();
}

void LCheckedListBox::SetCheckBoxesIgnorePointer(bool ignore)
{
    mCheckBoxesIgnorePointer = ignore;
    ConfigureCheckBoxes();
}

void LCheckedListBox::ConfigureCheckBoxes() const
{
    for (const auto& row : GetRows())
        ConfigureCheckBox(*row);
}

void LCheckedListBox::ConfigureCheckBox(const LListBoxItem& row) const
{
    if (auto* checkBox = row.FindChild<LButton>(LCheckedListBoxItem::kCheckBoxName)) {
        checkBox->SetIgnoresMouse(mCheckBoxesIgnorePointer);
        checkBox->SetAutoValueSet(mCheckBoxesToggle);
    }
}

void LCheckedListBox::OnCheckBoxLeftClick(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>&)
{
    if (!mCheckBoxesToggle)
        OnCheckBoxUsed(dynamic_cast<LButton&>(*sender), NID_ITEM_CHECKBOX_CLICKED);
}

void LCheckedListBox::OnCheckBoxValueChange(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>&)
{
    if (mCheckBoxesToggle && !mIsBinding)
        OnCheckBoxUsed(dynamic_cast<LButton&>(*sender), NID_ITEM_CHECK_CHANGE);
}

void LCheckedListBox::OnCheckBoxUsed(const LButton& checkBox, NotificationId id)
{
    const std::int32_t index = IndexOfItem(checkBox.GetParent());
    if (index == kNoItem)
        return;

    const auto report = LIndexedDataWithValueParam::Create(nullptr, index, checkBox.GetValue());
    SetItemChecked(index, checkBox.IsChecked());
    SelectRange(index, index, !HasMultipleSelection());
    Distribute(id, report);
}

} // namespace Kio
