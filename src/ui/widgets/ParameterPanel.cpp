/*
 * Connects a parameter's controls with the engine in both directions. A change in either control
 * becomes a number, which the derived class receives in OnNumberChange, turns into bytes and
 * passes to WriteBytes. For a reported value the derived class decodes the bytes and calls
 * ShowNumber, which updates whichever of the two controls exist. Both are optional, so they are
 * looked up by name when needed.
 */
#include "ui/widgets/ParameterPanel.h"

#include "devicecontrol/IRootModule.h"
#include "kioframework/controls/ComboBox.h"
#include "kioframework/controls/TextBox.h"
#include "ui/RequireChild.h"
#include "ui/widgets/WholeNumber.h"

using namespace Kio;

namespace {

// Enough for 127, the maximum of a one-byte parameter.
constexpr int kMostDigits = 3;

} // namespace

LParameterPanel::LParameterPanel(LControl* parent, const String& name, double maximum)
    : LPanel(parent, name), mMaximum(maximum)
{
}

Result LParameterPanel::Initialize()
{
    const Result result = LPanel::Initialize();
    if (Failed(result))
        return result;

    // Reached only when the base class has succeeded, so a failed panel gets no handlers.
    if (auto* comboBox = FindChild<LComboBox>(kComboBoxName))
        ThrowIfFailed(mHandlers.AddHandler(&LParameterPanel::OnComboSelectionChange, comboBox, NID_SELECTION_CHANGE));
    if (LControl* control = FindChild(kValueControlName)) {
        ThrowIfFailed(mHandlers.AddHandler(&LParameterPanel::OnParameterControlValueChange, control, NID_VALUE_CHANGE));
        control->SetRange(0, mMaximum, Taper::Linear);
        // The text box may lie at any depth inside the value control, so its whole subtree is
        // searched.
        ControlList parts;
        control->GetDescendants(parts);
        for (const RCPtr<LControl>& part : parts) {
            if (const auto textBox = RCPtrDynamicCast<LTextBox>(part))
                textBox->SetMaxLength(kMostDigits);
        }
    }
    return result;
}

void LParameterPanel::ShowNumber(double number)
{
    // The number is in the parameter's units, but a control stores its value normalized.
    if (LControl* control = FindChild(kValueControlName))
        control->SetValue(control->ValueToNormalized(number));

    // Left to itself, the box would go on showing the choice of the favorite before.
    auto* comboBox = FindChild<LComboBox>(kComboBoxName);
    if (comboBox && comboBox->SetSelectedIndex(GetWholePart(number)) == kNoItem)
        comboBox->ApplyText({}, true);
}

void LParameterPanel::WriteBytes(std::int32_t paramID, std::span<const std::uint8_t> bytes)
{
    // The root is examined at each write, so the panel need not know beforehand whether it is in a
    // tree with a main control.
    if (auto* mainControl = dynamic_cast<IRootModule*>(GetRootControl()))
        mainControl->SetParamValue(ParamDescriptor(paramID), Variant::FromBlob(bytes));
}

void LParameterPanel::OnComboSelectionChange()
{
    // The index goes on as the number itself; an offset is the derived class's concern.
    OnNumberChange(RequireChild<LComboBox>(*this, kComboBoxName).GetSelectedIndex());
}

void LParameterPanel::OnParameterControlValueChange()
{
    const LControl& control = RequireChild(*this, kValueControlName);
    OnNumberChange(control.NormalizedToValue(control.GetValue()));
}
