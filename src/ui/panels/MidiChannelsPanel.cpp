/*
 * Gives the two channel widgets their texts after the base class has initialized the panel; a
 * missing widget or label throws.
 */
#include "ui/panels/MidiChannelsPanel.h"

#include "ui/RequireChild.h"

using namespace Kio;

Result LMidiChannelsPanel::Initialize()
{
    const auto setLabel = [this](const String& widget, const String& text) {
        RequireChild(RequireChild(*this, widget), L"label").SetText(text);
    };
    const Result result = LPanel::Initialize();
    setLabel(L"padMidiChannel", L"PAD MIDI CHANNEL");
    setLabel(L"joystickKnobKeybedSustainMidiChannel", L"KEYBED / CONTROLS MIDI CHANNEL");
    return result;
}
