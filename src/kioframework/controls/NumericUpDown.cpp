/*
 * A number box with up and down buttons, built on the normalized value that the panel keeps. Typed
 * text reaches that value through OnTextValidating, while the buttons, arrow keys and wheel lead
 * to a step of one. Each change of value comes back through OnValueChanged, which writes the text
 * and validates it again, so the text box and the value settle on the same whole number.
 */
#include "kioframework/controls/NumericUpDown.h"

#include "kioframework/utilities/storage/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

constexpr const wchar_t* kNumberBoxName = L"textBox";
constexpr const wchar_t* kUpButtonName = L"buttonUp";
constexpr const wchar_t* kDownButtonName = L"buttonDown";

constexpr double kStep = 1;

/// What a whole number may be off by after its way through the normalized value.
constexpr double kRoundingError = 1e-9;

bool IsMalformedNumber(const String& text)
{
    // A minus is fine at index 0 only: "5-3" and "--5" both have their last one at 1.
    const bool hasInnerMinus = text.FindLast(L'-') > 0;
    const bool hasSeveralPoints = text.Find(L'.') != text.FindLast(L'.');
    return hasInnerMinus || hasSeveralPoints || text.IsEmpty() || text == L"-" || text == L".";
}

} // namespace

// ---- Creation ----

LNumericUpDown::LNumericUpDown(LControl* parent, const String& name) : LPanel(parent, name)
{
    LPanel::SetRange(0, 1, Taper::Linear);
}

Result LNumericUpDown::Initialize()
{
    const Result result = LPanel::Initialize();
    mTextBox = FindChild<LTextBox>(kNumberBoxName);
    mUpButton = FindChild<LButton>(kUpButtonName);
    mDownButton = FindChild<LButton>(kDownButtonName);

    if (mTextBox) {
        mHandlers.AddHandler(&LNumericUpDown::OnTextValidating, mTextBox, NID_TEXTBOX_VALIDATING);
        mHandlers.AddHandler(&LNumericUpDown::OnTextValidated, mTextBox, NID_TEXTBOX_VALIDATED);
    }
    for (const RCPtr<LButton>& button : {mUpButton, mDownButton}) {
        if (button) {
            // Stepping hangs on the auto-repeat notification; no handler here listens for a plain
            // click.
            button->SetAutoRepeat(true);
            mHandlers.AddHandler(&LNumericUpDown::OnButtonAutoRepeat, button, NID_BUTTON_AUTOREPEAT);
        }
    }
    UpdateAcceptedCharacters();
    ShowValue();
    return result;
}

Result LNumericUpDown::OnCreateComplete()
{
    SetNotFocusable(false);
    for (const RCPtr<LButton>& button : {mUpButton, mDownButton}) {
        if (button)
            button->SetNotFocusable(true);
    }
    return S_OK;
}

// ---- Value ----

double LNumericUpDown::GetNumber() const
{
    const double number = NormalizedToValue(GetValue());
    // In a linear range from 0 to 100, a normalized 0.29 comes back as 28.999999999999996 and is
    // taken as 29, while 28.5 stays as it is. Without this, validating an unchanged text could
    // look like a change.
    return std::abs(number - std::round(number)) < kRoundingError ? std::round(number) : number;
}

String LNumericUpDown::GetValueText() const
{
    return FormatWholeNumber(GetNumber());
}

Result LNumericUpDown::SetText(const String& text)
{
    // The text box is not written here; it follows through OnValueChanged.
    SetValue(ValueToNormalized(text.ToDouble()));
    return S_OK;
}

Result LNumericUpDown::SetRange(double minimum, double maximum, Taper taper)
{
    const Result result = LPanel::SetRange(minimum, maximum, taper);
    // Both depend on the range: a minus is accepted only if the range goes below zero, and a
    // normalized 0.5 means 5 in 0 to 10 but 50 in 0 to 100.
    if (Succeeded(result)) {
        UpdateAcceptedCharacters();
        ShowValue();
    }
    return result;
}

void LNumericUpDown::UpdateAcceptedCharacters()
{
    // The range may run downwards, so the smaller end decides.
    if (mTextBox)
        mTextBox->SetAcceptedCharacters(std::min(GetMinimum(), GetMaximum()) < 0 ? L"0123456789-" : L"0123456789");
}

