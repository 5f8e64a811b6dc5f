// LControl: its conditions, and announcing their changes.

#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"

#include <algorithm>

namespace Kio {

namespace {

using namespace Condition;

struct ConditionNotification {
    Conditions conditions;
    NotificationId id;
};

constexpr ConditionNotification kConditionNotifications[] = {
    {~Conditions{}, NID_CONDITION_CHANGE},
    {kHasFocus, NID_HAS_FOCUS_CONDITION_CHANGE},
    {kContainsFocus, NID_CONTAINS_FOCUS_CONDITION_CHANGE},
    {kHover, NID_HOVER_CONDITION_CHANGE},
    {kCapture, NID_CAPTURE_CONDITION_CHANGE},
    {kLeftArmed | kLeftDragging, NID_LEFT_DRAG_CONDITION_CHANGE},
    {kMiddleArmed | kMiddleDragging, NID_MIDDLE_DRAG_CONDITION_CHANGE},
    {kRightArmed | kRightDragging, NID_RIGHT_DRAG_CONDITION_CHANGE},
    {kEnabled, NID_ENABLED_CONDITION_CHANGE},
    {kVisible, NID_VISIBLITY_CONDITION_CHANGE},
};

} // namespace

Conditions LControl::GetConditions() const
{
    return mInput.flags | (IsPointerInside() ? kHover : 0) | (IsEnabled(true) ? kEnabled : 0) |
           (IsVisible(true) ? kVisible : 0);
}

void LControl::SetInputFlags(Conditions flags, bool on)
{
    mInput.flags = on ? mInput.flags | flags : mInput.flags & ~flags;
}

bool LControl::IsVisible(bool inherited) const
{
    return mLayout.visible && mRect.width > 0 && mRect.height > 0 &&
           (!inherited || !mParent || mParent->IsVisible(true));
}

bool LControl::IsEnabled(bool inherited) const
{
    return mLayout.enabled && (!inherited || !mParent || mParent->IsEnabled(true));
}

bool LControl::SetVisible(bool visible)
{
    if (visible == mLayout.visible)
        return IsVisible(true);

    const auto self = KeepAlive();
    if (visible) {
        mLayout.visible = true;
        InvalidateWithFloating();
        TakeFocusFromParent();
    } else {
        InvalidateWithFloating();
        mLayout.visible = false;
        HandFocusToParent();
    }
    UpdateConditions();
    return IsVisible(true);
}

void LControl::SetEnabled(bool enabled)
{
    if (enabled == mLayout.enabled)
        return;

    const auto self = KeepAlive();
    mLayout.enabled = enabled;
    if (enabled)
        TakeFocusFromParent();
    else
        HandFocusToParent();
    UpdateConditions();
    InvalidateWhole();
}

void LControl::SetForcedHover(bool forced)
{
    if (forced == HasInputFlag(kHover))
        return;
    SetInputFlags(kHover, forced);
    UpdateConditions();
}

void LControl::UpdateConditions()
{
    const Conditions conditions = GetConditions();
    if (conditions == mInput.announced)
        return;

    const auto self = KeepAlive();
    const RCPtr<LConditionsParam> change = DescribeChangeSince(std::exchange(mInput.announced, conditions));
    UpdateCursor(*change);

    // Any of these calls may set the drag mode, or change the conditions again.
    if (mDrag.mode != DragMode::None && change->Lost(kLeftDragging))
        EndDragMove();
    OnConditionsChanged(*DescribeChangeSince(change->previous));
    SendConditionNotifications(*change);
    if (mDrag.mode != DragMode::None && change->Gained(kLeftDragging) && HasInputFlag(kLeftDragging))
        BeginDragMove();

    const bool vanishedUnderPointer = change->Lost(kVisible) && IsPointerInside() && !HasCapture();
    const bool releasedElsewhere = change->Lost(kCapture) && !IsPointerInside();
    if (vanishedUnderPointer || releasedElsewhere)
        UpdateHover();

    if (change->Changed(kEnabled | kVisible)) {
        const ControlList children = mChildren.Snapshot();
        std::for_each(children.rbegin(), children.rend(), std::mem_fn(&LControl::UpdateConditions));
    }
}

// Each payload ends in the newest conditions, so that nobody hears last of a state that a handler has since undone.
void LControl::SendConditionNotifications(const LConditionsParam& change)
{
    for (const auto& [conditions, id] : kConditionNotifications) {
        if (change.Changed(conditions))
            Distribute(id, DescribeChangeSince(change.previous));
    }
}

RCPtr<LConditionsParam> LControl::DescribeChangeSince(Conditions previous) const
{
    return LConditionsParam::Create(previous, mInput.announced, mInput.pressPoint);
}

void LControl::SetCursor(Platform::Cursor cursor)
{
    const Platform::Cursor former = std::exchange(mInput.cursor, cursor);
    LRootWindow* window = GetRootWindow();
    if (cursor == former || !window || !IsPointerInside())
        return;
    const Platform::Cursor replaced = window->SetCursor(cursor);
    if (former == Platform::Cursor::None)
        mInput.replacedCursor = replaced;
}

// The control's cursor shows while the pointer is inside, and stays for as long as the capture does.
void LControl::UpdateCursor(const LConditionsParam& change)
{
    LRootWindow* window = GetRootWindow();
    if (mInput.cursor == Platform::Cursor::None || !window)
        return;
    if (change.Gained(kPointerInside) && !change.Has(kCapture))
        mInput.replacedCursor = window->SetCursor(mInput.cursor);
    else if (change.Lost(kPointerInside | kCapture) && !change.Has(kPointerInside | kCapture))
        window->SetCursor(mInput.replacedCursor);
}

void LControl::UpdateHover()
{
    if (LRootWindow* window = GetRootWindow())
        window->HitTest(window->GetMousePosition(), true);
}

} // namespace Kio
