// LControl: moves, presses, clicks and the wheel.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

/// How many pixels the pointer must move along an axis before a press becomes a drag.
constexpr double kDragThreshold = 1;

constexpr std::array kButtons{MouseButton::Left, MouseButton::Middle, MouseButton::Right};

bool IsRealButton(MouseButton button)
{
    return std::ranges::count(kButtons, button) > 0;
}

} // namespace

InputResult LControl::OnMouseEnter()
{
    SetInputFlags(Condition::kPointerInside, true);
    UpdateConditions();
    return InputResult::Handled;
}

InputResult LControl::OnMouseLeave()
{
    SetInputFlags(Condition::kPointerInside, false);
    UpdateConditions();
    return InputResult::Handled;
}

InputResult LControl::OnMouseDown(const RCPtr<LMouseButtonParam>& press)
{
    if (!press || !IsRealButton(press->button))
        return InputResult::Invalid;
    const bool hadCapture = HasCapture();
    if (!hadCapture && !IsInteractive())
        return InputResult::NotHandled;

    const auto self = KeepAlive();
    if (!hadCapture)
        FocusOnPress();
    if (press->button == MouseButton::Left) {
        mInput.lastLeftPress = press;
        OnLeftButtonDown(*press);
    } else if (press->button == MouseButton::Middle) {
        OnMiddleButtonDown(*press);
    } else {
        OnRightButtonDown(*press);
    }
    Distribute(NID_MOUSE_DOWN, press);
    if (!hadCapture)
        OnDragStart(press->button, press->point);
    return InputResult::Handled;
}

Result LControl::FocusOnPress()
{
    if (!IsNotFocusable(true))
        return TakeFocus(true);
    return mParent ? mParent->OnChildMouseDown(*this) : S_FALSE;
}

Result LControl::OnChildMouseDown(LControl& /*child*/)
{
    return FocusOnPress();
}

InputResult LControl::OnDragStart(MouseButton button, const LIntPoint& point)
{
    LRootWindow* window = GetRootWindow();
    if (!window || !IsInteractive() || HasCapture())
        return InputResult::NotHandled;
    if (button != MouseButton::None) {
        if (!IsRealButton(button) || (window->GetMouseButtons() & ButtonBit(button)) == 0)
            return InputResult::NotHandled;
        mInput.pressPoint = point.ToDouble() + GetPosition();
    }

    const auto self = KeepAlive();
    for (const Axis axis : kAxes) {
        if (GetAutoScroll(axis).isGliding)
            EndAutoScroll(axis);
    }
    mInput.previousMoveTime = LFrameworkApp::Get().GetMilliseconds();
    mDrag.movement = {};
    mDrag.velocity = {};
    SetInputFlags(Condition::kCapture, true);
    window->SetCaptureControl(this);

    // A handler may set a drag mode, or hand the drag to another control, which disarms this one.
    SetInputFlags(Condition::Armed(button), HasCapture());
    UpdateConditions();
    if (mDrag.mode == DragMode::None)
        SwitchArmedToDragging();
    return InputResult::Handled;
}

void LControl::SwitchArmedToDragging()
{
    const auto armed =
        std::ranges::find_if(kButtons, [this](MouseButton button) { return HasInputFlag(Condition::Armed(button)); });
    if (armed == kButtons.end())
        return;
    SetInputFlags(Condition::kAnyArmed, false);
    SetInputFlags(Condition::Dragging(*armed), true);
    UpdateConditions();
}

InputResult LControl::OnMouseMove(const RCPtr<LPointWithModifiersParam>& move)
{
    if (!move)
        return InputResult::Invalid;

    const auto self = KeepAlive();
    mInput.lastMoveTime = LFrameworkApp::Get().GetMilliseconds();
    if (HasInputFlag(Condition::kAnyArmed))
        StartDragPastThreshold(*move);
    OnPointerMove(*move);
    Distribute(NID_MOUSE_MOVE, move);
    if (HasInputFlag(Condition::kLeftDragging) && mDrag.mode != DragMode::None)
        ComputeDragMove(move->point);
    mInput.previousMoveTime = mInput.lastMoveTime;
    return InputResult::Handled;
}

void LControl::StartDragPastThreshold(const LPointWithModifiersParam& move)
{
    const LIntPoint start = (mInput.pressPoint - GetPosition()).Round();
    const LPoint distance = move.point.ToDouble() - start.ToDouble();
    if (std::max(std::abs(distance.x), std::abs(distance.y)) < kDragThreshold)
        return;

    // Handlers get to see where the drag began.
    OnMouseMove(LPointWithModifiersParam::Create(start, move.modifiers, move.pointerIndex));
    SwitchArmedToDragging();
}

