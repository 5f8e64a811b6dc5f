/*
 * Adapts one joystick axis panel to its position and its type. The index given with the parameter
 * numbers selects the label and, for the Y axis, factory values. After that the type combo box is
 * in charge: each change of selection goes through OnTypeSelectionChange to ShowControlsFor, which
 * shows only the controls that the type uses.
 */
#include "ui/panels/JoystickAxisPanel.h"

#include "kioframework/controls/ComboBox.h"
#include "ui/RequireChild.h"
#include "ui/widgets/ParameterPanel.h"

using namespace Kio;

namespace {

constexpr std::int32_t kXAxis = 0;
constexpr std::int32_t kYAxis = 1;
constexpr int kFactoryYController = 16;

// The looks of the direction picture.
constexpr std::int32_t kOneDirection = 0;
constexpr std::int32_t kBothDirections = 1;

constexpr const wchar_t* kTypeName = L"type";
constexpr const wchar_t* kFirstControllerName = L"cc1";
constexpr const wchar_t* kSecondControllerName = L"cc2";

} // namespace

Result LJoystickAxisPanel::Initialize()
{
    const Result result = LPanel::Initialize();
    ThrowIfFailed(
        mHandlers.AddHandler(&LJoystickAxisPanel::OnTypeSelectionChange, &GetTypeComboBox(), NID_SELECTION_CHANGE));
    // Brings the controls into a state that fits pitch bend before any selection change has
    // arrived.
    ShowControlsFor(AxisType::PitchBend);
    return result;
}

void LJoystickAxisPanel::SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index)
{
    LModulePanel::SetFirstParamID(parent, firstParamID, index);
    LControl& label = RequireChild(*this, L"label");
    // The X axis gets only its label and no factory values here. The Y axis starts as a single
    // controller with number 16. Any other index is numbered but otherwise left alone.
    if (index == kXAxis) {
        label.SetText(L"X-AXIS");
    } else if (index == kYAxis) {
        label.SetText(L"Y-AXIS");
        WriteFactoryValues(*this, {{kTypeName, static_cast<int>(AxisType::SingleController)},
                                   {kFirstControllerName, kFactoryYController}});
    }
}

void LJoystickAxisPanel::RegisterNotificationHandlers()
{
    GetTypeComboBox().SetSelectedIndex(static_cast<std::int32_t>(AxisType::PitchBend));
}

LComboBox& LJoystickAxisPanel::GetTypeComboBox() const
{
    return RequireChild<LComboBox>(RequireChild(*this, kTypeName), LParameterPanel::kComboBoxName);
}

void LJoystickAxisPanel::OnTypeSelectionChange()
{
    const AxisType type{GetTypeComboBox().GetSelectedIndex()};
    // The index is cast unchecked, so a selection outside the known types is dropped here and the
    // controls stay as they were.
    if (type >= AxisType::PitchBend && type <= AxisType::TwoControllers)
        ShowControlsFor(type);
}

// Pitch bend hides the direction picture and both controllers. A single controller shows "cc1" and
// the one-direction look; two controllers show "cc1", "cc2" and the look for both directions.
void LJoystickAxisPanel::ShowControlsFor(AxisType type)
{
    const bool hasFirst = type != AxisType::PitchBend;
    const bool hasSecond = type == AxisType::TwoControllers;

    LControl& direction = RequireChild(*this, L"directionMultiLookLabel");
    direction.SetLookIndex(hasSecond ? kBothDirections : kOneDirection);
    direction.SetVisible(hasFirst);
    RequireChild(*this, kFirstControllerName).SetVisible(hasFirst);
    RequireChild(*this, kSecondControllerName).SetVisible(hasSecond);
}
