/*
 * Converts between the controls' number and the single byte of the parameter. The offset is added
 * on the way out and subtracted on the way in, so both directions must use the same one.
 */
#include "ui/widgets/SingleByteParameterPanel.h"

#include "ui/widgets/WholeNumber.h"

using namespace Kio;

namespace {

constexpr double kMaximum = 127;

} // namespace

LSingleByteParameterPanel::LSingleByteParameterPanel(LControl* parent, const String& name)
    : LParameterPanel(parent, name, kMaximum)
{
}

void LSingleByteParameterPanel::WriteValue(std::uint8_t value)
{
    // The span covers the argument itself and is valid only until this call returns.
    WriteBytes(GetFirstParamID(), {&value, 1});
}

void LSingleByteParameterPanel::OnNumberChange(double number)
{
    // With an offset of 2, index 3 is written as 5, and a reported 5 selects index 3.
    WriteValue(static_cast<std::uint8_t>(GetWholePart(number + mValueOffset)));
}

Result LSingleByteParameterPanel::SetParamValueLocal(const ParamDescriptor& /*key*/, const Variant& value,
                                                     bool /*reported*/)
{
    const auto bytes = value.GetBytes();
    if (bytes.size() != GetModuleLayout().byteCount)
        return E_FAIL;
    // The byte counts as signed: 255 is -1.
    ShowNumber(static_cast<std::int8_t>(bytes.front()) - mValueOffset);
    return S_OK;
}
