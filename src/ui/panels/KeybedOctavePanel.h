#pragma once

#include "ui/panels/ModulePanel.h"

/// The keybed's octave shift, chosen from -4 to 4.
class LKeybedOctavePanel final : public LModulePanel<IKeybedOctave> {
public:
    using LModulePanel::LModulePanel;

    void RegisterNotificationHandlers() override;
};
