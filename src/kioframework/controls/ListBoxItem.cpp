/*
 * Chooses how a list row looks from its flags, value and conditions, and packs a change of those
 * conditions into a payload. A change of flag, value or condition ends in RefreshLook, which works
 * the look out afresh and repaints the row, so no look is remembered between changes.
 */
#include "kioframework/controls/ListBoxItem.h"

namespace Kio {

RCPtr<LItemConditionsParam> LItemConditionsParam::Create(std::int32_t itemIndex, std::int32_t lookIndex,
                                                         bool isPointerInside, const LConditionsParam& change)
{
    const auto param = MakeRC<LItemConditionsParam>();
    // The assignment fills only the inherited part, so the item's own fields follow one by one.
    static_cast<LConditionsParam&>(*param) = change;
    param->itemIndex = itemIndex;
    param->lookIndex = lookIndex;
    param->isPointerInside = isPointerInside;
    return param;
}

void LListBoxItem::SetAlternate(bool alternate)
{
    if (std::exchange(mIsAlternate, alternate) != alternate)
        RefreshLook();
}

void LListBoxItem::SetSeparator(bool separator)
{
    if (std::exchange(mIsSeparator, separator) == separator)
        return;
    // The text is not kept: a row that stops being a separator stays empty until a text is written
    // again.
    if (separator)
        SetText({});
    RefreshLook();
}

std::int32_t LListBoxItem::GetLookIndex() const
{
    if (mIsSeparator)
        return kSeparatorLook;
    const std::int32_t selection = IsSelected() ? LookIndex::kOnOffset : 0;
    if (!IsEnabled(true))
        return LookIndex::kDisabled + selection;
    return GetPointerLookIndex() + (mIsAlternate ? kAlternateLookOffset : 0) + selection;
}

std::int32_t LListBoxItem::GetPointerLookIndex() const
{
    const bool isHovered = HasCondition(Condition::kHover);
    // With the capture, only a left drag shows: pressed while the pointer is over the row, hover
    // once it has left.
    if (!HasCapture())
        return isHovered ? LookIndex::kHover : LookIndex::kNormal;
    if (!HasCondition(Condition::kLeftDragging))
        return LookIndex::kNormal;
    return isHovered ? LookIndex::kPressed : LookIndex::kHover;
}

void LListBoxItem::RefreshLook()
{
    SetLookIndex(GetLookIndex());
    InvalidateWhole();
}

String LListBoxItem::GetToolTip() const
{
    return IsTextClipped() ? GetText() : LControl::GetToolTip();
}

InputResult LListBoxItem::OnDragStart(MouseButton button, const LIntPoint& point)
{
    if (mForwardsDrags && GetParent())
        return GetParent()->OnDragStart(button, point.OffsetBy(ToParentCoordinates()));
    return LControl::OnDragStart(button, point);
}

} // namespace Kio
