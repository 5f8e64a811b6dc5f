#pragma once

#include "kioframework/controlbase/Control.h"
#include "kioframework/controls/RepeatTimer.h"

namespace Kio {

/// Sent to a button, without a sender, to have it click itself. No payload.
inline constexpr NotificationId NID_SIMULATE_CLICK{L"NID_SIMULATE_CLICK"};

/// From a button with auto-repeat: at the press, again and again while it is held, and once for a simulated click.
/// No payload.
inline constexpr NotificationId NID_BUTTON_AUTOREPEAT{L"NID_BUTTON_AUTOREPEAT"};

/// The look, among the first seven of LookIndex, that an unchecked button shows in the state that `control` is in.
std::int32_t GetButtonLook(const LControl& control, bool keepsPressedOutside = false);

/// A push, toggle or radio button, and the arrows and thumbs of other controls. It is *checked* when its value is
/// at least one half, and chooses among 14 looks as LookIndex describes.
///
/// The create parameters "AUTO_VALUE_SET" and "IS_RADIO" stand for the setters of those names.
class LButton : public LControl {
public:
    using LControl::LControl;

    /// Whether a click toggles the button; a radio button it only ever checks.
    virtual Result SetAutoValueSet(bool autoValueSet);
    bool IsAutoValueSet() const { return mIsAutoValueSet; }

    /// Checking a radio button unchecks all other radio buttons of its parent.
    virtual Result SetIsRadio(bool isRadio);
    bool IsRadio() const { return mIsRadio; }

    /// Returns the state as it then stands.
    virtual bool SetChecked(bool checked);
    bool IsChecked() const;

    /// Also ends a repeat that is under way.
    void SetAutoRepeat(bool autoRepeat);
    bool IsRepeating() const { return mRepeat.has_value(); }

    /// Lets the pointer through to whatever lies beneath.
    void SetIgnoresMouse(bool ignores) { mIgnoresMouse = ignores; }
    bool IgnoresMouse() const { return mIgnoresMouse; }

    /// Keeps the pressed look when the pointer leaves the held button, as befits a thumb.
    void SetKeepsPressedOutside(bool keeps) { mKeepsPressedOutside = keeps; }

    /// Takes the focus, looks pressed for a moment and then clicks. A click that is still pending happens at once.
    void SimulateClick();

    /// Shows the look for the present state, unless a simulated click is pending.
    virtual Result UpdateLook();

    void SetEnabled(bool enabled) override;
    bool ContainsPoint(const LIntPoint& point) const override;
    Result Close() override;

protected:
    Result Initialize() override;
    void OnValueChanged() override;
    void OnConditionsChanged(const LConditionsParam& change) override;
    void OnLeftDoubleClick(const LMouseButtonParam& click) override;
    InputResult HandleKey(LKeyParam& key) override;
    void OnIdle() override;

private:
    std::int32_t GetCheckedLookOffset() const { return IsChecked() ? LookIndex::kOnOffset : 0; }
    void UncheckOtherRadioButtons();
    void UpdateRepeat(const LConditionsParam& change);
    void CompleteSimulatedClick();
    void UpdateIdleRequest();
    void OnSimulateClick();

    LNotificationHandler<LButton> mHandlers{*this};
    bool mIsAutoValueSet = false;
    bool mIsRadio = false;
    bool mAutoRepeat = false;
    bool mIgnoresMouse = false;
    bool mKeepsPressedOutside = false;
    bool mHoldsIdleRequest = false;
    std::optional<RepeatTimer> mRepeat;         ///< While the button is held and repeats.
    std::optional<double> mSimulatedPressStart; ///< While a simulated click is pending.
};

} // namespace Kio
