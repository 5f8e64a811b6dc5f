#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"

namespace Kio {

using Platform::ButtonAction;

ControlHit LRootWindow::HitTest(const LIntPoint& point, bool updateHover)
{
    ControlHit hit;
    if (mMainControl) {
        std::int32_t bestZ = LControl::kLowestZOrder;
        hit = mMainControl->HitTest(point.OffsetBy(-mMainControl->GetPosition()), true, bestZ);
    }
    if (updateHover)
        SetHoverControl(hit.control);
    return hit;
}

// Hover and tooltip

void LRootWindow::SetHoverControl(RCPtr<LControl> control)
{
    if (mCaptureControl && control != mCaptureControl)
        control.Reset();
    if (control == mHoverControl)
        return;

    UpdateToolTipControl(control != mCaptureControl ? control.Get() : nullptr);

    // Leaving may hide controls and so come back here; the old control must not be told twice.
    const RCPtr<LControl> old = std::move(mHoverControl);
    if (old && (old->GetParent() || old->GetRootWindow()))
        old->OnMouseLeave();
    if (mHoverControl || !control)
        return;

    mHoverControl = control;
    control->OnMouseEnter();
}

LControl& LRootWindow::GetToolTipSource(LControl& control)
{
    if (control.GetToolTip().IsEmpty() && control.UsesParentToolTip() && control.GetParent())
        return GetToolTipSource(*control.GetParent());
    return control;
}

void LRootWindow::UpdateToolTipControl(LControl* hovered)
{
    RCPtr<LControl> source = hovered ? &GetToolTipSource(*hovered) : nullptr;
    if (source && source->GetToolTip().IsEmpty())
        source.Reset();
    if (source == mToolTipControl)
        return;

    HideToolTip();
    mToolTipControl = source;
    if (source)
        source->SetToolTip(true);
}

void LRootWindow::HideToolTip()
{
    if (const RCPtr<LControl> control = mToolTipControl)
        control->SetToolTip(false);
}

// Capture

Result LRootWindow::SetCaptureControl(RCPtr<LControl> control)
{
    if (!control)
        return E_INVALIDARG;

    CancelCapture();
    mCaptureControl = std::move(control);
    return S_OK;
}

void LRootWindow::ClearCaptureControl()
{
    mCaptureControl.Reset();
}

void LRootWindow::CancelCapture()
{
    if (const RCPtr<LControl> control = mCaptureControl)
        control->OnInputReset();
}

ControlHit LRootWindow::MapIntoCaptureControl(const LIntPoint& point) const
{
    if (!mCaptureControl)
        return {};
    return {mCaptureControl, point.OffsetBy(-mCaptureControl->GetAbsolutePosition())};
}

ControlHit LRootWindow::FindMouseTarget(const LIntPoint& point)
{
    return mCaptureControl ? MapIntoCaptureControl(point) : HitTest(point, true);
}

// Events

MouseButtons LRootWindow::GetPressedButtons(std::uint32_t pointerIndex) const
{
    return pointerIndex < kMaxPointers ? mPressedButtons[pointerIndex] : 0;
}

void LRootWindow::DispatchMouseButton(ButtonAction action, MouseButton button, Modifiers modifiers,
                                      const LIntPoint& point, std::uint32_t pointerIndex)
{
    if (!IsActive())
        return;
    if (point != GetMousePosition())
        DispatchMouseMove(point, modifiers, pointerIndex);
    HideToolTip();

    const MouseButtons bit = ButtonBit(button);
    const bool isRelease = action == ButtonAction::Release;
    if (pointerIndex < kMaxPointers && action != ButtonAction::DoubleClick)
        mPressedButtons[pointerIndex] = (mPressedButtons[pointerIndex] & ~bit) | (isRelease ? 0 : bit);

    const ControlHit target = isRelease ? MapIntoCaptureControl(point) : FindMouseTarget(point);
    if (!target.control || button == MouseButton::None)
        return;

    // The release of a double click is marked as well.
    const bool isDoubleClick = isRelease ? (mDoubleClickedButtons & bit) != 0 : action == ButtonAction::DoubleClick;
    mDoubleClickedButtons = (mDoubleClickedButtons & ~bit) | (action == ButtonAction::DoubleClick ? bit : 0);

    const auto event =
        LMouseButtonParam::Create(button, target.point, modifiers, isDoubleClick, GetMouseButtons(), pointerIndex);
    if (isRelease)
        target.control->OnMouseUp(event);
    else
        target.control->OnMouseDown(event);
}

void LRootWindow::DispatchMouseMove(const LIntPoint& point, Modifiers modifiers, std::uint32_t pointerIndex)
{
    if (!IsActive())
        return;

    const ControlHit hit = HitTest(point, true);
    const ControlHit target = mCaptureControl ? MapIntoCaptureControl(point) : hit;
    if (target.control)
        target.control->OnMouseMove(LPointWithModifiersParam::Create(target.point, modifiers, pointerIndex));
}

void LRootWindow::DispatchMouseWheel(const LIntPoint& point, Modifiers modifiers, WheelDirection direction)
{
    if (!IsActive())
        return;
    HideToolTip();

    const RCPtr<LControl> target = FindMouseTarget(point).control;
    if (!target)
        return;

    const auto wheel = LMouseWheelParam::Create(point, modifiers, direction);
    const auto offerTo = [&](const RCPtr<LControl>& control) {
        return wheel->IsVertical() ? control->OnMouseWheel(wheel) : control->OnMouseHWheel(wheel);
    };
    if (offerTo(target) == InputResult::NotHandled && mFocusControl)
        offerTo(mFocusControl);
}

} // namespace Kio
