/*
 * Describes the editor's widgets in the order in which their values lie in a favorite, and reads
 * or writes a widget's value in such bytes. The table is built once, on first use, with each
 * offset following from the widgets before it. The lookup by path and the factory favorite both
 * work from that table.
 */
#include "support/editor/Widgets.h"

#include <algorithm>
#include <stdexcept>

namespace Testing {

namespace {

constexpr int kByteValues = 128;
// Must match the sum of the widget sizes in the table. If the table outgrew it, `at` would throw
// in `GetFactoryFavorite`.
constexpr std::size_t kFavoriteSize = 70;

std::vector<Widget> ListWidgets()
{
    using enum Widget::Kind;
    std::vector<Widget> widgets;
    std::size_t offset = 0;
    // The order of the calls is the byte layout, so moving a line shifts every offset in between.
    // The tempo takes two bytes: it lies at 10 and 11, and "arpOctave" follows at 12.
    const auto add = [&](const std::string& panel, std::initializer_list<Widget> members) {
        for (Widget widget : members) {
            widget.path = "viewDevice/" + panel + '/' + widget.path;
            widget.offset = offset;
            offset += widget.kind == Tempo ? 2 : 1;
            widgets.push_back(widget);
        }
    };

    // After the kind come the factory value, the lowest and the highest, as in 120, 30 and 240 for
    // the tempo.
    add("midiChannels", {{"padMidiChannel", List}, {"joystickKnobKeybedSustainMidiChannel", List}});
    add("keyboard/octavePanel", {{"octave", List, 4}});
    add("arpeggiator", {{"arpOnOff", Switch},
                        {"arpMode", List},
                        {"timeDivision", List},
                        {"clockSource", List},
                        {"latchOnOff", Switch},
                        {"swing", List},
                        {"tempoTaps", List, 3, 2},
                        {"tempo", Tempo, 120, 30, 240},
                        {"arpOctave", List}});
    add("joystick/xAxis", {{"type", List}, {"cc1", Number}, {"cc2", Number}});
    add("joystick/yAxis", {{"type", List, 1}, {"cc1", Number, 16}, {"cc2", Number}});
    for (const auto& [bank, firstNote] : {std::pair{"padBank1", 16}, {"padBank2", 32}}) {
        // Pads take one byte each, at offsets 19 to 34. Their factory notes run from 16 to 23 and
        // from 32 to 39.
        for (int pad = 0; pad < 8; ++pad)
            add(bank + ("/pad" + std::to_string(pad + 1)), {{"midiNote", Note, firstNote + pad}});
    }
    for (const auto& [bank, firstController] : {std::pair{"knobs/knobBank1", 48}, {"knobs/knobBank2", 64}}) {
        // Knobs take three bytes each, at offsets 35 to 58, which puts the transposition at 59.
        for (int knob = 0; knob < 4; ++knob) {
            add(bank + ("/knob" + std::to_string(knob + 1)), {{"ccValuePanel", Number, firstController + knob},
                                                              {"minValuePanel", Number},
                                                              {"maxValuePanel", Number, 127}});
        }
    }
    add("keyboard/transposePanel", {{"transpose", List, 12}});
    add("internalSounds", {{"keybedSound", List}, {"padSound", List}});
    add("knobs/keysSoundParameters", {{"filter", Number, 67},
                                      {"resonance", Number},
                                      {"reverbAmount", Number, 35},
                                      {"chorusAmount", Number},
                                      {"attack", Number},
                                      {"release", Number, 56},
                                      {"eqHigh", Number, 64},
                                      {"eqLow", Number, 64}});
    return widgets;
}

} // namespace

int Widget::ValueIn(const Bytes& favorite) const
{
    // A tempo of 120 is stored as 0 and 120, one of 130 as 1 and 2. `at` throws if the favorite is
    // too short.
    return kind == Kind::Tempo ? favorite.at(offset) * kByteValues + favorite.at(offset + 1) : favorite.at(offset);
}

// Changes its own copy, so the caller's favorite stays as it was. The value is not checked against
// the widget's limits, which lets a test store one that is out of range.
Bytes Widget::With(Bytes favorite, int value) const
{
    if (kind == Kind::Tempo)
        favorite.at(offset + 1) = static_cast<std::uint8_t>(value % kByteValues);
    favorite.at(offset) = static_cast<std::uint8_t>(kind == Kind::Tempo ? value / kByteValues : value);
    return favorite;
}

// Gives the control inside the widget that holds the value. Notes have theirs one level deeper
// than the other kinds that are not lists.
std::string Widget::GetControlPath() const
{
    if (kind == Kind::List)
        return path + "/comboBox";
    return path + (kind == Kind::Note ? "/parameterControl/numericUpDown" : "/parameterControl");
}

const std::vector<Widget>& GetWidgets()
{
    static const std::vector<Widget> widgets = ListWidgets();
    return widgets;
}

const Widget& GetWidget(std::string_view pathEnd)
{
    const auto matches = [&](const Widget& widget) { return widget.path.ends_with(pathEnd); };
    // An ambiguous ending is an error too: "cc1" fits both joystick axes, while "xAxis/cc1" fits
    // one.
    if (std::ranges::count_if(GetWidgets(), matches) != 1)
        throw std::logic_error("Not one widget's path ends in " + std::string(pathEnd));
    return *std::ranges::find_if(GetWidgets(), matches);
}

Bytes GetFactoryFavorite()
{
    Bytes favorite(kFavoriteSize);
    // The offsets cover 0 to 69 without a gap, so no byte keeps its initial zero by accident.
    for (const Widget& widget : GetWidgets())
        favorite = widget.With(favorite, widget.factoryValue);
    return favorite;
}

} // namespace Testing
