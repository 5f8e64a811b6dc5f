#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// From a slider or a knob, with an LHolder<bool>: true when the user takes hold of it, false when they let go.
inline constexpr NotificationId NID_VALUE_CHANGE_CAPTURE{L"NID_VALUE_CHANGE_CAPTURE"};

// From a slider or a knob, with the LKeyParam: these enclose a series of arrow keys. A series that ends because the
// focus leaves has no payload.
inline constexpr NotificationId NID_VALUE_CHANGE_KEY_DOWN{L"NID_VALUE_CHANGE_KEY_DOWN"};
inline constexpr NotificationId NID_VALUE_CHANGE_KEY_UP{L"NID_VALUE_CHANGE_KEY_UP"};

/// The input that sliders and knobs have in common, as a member of the control: the arrow keys and the wheel step by
/// one unit of its range, and a value that is set while the user holds it waits until they let go.
class ValueInput {
public:
    /// The range that such a control starts with is that of a MIDI data byte.
    static constexpr double kDefaultMaximum = 127;

    explicit ValueInput(LControl& control) : mControl(control) {}

    InputResult HandleKey(LKeyParam& key);
    InputResult HandleWheel(const LMouseWheelParam& wheel);
    void OnFocusLost();

    void BeginHold();

    /// Keeps the value for `EndHold`, in place of any before it. One outside 0..1 is dropped then.
    void Defer(double normalized) { mDeferredValue = normalized; }

    /// The control's `SetValue` must have stopped deferring by now.
    void EndHold();

private:
    void Step(bool up);

    LControl& mControl;
    std::optional<double> mDeferredValue;
    bool mIsInKeySeries = false;
};

} // namespace Kio
