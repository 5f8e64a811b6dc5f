#pragma once

#include "ui/panels/ModulePanel.h"

/// The MIDI channel of the pads and that of everything else. The two widgets are alike, so it labels them itself.
class LMidiChannelsPanel final : public LModulePanel<IMidiChannels> {
public:
    using LModulePanel::LModulePanel;

    void RegisterNotificationHandlers() override {}

protected:
    Kio::Result Initialize() override;
};
