/*
 * Numbers the widgets first and writes the starting values second, because each write goes to the
 * parameter ID that its widget has been given.
 */
#include "ui/panels/KeyboardSoundsPanel.h"

void LKeyboardSoundsPanel::SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index)
{
    LModulePanel::SetFirstParamID(parent, firstParamID, index);
    WriteFactoryValues(*this,
                       {{L"filter", 67}, {L"release", 56}, {L"reverbAmount", 35}, {L"eqLow", 64}, {L"eqHigh", 64}});
}
