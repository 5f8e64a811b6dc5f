#pragma once

#include "ui/panels/ModulePanel.h"

namespace Kio {
class LComboBox;
}

/// One axis of the joystick. It sends pitch bend, one controller or two, and shows only the controller boxes and the
/// picture of the direction that its type calls for.
class LJoystickAxisPanel final : public LModulePanel<IJoystickAxis> {
public:
    using LModulePanel::LModulePanel;

    void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index) override;
    void RegisterNotificationHandlers() override;

protected:
    Kio::Result Initialize() override;

private:
    /// In the order of the type's list.
    enum class AxisType { PitchBend, SingleController, TwoControllers };

    Kio::LComboBox& GetTypeComboBox() const;
    void OnTypeSelectionChange();
    void ShowControlsFor(AxisType type);

    Kio::LNotificationHandler<LJoystickAxisPanel> mHandlers{*this};
};