bool LControl::IsClickingWith(MouseButton button) const
{
    const bool isHeldInPlace = HasInputFlag(Condition::Dragging(button)) && mDrag.mode == DragMode::None;
    return IsPointerInside() && (HasInputFlag(Condition::Armed(button)) || isHeldInPlace);
}

InputResult LControl::OnMouseUp(const RCPtr<LMouseButtonParam>& release)
{
    if (!release || !IsRealButton(release->button))
        return InputResult::Invalid;
    if (!HasCapture() && !IsInteractive())
        return InputResult::NotHandled;

    const auto self = KeepAlive();
    if (release->button == MouseButton::Left) {
        OnLeftButtonUp(*release);
        if (HasInputFlag(Condition::kLeftDragging) && mDrag.mode == DragMode::Scroll)
            StartGlide();
    } else if (release->button == MouseButton::Middle) {
        OnMiddleButtonUp(*release);
    } else {
        OnRightButtonUp(*release);
    }

    const bool isClick = IsClickingWith(release->button);
    Distribute(NID_MOUSE_UP, release);
    if (HasCapture() && release->buttonsDown == 0)
        OnInputReset();
    if (isClick && IsEnabled(true))
        OnClick(release);
    return InputResult::Handled;
}

InputResult LControl::OnInputReset()
{
    if (!HasCapture())
        return InputResult::NotHandled;

    const auto self = KeepAlive();
    SetInputFlags(Condition::kCapture | Condition::kAnyArmed | Condition::kAnyDragging, false);
    if (LRootWindow* window = GetRootWindow())
        window->ClearCaptureControl();
    UpdateConditions();
    mInput.lastLeftPress.Reset();
    return InputResult::Handled;
}

InputResult LControl::OnClick(const RCPtr<LMouseButtonParam>& click)
{
    switch (click ? click->button : MouseButton::None) {
    case MouseButton::Left:
        return OnLeftClick(click);
    case MouseButton::Middle:
        return OnMiddleClick(click);
    case MouseButton::Right:
        return OnRightClick(click);
    default:
        return InputResult::Invalid;
    }
}

InputResult LControl::SendClick(const RCPtr<LMouseButtonParam>& click, void (LControl::*hook)(const LMouseButtonParam&),
                                NotificationId id)
{
    if (!click)
        return InputResult::Invalid;
    const auto self = KeepAlive();
    (this->*hook)(*click);
    Distribute(id, click);
    return InputResult::Handled;
}

InputResult LControl::OnLeftClick(const RCPtr<LMouseButtonParam>& click)
{
    return SendClick(click, &LControl::OnLeftDoubleClick, NID_LEFT_CLICK);
}

InputResult LControl::OnMiddleClick(const RCPtr<LMouseButtonParam>& click)
{
    return SendClick(click, &LControl::OnMiddleDoubleClick, NID_MIDDLE_CLICK);
}

InputResult LControl::OnRightClick(const RCPtr<LMouseButtonParam>& click)
{
    const auto self = KeepAlive();
    const InputResult result = SendClick(click, &LControl::OnRightDoubleClick, NID_RIGHT_CLICK);
    if (const RCPtr<IMenuDescriptor> menu = GetContextMenu(); menu && result == InputResult::Handled)
        ShowContextMenu(menu);
    return result;
}

InputResult LControl::OnMouseWheel(const RCPtr<LMouseWheelParam>& wheel)
{
    return RouteWheel(wheel);
}

InputResult LControl::OnMouseHWheel(const RCPtr<LMouseWheelParam>& wheel)
{
    return RouteWheel(wheel);
}

InputResult LControl::RouteWheel(const RCPtr<LMouseWheelParam>& wheel)
{
    if (!wheel)
        return InputResult::Invalid;

    ControlList tried;
    RCPtr<LControl> candidate = this;
    while (candidate) {
        const InputResult result =
            wheel->IsVertical() ? candidate->HandleMouseWheel(*wheel) : candidate->HandleMouseHWheel(*wheel);
        if (result != InputResult::NotHandled)
            return result;
        tried.push_back(candidate);
        candidate = candidate->IsUnclipped(true) ? FindControlBeneath(tried, wheel->point) : candidate->mParent;
    }
    return InputResult::NotHandled;
}

Result LControl::SetInputMode(std::int32_t mode)
{
    if (mode < 0)
        return E_INVALIDARG;
    mInput.mode = mode;
    return S_OK;
}

} // namespace Kio
