#pragma once

#include "ui/panels/ModulePanel.h"

/// The arpeggiator. It fits the general widgets to the tempo and the tempo taps, and throws when either is missing.
class LArpeggiatorPanel final : public LModulePanel<IArpeggiator> {
public:
    using LModulePanel::LModulePanel;

    void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index) override;
    void RegisterNotificationHandlers() override;
};
