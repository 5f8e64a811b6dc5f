#pragma once

#include "devicecontrol/ModuleInterfaces.h"
#include "ui/widgets/ParameterPanel.h"

#include <array>

/// The widget of a parameter of two bytes. Its value control runs from 0 to 16384 until its owner narrows that.
class LDualMSBLSBParameterPanel final : public LParameterPanel, public IDualMSBLSBParameter {
public:
    using LPanel::GetParent;

    LDualMSBLSBParameterPanel(LControl* parent, const Kio::String& name);

    /// Seven bits to a byte, the more significant first: 200 is 1 and 72.
    static std::array<std::uint8_t, 2> SplitValue(std::int16_t value);
    static int CombineValue(std::uint8_t msb, std::uint8_t lsb);

    /// Writes the parameter like an edit. The controls follow when the engine reports it.
    void WriteValue(std::int16_t value);

    /// Shows a value; E_FAIL unless it is two bytes.
    Kio::Result SetParamValueLocal(const Kio::ParamDescriptor& key, const Kio::Variant& value, bool reported) override;

private:
    void OnNumberChange(double number) override;
};