void LNumericUpDown::ShowValue()
{
    if (mTextBox)
        mTextBox->SetText(GetValueText());
}

// Validating the text that shows moves a fractional value onto that whole number.
void LNumericUpDown::OnValueChanged()
{
    ShowValue();
    // Can come back here through SetValue. With 2.4 the text reads 2, so validation sets 2; the
    // nested pass finds text and value equal and sets nothing, which ends it.
    if (mTextBox)
        mTextBox->Validate();
}

// ---- Typing ----

void LNumericUpDown::OnTextValidating(const RCPtr<LNotification>& notification)
{
    const auto self = KeepAlive();
    const RCPtr<LTextValidationParams> validation = notification->GetParameterAs<LTextValidationParams>();
    // Listeners come first and share the same parameters. If one clears the valid flag, the value
    // stays untouched.
    Distribute(NID_TEXTBOX_VALIDATING, validation);
    if (!validation->valid)
        return;
    if (IsMalformedNumber(validation->text)) {
        // An unreadable text falls back to the present number, so the value does not change.
        validation->text = GetValueText();
        return;
    }

    // Ordered first, because clamp needs low <= high and the range may be reversed. The braces
    // matter: this form of minmax returns copies, whereas the one with two arguments returns
    // references, which would dangle on temporaries.
    const auto [low, high] = std::minmax({GetMinimum(), GetMaximum()});
    const double number = std::clamp(validation->text.ToDouble(), low, high);
    // In a range of 0 to 10 that stands at 10, typing 25 clamps to 10: nothing changes, but the
    // text must still be rewritten. At 7, a typed "007" is left alone.
    const bool changes = number != GetNumber();
    if (changes)
        SetValue(ValueToNormalized(number));

    // A text that means the present value stays as typed, unless it only does so by being clamped or unreadable.
    if (changes || number == low || number == high || number == 0)
        validation->text = GetValueText();
}

void LNumericUpDown::OnTextValidated(const RCPtr<LNotification>& notification)
{
    Distribute(NID_TEXTBOX_VALIDATED, notification->GetParameter());
}

// ---- Stepping ----

void LNumericUpDown::OnButtonAutoRepeat(const RCPtr<LNotificationDistributor>& sender,
                                        const RCPtr<LNotification>& /*notification*/)
{
    // Only the two buttons are subscribed, so a sender other than the up button is the down
    // button.
    Step(sender.Get() == mUpButton.Get());
}

// From what was typed, as a click on a button, but the focus stays where it is. A wheel that only comes here for the
// focus was turned over something else, and changes nothing.
InputResult LNumericUpDown::StepByWheel(const LMouseWheelParam& wheel)
{
    const bool isOver = GetLocalRect().ToIntRect().Contains(wheel.point.OffsetBy(GetRootOffset()));
    if (!isOver || !IsEnabled(true))
        return InputResult::NotHandled;

    const auto self = KeepAlive();
    // Takes over what was typed before stepping: with 7 typed over a 5, a turn upwards gives 8 and
    // not 6.
    if (mTextBox && mTextBox->HasFocus())
        mTextBox->Validate();
    Step(wheel.IsIncrease());
    return InputResult::Handled;
}

void LNumericUpDown::Step(bool up)
{
    // Starts from the rounded number, so that small errors do not pile up over many steps.
    SetValue(ValueToNormalized(GetNumber() + (up ? kStep : -kStep)));
}

InputResult LNumericUpDown::HandleHotKey(LKeyParam& key)
{
    const bool isUp = key.code == KeyCode::Press(VirtualKey::Up);
    // Every key but Up picks the down button here; the next test sends the keys that are neither
    // Up nor Down to the base class, as it does when the button is missing.
    const RCPtr<LButton> button = isUp ? mUpButton : mDownButton;
    if (!button || !(isUp || key.code == KeyCode::Press(VirtualKey::Down)))
        return LPanel::HandleHotKey(key);

    SendNotificationTo(button, NID_SIMULATE_CLICK);
    return InputResult::Handled;
}

} // namespace Kio
