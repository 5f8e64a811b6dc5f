/*
 * Starts the octave list at position 4, which is a shift of 0 when the list begins at -4.
 */
#include "ui/panels/KeybedOctavePanel.h"

void LKeybedOctavePanel::RegisterNotificationHandlers()
{
    constexpr int kNoShift = 4;
    WriteFactoryValues(*this, {{L"octave", kNoShift}});
}
