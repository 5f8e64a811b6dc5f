/*
 * Converts between one number and the two seven-bit bytes that the engine stores for it. A change
 * in the controls is cut to a whole number, split and written; a reported value is combined again
 * and shown.
 */
#include "ui/widgets/DualMSBLSBParameterPanel.h"

#include "ui/widgets/WholeNumber.h"

using namespace Kio;

namespace {

constexpr int kValuesInByte = 128;

} // namespace

LDualMSBLSBParameterPanel::LDualMSBLSBParameterPanel(LControl* parent, const String& name)
    : LParameterPanel(parent, name, kValuesInByte * kValuesInByte)
{
}

std::array<std::uint8_t, 2> LDualMSBLSBParameterPanel::SplitValue(std::int16_t value)
{
    // Division truncates toward zero, so both parts of a negative number are negative: -200 gives
    // -1 and -72, stored as 255 and 184.
    return {static_cast<std::uint8_t>(value / kValuesInByte), static_cast<std::uint8_t>(value % kValuesInByte)};
}

int LDualMSBLSBParameterPanel::CombineValue(std::uint8_t msb, std::uint8_t lsb)
{
    // The signed casts undo that: 255 and 184 become -1 and -72, and -128 - 72 is -200.
    return static_cast<std::int8_t>(msb) * kValuesInByte + static_cast<std::int8_t>(lsb);
}

void LDualMSBLSBParameterPanel::WriteValue(std::int16_t value)
{
    WriteBytes(GetFirstParamID(), SplitValue(value));
}

void LDualMSBLSBParameterPanel::OnNumberChange(double number)
{
    WriteValue(static_cast<std::int16_t>(GetWholePart(number)));
}

Result LDualMSBLSBParameterPanel::SetParamValueLocal(const ParamDescriptor& /*key*/, const Variant& value,
                                                     bool /*reported*/)
{
    const auto bytes = value.GetBytes();
    if (bytes.size() != GetModuleLayout().byteCount)
        return E_FAIL;
    ShowNumber(CombineValue(bytes.front(), bytes.back()));
    return S_OK;
}
