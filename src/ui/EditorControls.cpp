/*
 * Ties the class names used by skins to the functions that create the controls, in one constant
 * table that is handed out whole. Each row pairs a name with CreateControlOf for one C++ class, so
 * the name in the skin decides what is built. Areas without behaviour of their own are plain
 * LPanel or LLabel rows, and single parameters mostly share LSingleByteParameterPanel. The views
 * rely on these choices: they look up children by name and type, and LArpeggiatorPanel, for one,
 * throws unless its "tempoTaps" is an LSingleByteParameterPanel. Changing the class in a row can
 * therefore break a panel elsewhere.
 */
#include "ui/EditorControls.h"

#include "kioframework/controlbase/CreateControl.h"
#include "kioframework/controls/Label.h"
#include "ui/AboutDlg.h"
#include "ui/DeviceView.h"
#include "ui/MainControl.h"
#include "ui/panels/ArpeggiatorPanel.h"
#include "ui/panels/JoystickAxisPanel.h"
#include "ui/panels/KeybedOctavePanel.h"
#include "ui/panels/KeybedTransposePanel.h"
#include "ui/panels/KeyboardSoundsPanel.h"
#include "ui/panels/KnobEditPanel.h"
#include "ui/panels/MidiChannelsPanel.h"
#include "ui/panels/PadEditPanel.h"
#include "ui/widgets/DualMSBLSBParameterPanel.h"
#include "ui/widgets/MidiNoteSelector.h"
#include "ui/widgets/SingleByteParameterPanel.h"

using namespace Kio;

namespace {

// Many names share a class: the name of a control's parent class also selects its string table.
constexpr ControlClass kEditorControls[] = {
    {L"RuvediZuzoda.MainControl", &CreateControlOf<LMainControl>},
    {L"RuvediZuzoda.DialogAbout", &CreateControlOf<LAboutDlg>},
    {L"RuvediZuzoda.MainControl.DeviceView", &CreateControlOf<LDeviceView>},
    {L"RuvediZuzoda.Knob", &CreateControlOf<LKnobEditPanel>},
    {L"RuvediZuzoda.Pad", &CreateControlOf<LPadEditPanel>},
    {L"RuvediZuzoda.MidiNoteSelector", &CreateControlOf<LMidiNoteSelector>},
    {L"RuvediZuzoda.MainControl.DeviceView.ControllerBody", &CreateControlOf<LLabel>},
    {L"RuvediZuzoda.ProgramBankPanel", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.PadBank", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.KnobBank", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.FavoriteBankPanel", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.FavoriteBankPanel.FavoritePanel", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.Arpeggiator", &CreateControlOf<LArpeggiatorPanel>},
    {L"RuvediZuzoda.MidiChannels", &CreateControlOf<LMidiChannelsPanel>},
    {L"RuvediZuzoda.InternalSounds", &CreateControlOf<LInternalSoundsPanel>},
    {L"RuvediZuzoda.Keyboard", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.Keyboard.Octave", &CreateControlOf<LKeybedOctavePanel>},
    {L"RuvediZuzoda.Keyboard.Transpose", &CreateControlOf<LKeybedTransposePanel>},
    {L"RuvediZuzoda.Joystick", &CreateControlOf<LJoystickPanel>},
    {L"RuvediZuzoda.Joystick.Axis", &CreateControlOf<LJoystickAxisPanel>},
    {L"RuvediZuzoda.MultiLookLabel.JoystickDirection", &CreateControlOf<LLabel>},
    {L"RuvediZuzoda.ParameterControl.JoystickType", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.CCValuePanel", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.MinValuePanel", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.MaxValuePanel", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.ArpMode", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.Octave", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.ArpOnOff", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.ClockSource", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.ArpLatch", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.Swing", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.Tempo", &CreateControlOf<LDualMSBLSBParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.TempoTaps", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.TimeDivision", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.InternalSounds.KeybedSound", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.PadSound", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.KeyboardTranspose", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.KeyboardOctave", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.OnOff.Swing", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.MidiChannel", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.ParameterControl.MidiNote", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.KnobsControls", &CreateControlOf<LPanel>},
    {L"RuvediZuzoda.ParameterControl.BasicNumericControl", &CreateControlOf<LSingleByteParameterPanel>},
    {L"RuvediZuzoda.KeySoundParameters", &CreateControlOf<LKeyboardSoundsPanel>},
};

} // namespace

// Gives a view of the table, not a copy. The table is a constant with static storage, so the span
// stays valid for as long as the program runs and callers may keep it. A new kind of control needs
// the include of its class and a row in the table; an existing class under a new name needs only
// the row.
std::span<const ControlClass> GetEditorControlClasses()
{
    // The span takes its length from the array's type, so no count has to be kept in step when
    // rows are added or removed.
    return kEditorControls;
}
