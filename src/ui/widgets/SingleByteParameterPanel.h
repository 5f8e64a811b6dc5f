#pragma once

#include "devicecontrol/ModuleInterfaces.h"
#include "ui/widgets/ParameterPanel.h"

/// The widget of a parameter of one byte. Its value control runs from 0 to 127, so a switch writes one or the other.
class LSingleByteParameterPanel final : public LParameterPanel, public ISingleByteParameter {
public:
    using LPanel::GetParent;

    LSingleByteParameterPanel(LControl* parent, const Kio::String& name);

    /// What the byte exceeds the controls' number by: 2 for a list that begins at "2".
    void SetValueOffset(double offset) { mValueOffset = offset; }

    /// Writes the parameter like an edit. The controls follow when the engine reports it.
    void WriteValue(std::uint8_t value);

    /// Shows a value; E_FAIL unless it is one byte.
    Kio::Result SetParamValueLocal(const Kio::ParamDescriptor& key, const Kio::Variant& value, bool reported) override;

private:
    void OnNumberChange(double number) override;

    double mValueOffset = 0;
};
