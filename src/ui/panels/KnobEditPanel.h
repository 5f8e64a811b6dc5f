#pragma once

#include "ui/panels/ModulePanel.h"

/// One knob: its controller number and its lowest and highest value. It is labelled "A1" to "B4" by its place.
class LKnobEditPanel final : public LModulePanel<IHardwareKnob> {
public:
    static constexpr int kBankSize = 4;

    using LModulePanel::LModulePanel;

    void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index) override;

protected:
    Kio::RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const override;
};
