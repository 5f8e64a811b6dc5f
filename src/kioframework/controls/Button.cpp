/*
 * Implements a button whose value is its checked state and whose look follows pointer, focus and
 * that value. UpdateLook is the common path for look changes, except during a simulated press,
 * when the pressed look is held. Auto-repeat and simulated clicks both advance in OnIdle and share
 * one idle request, so each change to mRepeat or mSimulatedPressStart is followed by
 * UpdateIdleRequest.
 */
#include "kioframework/controls/Button.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/objectbase/Exception.h"

#include <algorithm>

namespace Kio {

namespace {

constexpr const wchar_t* kAutoValueSetParam = L"AUTO_VALUE_SET";
constexpr const wchar_t* kIsRadioParam = L"IS_RADIO";

constexpr double kCheckedThreshold = 0.5;

// In seconds.
constexpr double kRepeatDelay = 0.3;
constexpr double kRepeatInterval = 0.1;
constexpr double kSimulatedPressTime = 0.15;

std::int32_t GetPointerLook(const LControl& control, bool keepsPressedOutside)
{
    if (!control.HasCapture())
        return control.IsPointerInside() ? LookIndex::kHover : LookIndex::kNormal;
    // With the capture but no left drag, the button looks normal even under the pointer.
    if (!control.HasCondition(Condition::kLeftDragging))
        return LookIndex::kNormal;
    return control.IsPointerInside() || keepsPressedOutside ? LookIndex::kPressed : LookIndex::kHover;
}

} // namespace

std::int32_t GetButtonLook(const LControl& control, bool keepsPressedOutside)
{
    if (!control.IsEnabled(true))
        return LookIndex::kDisabled;
    // Focus shifts the pointer look by a fixed offset, while a disabled button has one look
    // regardless of focus.
    return GetPointerLook(control, keepsPressedOutside) + (control.HasFocus() ? LookIndex::kFocusedOffset : 0);
}

Result LButton::Initialize()
{
    if (const Result result = LControl::Initialize(); Failed(result))
        return result;

    ThrowIfFailed(mHandlers.RegisterHandler(&LButton::OnSimulateClick, NID_SIMULATE_CLICK));
    // A creation flag that is not given leaves the member's current value in place.
    mIsAutoValueSet = GetCreateFlag(kAutoValueSetParam).value_or(mIsAutoValueSet);
    mIsRadio = GetCreateFlag(kIsRadioParam).value_or(mIsRadio);
    return UpdateLook();
}

// Closing ends all idle requests, so a click that is pending would never happen and freeze the look.
Result LButton::Close()
{
    mSimulatedPressStart.reset();
    UpdateIdleRequest();
    UpdateLook();
    return LControl::Close();
}

// ---- Value ----

Result LButton::SetAutoValueSet(bool autoValueSet)
{
    mIsAutoValueSet = autoValueSet;
    return S_OK;
}

Result LButton::SetIsRadio(bool isRadio)
{
    mIsRadio = isRadio;
    return S_OK;
}

bool LButton::SetChecked(bool checked)
{
    return SetValue(checked ? 1 : 0) >= kCheckedThreshold;
}

bool LButton::IsChecked() const
{
    return GetValue() >= kCheckedThreshold;
}

void LButton::OnValueChanged()
{
    // Only a checked radio button clears the others. Those are set to 0 and so fail this test
    // themselves, which keeps the clearing from going round in circles.
    if (mIsRadio && IsChecked() && GetParent())
        UncheckOtherRadioButtons();
    UpdateLook();
}

void LButton::UncheckOtherRadioButtons()
{
    // The snapshot holds its own references, so value handlers may change the parent's children
    // during the loop.
    const ControlList siblings = GetParent()->GetChildren().Snapshot();
    std::for_each(siblings.rbegin(), siblings.rend(), [this](const RCPtr<LControl>& sibling) {
        if (auto* button = dynamic_cast<LButton*>(sibling.Get()); button && button != this && button->mIsRadio)
            button->SetValue(0);
    });
}

void LButton::OnLeftDoubleClick(const LMouseButtonParam& /*click*/)
{
    // A radio button is only ever switched on here, whereas an ordinary button toggles.
    if (mIsAutoValueSet)
        SetValue(mIsRadio || !IsChecked() ? 1 : 0);
}

// ---- Look ----

Result LButton::UpdateLook()
{
    if (mSimulatedPressStart)
        return S_OK;

    SetLookIndex(GetButtonLook(*this, mKeepsPressedOutside) + GetCheckedLookOffset());
    return S_OK;
}

void LButton::SetEnabled(bool enabled)
{
    // Handlers run by the base call may release the last outside reference, and UpdateLook still
    // needs the object.
    const auto self = KeepAlive();
    LControl::SetEnabled(enabled);
    UpdateLook();
}

void LButton::OnConditionsChanged(const LConditionsParam& change)
{
    if (mAutoRepeat)
        UpdateRepeat(change);
    UpdateLook();
}

bool LButton::ContainsPoint(const LIntPoint& point) const
{
    return !mIgnoresMouse && LControl::ContainsPoint(point);
}

// ---- Repeats and simulated clicks ----

void LButton::SetAutoRepeat(bool autoRepeat)
{
    mAutoRepeat = autoRepeat;
    // A repeat in progress ends even when the setting stays true; the next press starts a new one.
    mRepeat.reset();
    UpdateIdleRequest();
}

void LButton::UpdateRepeat(const LConditionsParam& change)
{
    if (!mRepeat) {
        if (change.Gained(Condition::kLeftArmed) && IsEnabled(true)) {
            mRepeat.emplace(kRepeatDelay, kRepeatInterval);
            UpdateIdleRequest();
            // The first notification goes out at once. The following ones come from OnIdle, paced
            // by the delay of 0.3 and the interval of 0.1 seconds.
            Distribute(NID_BUTTON_AUTOREPEAT);
        }
    } else if (change.Lost(Condition::kCapture)) {
        mRepeat.reset();
        UpdateIdleRequest();
    } else if (change.Gained(Condition::kHover)) {
        // OnIdle does not poll while the pointer is outside, so the timer is resumed when the
        // pointer returns with the capture still held.
        mRepeat->Resume();
    }
}

InputResult LButton::HandleKey(LKeyParam& key)
{
    if (key.code != KeyCode::Press(VirtualKey::Return))
        return InputResult::NotHandled;
    SimulateClick();
    return InputResult::Handled;
}

void LButton::OnSimulateClick()
{
    if (IsEnabled(true))
        SimulateClick();
}

void LButton::SimulateClick()
{
    const auto self = KeepAlive();
    // A second press within 0.15 seconds completes the pending click first, so that no click is
    // lost.
    if (mSimulatedPressStart)
        CompleteSimulatedClick();

    mSimulatedPressStart = LFrameworkApp::Get().GetTime();
    UpdateIdleRequest();
    TakeFocus(true);
    // The look is set directly because UpdateLook does nothing while mSimulatedPressStart is set.
    SetLookIndex(LookIndex::kPressed + GetCheckedLookOffset());
}

void LButton::CompleteSimulatedClick()
{
    // The reset comes first, since UpdateLook would otherwise return early and a click handler
    // that simulates another click would find this one still pending.
    mSimulatedPressStart.reset();
    UpdateIdleRequest();
    UpdateLook();
    if (mAutoRepeat)
        Distribute(NID_BUTTON_AUTOREPEAT);
    OnLeftClick(LMouseButtonParam::Create(MouseButton::Left, {}, ModifierState::kNone, false,
                                          LFrameworkApp::Get().GetMouseButtons()));
}

void LButton::OnIdle()
{
    if (mRepeat && IsPointerInside() && IsEnabled(true) && mRepeat->Poll())
        Distribute(NID_BUTTON_AUTOREPEAT);
    // A press that starts at 10.00 seconds completes on the first idle call at or after 10.15.
    if (mSimulatedPressStart && LFrameworkApp::Get().GetTime() - *mSimulatedPressStart >= kSimulatedPressTime)
        CompleteSimulatedClick();
}

void LButton::UpdateIdleRequest()
{
    const bool needsIdle = mRepeat || mSimulatedPressStart;
    // Requests and releases must pair up, so only a change of need passes. If a repeat ends while
    // a simulated press is pending, the need stays true and the request is kept.
    if (std::exchange(mHoldsIdleRequest, needsIdle) == needsIdle)
        return;
    if (needsIdle)
        RequestIdle();
    else
        ReleaseIdle();
}

} // namespace Kio
