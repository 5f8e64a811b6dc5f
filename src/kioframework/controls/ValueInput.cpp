/*
 * Turns arrow keys and wheel turns into steps of the control's value, and holds back values set
 * during a drag. Repeated presses form one series, which is announced once at its start and ends
 * with a release or the loss of focus. BeginHold and EndHold enclose a drag, of which the last
 * deferred value is applied.
 */
#include "kioframework/controls/ValueInput.h"

#include "kioframework/utilities/storage/Holder.h"

#include <utility>

namespace Kio {

InputResult ValueInput::HandleKey(LKeyParam& key)
{
    const VirtualKey arrow = key.code.GetVirtualKey();
    const bool up = arrow == VirtualKey::Up || arrow == VirtualKey::Right;
    const bool down = arrow == VirtualKey::Down || arrow == VirtualKey::Left;
    // A press must match the bare key exactly, but a release counts in any form, so a series can
    // still end if the code has changed since the press.
    if (!(up || down) || !(key.code.IsRelease() || key.code == KeyCode::Press(arrow)))
        return InputResult::NotHandled;

    // A listener may release the control, and this object is a member of it.
    const RCPtr<LControl> keepAlive = &mControl;
    const bool wasInSeries = std::exchange(mIsInKeySeries, key.code.IsPress());
    if (key.code.IsRelease()) {
        mControl.Distribute(NID_VALUE_CHANGE_KEY_UP, &key);
    } else {
        if (!wasInSeries)
            mControl.Distribute(NID_VALUE_CHANGE_KEY_DOWN, &key);
        Step(up);
    }
    return InputResult::Handled;
}

InputResult ValueInput::HandleWheel(const LMouseWheelParam& wheel)
{
    if (!mControl.IsEnabled(true))
        return InputResult::NotHandled;
    Step(wheel.IsIncrease());
    return InputResult::Handled;
}

void ValueInput::Step(bool up)
{
    // The step is taken in the units of the range: with 0 to 127, a value of 64/127 becomes
    // 65/127.
    mControl.SetValue(mControl.ValueToNormalized(mControl.NormalizedToValue(mControl.GetValue()) + (up ? 1 : -1)));
}

void ValueInput::OnFocusLost()
{
    if (std::exchange(mIsInKeySeries, false))
        mControl.Distribute(NID_VALUE_CHANGE_KEY_UP);
}

void ValueInput::BeginHold()
{
    mDeferredValue.reset();
    mControl.Distribute(NID_VALUE_CHANGE_CAPTURE, LHolder<bool>::Create(true));
}

void ValueInput::EndHold()
{
    const RCPtr<LControl> keepAlive = &mControl;
    // An empty optional fails the first comparison, so nothing is set when no value was deferred.
    // One of 1.2 is dropped.
    if (const std::optional<double> value = std::exchange(mDeferredValue, {}); value >= 0.0 && value <= 1.0)
        mControl.SetValue(*value);
    // Sent after the value is set, so that listeners find the final one.
    mControl.Distribute(NID_VALUE_CHANGE_CAPTURE, LHolder<bool>::Create(false));
}

} // namespace Kio
