#pragma once

#include "ui/panels/ModulePanel.h"

/// One pad: the note that it plays. The skin's text for its "label" is a format for the pad's number in its bank.
class LPadEditPanel final : public LModulePanel<IHardwarePad> {
public:
    static constexpr int kBankSize = 8;

    using LModulePanel::LModulePanel;

    void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index) override;
};
