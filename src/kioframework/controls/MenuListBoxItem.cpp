/*
 * Keeps the hot key label and the check box of a popup menu row in step with the state of the row,
 * and measures the room around its texts. The label is looked up by name at each use, so no
 * pointer to it has to be renewed.
 */
#include "kioframework/controls/MenuListBoxItem.h"

#include "kioframework/controlbase/Look.h"
#include "kioframework/controls/Button.h"
#include "kioframework/controls/Label.h"

#include <cmath>

namespace Kio {

namespace {

constexpr const wchar_t* kHotKeyLabelName = L"hotKeyLabel";

/// The gaps before the label and between the label and the hot key, together.
constexpr double kTextGaps = 20;

} // namespace

LLabel* LMenuListBoxItem::GetHotKeyLabel() const
{
    return FindChild<LLabel>(kHotKeyLabelName);
}

void LMenuListBoxItem::SetHotKeyText(const String& text)
{
    if (LLabel* label = GetHotKeyLabel())
        label->SetText(text);
}

Result LMenuListBoxItem::SetHotKeyLabelLook(const ConstRCPtr<LVisualPart>& textPart)
{
    LLabel* label = GetHotKeyLabel();
    return label ? label->SetLookTextPart(textPart, LookIndex::kCurrent) : S_FALSE;
}

void LMenuListBoxItem::ShowCheck(bool checked)
{
    // Only the checked look has a hover variant here; unchecked gives the normal look in either
    // case.
    const std::int32_t checkedLook = LookIndex::kOnOffset + (IsPointerInside() ? LookIndex::kHover : 0);
    SetCheckBoxLook(checked ? checkedLook : LookIndex::kNormal);
}

std::int32_t LMenuListBoxItem::GetWidthWithoutTexts() const
{
    const LButton* checkBox = GetCheckBox();
    const LLabel* label = GetHotKeyLabel();
    const double left = checkBox ? checkBox->GetRect().Right() : 0;
    const double right = label ? GetWidth() - label->GetRect().Right() : 0;
    // With the check box ending at 18.7 and 5.9 left of the row beyond the label, this is 18 + 20
    // + 5 = 43.
    return RoundToInt(std::trunc(left) + kTextGaps + std::trunc(right));
}

Result LMenuListBoxItem::SetLookIndex(std::int32_t index)
{
    // The base class goes first, so that GetLook below gives the look that now applies.
    const Result result = LCheckedListBoxItem::SetLookIndex(index);
    if (const LLook* look = GetLook())
        SetHotKeyLabelLook(look->GetTextForegroundPart());
    return result;
}

} // namespace Kio
