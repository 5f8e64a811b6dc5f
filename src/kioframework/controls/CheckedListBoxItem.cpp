#include "kioframework/controls/CheckedListBoxItem.h"

#include "kioframework/controls/Button.h"
#include "kioframework/utilities/graphics/Bitmap.h"

namespace Kio {

void SetImageOfAllLooks(LControl& control, const ConstRCPtr<LBitmap>& bitmap)
{
    for (std::int32_t look = control.GetLookCount() - 1; look >= 0; --look)
        control.SetLookImage(bitmap, ResizeType::Stretch, look, true);
}

LButton* LCheckedListBoxItem::GetCheckBox() const
{
    return FindChild<LButton>(kCheckBoxName);
}

Result LCheckedListBoxItem::Initialize()
{
    const Result result = LListBoxItem::Initialize();
    if (LButton* checkBox = GetCheckBox()) {
        mHandlers.AddHandler(&LCheckedListBoxItem::OnCheckBoxHoverChange, checkBox, NID_HOVER_CONDITION_CHANGE);
        checkBox->SetNotFocusable(true);
        checkBox->SetUsesParentToolTip(true);
    }
    return result;
}

/// The row keeps its hover look while the pointer is on its check box.
bool LCheckedListBoxItem::OnCheckBoxHoverChange(const RCPtr<LNotification>& notification)
{
    const auto* change = notification->GetParameterAs<LConditionsParam>();
    SetForcedHover(change && change->Gained(Condition::kPointerInside));
    return false;
}

bool LCheckedListBoxItem::SelectLook(std::int32_t look)
{
    return Succeeded(SetLookWeight(look, 1, true));
}

void LCheckedListBoxItem::SetChecked(bool checked)
{
    if (LButton* checkBox = GetCheckBox())
        checkBox->SetChecked(checked);
}

void LCheckedListBoxItem::SetCheckBoxVisible(bool visible)
{
    if (LButton* checkBox = GetCheckBox())
        checkBox->SetVisible(visible);
}

void LCheckedListBoxItem::SetCheckBoxImage(const ConstRCPtr<LBitmap>& bitmap)
{
    if (LButton* checkBox = GetCheckBox())
        SetImageOfAllLooks(*checkBox, bitmap);
}

Result LCheckedListBoxItem::SetCheckBoxLook(std::int32_t look)
{
    LButton* checkBox = GetCheckBox();
    return checkBox && IsCreated() ? checkBox->SetLookIndex(look) : S_FALSE;
}

} // namespace Kio
