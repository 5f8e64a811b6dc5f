#pragma once

#include "ui/panels/ModulePanel.h"

/// The eight values that shape the keyboard's sound.
class LKeyboardSoundsPanel final : public LModulePanel<IKeyboardSoundShaping> {
public:
    using LModulePanel::LModulePanel;

    void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index) override;
};
