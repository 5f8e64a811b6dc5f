/*
 * Changes the parameters of a favorite through their widgets, by pointer, keys and wheel, and also
 * from outside, by receiving, opening a file or a direct report. A Widget describes where its
 * value sits in the favorite: ValueIn reads it, and With returns a favorite with that one value
 * replaced. The tests build the expected bytes with With before they act and then compare the
 * whole favorite, so a change to a neighbouring byte fails too. ShowsFavorite checks that the
 * screen follows.
 */
#include "kioframework/controls/ComboBox.h"
#include "support/editor/EditorTest.h"
#include "support/editor/FavoriteFiles.h"
#include "ui/MainControl.h"

#include <set>

namespace Testing {
namespace {

using namespace Kio;
using Kind = Widget::Kind;

constexpr int kTwoControllers = 2;

class WidgetTest : public EditorTest {
protected:
    /// The controller boxes of the joystick show only for some types.
    void ShowAllWidgets()
    {
        // Sets the y axis in the present favorite, then the x axis in the result, so that both
        // types arrive in a single transfer.
        Receive(GetWidget("xAxis/type")
                    .With(GetWidget("yAxis/type").With(GetFavorite(), kTwoControllers), kTwoControllers));
    }

    /// A value next to the present one; for a switch, the other one.
    int GetNeighbour(const Widget& widget)
    {
        // For a range that ends at 127, 5 gives 6 and 127 gives 126, so the result stays in range.
        // A switch has just two values: highest - value turns 0 into the highest and the highest
        // into 0.
        const int value = widget.ValueIn(GetFavorite());
        if (widget.kind == Kind::Switch)
            return widget.highest - value;
        return value < GetHighest(widget) ? value + 1 : value - 1;
    }

    void ClickToNeighbour(const Widget& widget, int value)
    {
        const std::string path = widget.GetControlPath();
        if (widget.kind == Kind::Switch)
            return Click(Find(path));
        // One click moves a number by one step, so for numbers the value must be next to the
        // present one. A list below can jump to any of its items.
        if (widget.kind != Kind::List)
            return Click(Find(path + (value > widget.ValueIn(GetFavorite()) ? "/buttonUp" : "/buttonDown")));

        Click(Find(path));
        LListBox& list = *Find<LComboBox>(path).GetListBox();
        // An item's index is its distance from the lowest value. It has to be scrolled into view
        // first, as the click needs the row that shows it.
        list.EnsureVisible(value - widget.lowest);
        Click(*list.GetItemControl(list.GetRowOfItem(value - widget.lowest)));
    }

    /// The widget has the focus.
    void KeyToNeighbour(const Widget& widget, int value)
    {
        if (widget.kind == Kind::List) {
            // The first Down opens the list, the second key moves by one item, and Return takes
            // it.
            Key(VirtualKey::Down);
            Key(value > widget.ValueIn(GetFavorite()) ? VirtualKey::Down : VirtualKey::Up);
            Key(VirtualKey::Return);
        } else if (widget.kind == Kind::Switch) {
            Key(VirtualKey::Return);
            // A click by key needs some time to finish, and the value is not to be read before
            // that.
            AdvanceTime(300ms);
        } else {
            SelectAllText();
            // The line break confirms the number. As the whole text is replaced, any value in
            // range will do here, not just a neighbour.
            Type(String::Format(L"%d\n", value));
        }
    }

    const Widget* GetFocusedWidget()
    {
        // The focus lies on a control inside the widget, so the widget's path is a prefix. The
        // slash keeps a path that ends in "pad1" from matching one that goes on as "pad10". The
        // result is null for a stop that is no widget, such as a transfer button.
        const auto found = std::ranges::find_if(
            GetWidgets(), [&](const Widget& widget) { return FocusPath().starts_with(widget.path + '/'); });
        return found == GetWidgets().end() ? nullptr : &*found;
    }

    String TextAt(const std::string& path) { return Find("viewDevice/" + path).GetText(); }
    bool IsShown(const std::string& path) { return Find("viewDevice/" + path).IsVisible(true); }
};

TEST_F(WidgetTest, StartShowsAndSavesTheFactoryValues)
{
    // The favorite has 70 bytes for these 69 widgets, as the tempo needs more than one.
    ASSERT_EQ(GetWidgets().size(), 69U);
    EXPECT_TRUE(ShowsFavorite(GetFactoryFavorite()));
    SaveFile(home / "factory.quillet");
    EXPECT_EQ(ReadFavoriteFile(home / "factory.quillet"), GetFactoryFavorite());

    const std::pair<const char*, const wchar_t*> texts[] = {
        {"keyboard/octavePanel/octave/comboBox", L"0"},
        {"keyboard/transposePanel/transpose/comboBox", L"0"},
        {"arpeggiator/tempoTaps/comboBox", L"3"},
        {"joystick/xAxis/label", L"X-AXIS"},
        {"joystick/xAxis/type/comboBox", L"PITCHBEND"},
        {"joystick/yAxis/label", L"Y-AXIS"},
        {"joystick/yAxis/type/comboBox", L"SINGLE CC"},
        {"padBank1/pad8/label", L"PAD 8"},
        {"padBank2/pad1/label", L"PAD 1"},
        {"knobs/knobBank1/knob4/knobNameLabel", L"A4"},
        {"knobs/knobBank2/knob1/knobNameLabel", L"B1"},
        {"midiChannels/padMidiChannel/comboBox", L"1"},
        {"midiChannels/padMidiChannel/label", L"PAD MIDI CHANNEL"},
        {"midiChannels/joystickKnobKeybedSustainMidiChannel/label", L"KEYBED / CONTROLS MIDI CHANNEL"},
    };
    for (const auto& [path, text] : texts)
        EXPECT_EQ(TextAt(path), text) << path;
}

TEST_F(WidgetTest, PointerChangesTheBytesOfEachWidgetAndNoOthers)
{
    ShowAllWidgets();
    // From the end, so that the joystick's boxes have their turn before its types hide them.
    for (auto widget = GetWidgets().rbegin(); widget != GetWidgets().rend(); ++widget) {
        const int value = GetNeighbour(*widget);
        // Has to be computed before the click, from the favorite as the earlier widgets left it,
        // since the changes add up.
        const Bytes expected = widget->With(GetFavorite(), value);
        ClickToNeighbour(*widget, value);
        ASSERT_EQ(GetFavorite(), expected) << widget->path;
        ASSERT_TRUE(ShowsFavorite(expected)) << widget->path;
    }
}

TEST_F(WidgetTest, TabReachesEachWidgetAndKeysChangeItsBytesAndNoOthers)
{
    ShowAllWidgets();
    const std::string start = FocusPath();
    std::set<const Widget*> reached;
    for (Key(VirtualKey::Tab); FocusPath() != start; Key(VirtualKey::Tab)) {
        const Widget* widget = GetFocusedWidget();
        if (!widget)
            continue;
        // A widget may be only one stop in the round, though it is made of several controls.
        ASSERT_TRUE(reached.insert(widget).second) << widget->path << " came twice";

        // There and back, which leaves the joystick's boxes in view.
        const Bytes before = GetFavorite();
        // Both values are fixed before the first key. The second is the original one, so the
        // favorite ends as it began.
        for (const int value : {GetNeighbour(*widget), widget->ValueIn(before)}) {
            KeyToNeighbour(*widget, value);
            ASSERT_EQ(GetFavorite(), widget->With(before, value)) << widget->path;
        }
    }
    EXPECT_EQ(reached.size(), GetWidgets().size());
}

TEST_F(WidgetTest, EveryNumberIsWrittenAsItIsShown)
{
    for (const char* name : {"/tempo", "/filter", "padBank1/pad1/midiNote"}) {
        const Widget& widget = GetWidget(name);
        Find(widget.GetControlPath()).TakeFocus(true);
        KeyToNeighbour(widget, widget.lowest);
        // Goes one past the top. With a highest value of 127, the pass for 127 clicks up once
        // more, and the pass for 128 expects min(128, 127) = 127, so the number must stop there
        // and not wrap around.
        for (int value = widget.lowest; value <= widget.highest + 1; ++value) {
            ASSERT_EQ(widget.ValueIn(GetFavorite()), std::min(value, widget.highest)) << name;
            Click(Find(widget.GetControlPath() + "/buttonUp"));
        }
    }
}

TEST_F(WidgetTest, WheelOverAnyPartOfANumberBoxChangesItsBytesUpToTheEnds)
{
    for (const char* name : {"/tempo", "/filter", "padBank1/pad1/midiNote"}) {
        const Widget& widget = GetWidget(name);
        LControl& number = Find(widget.GetControlPath());
        for (const char* part : {"/textBox", "/buttonUp", "/buttonDown"}) {
            for (const int end : {widget.lowest, widget.highest}) {
                SCOPED_TRACE(std::string(name) + part + ' ' + std::to_string(end));
                const int notch = end == widget.lowest ? -1 : 1;
                // Starts two steps before the end. For 127 that is 125: one notch gives 126, and
                // two more would give 128 but must stop at 127. For a lowest value of 0 it is 2,
                // then 1, then 0.
                number.SetValue(number.ValueToNormalized(end - 2 * notch));
                const Bytes before = GetFavorite();
                Wheel(Find(widget.GetControlPath() + part), notch);
                ASSERT_EQ(GetFavorite(), widget.With(before, end - notch));
                Wheel(Find(widget.GetControlPath() + part), 2 * notch);
                ASSERT_EQ(GetFavorite(), widget.With(before, end));
                ASSERT_TRUE(ShowsFavorite(GetFavorite()));
            }
        }
    }
}

// Each byte takes every value once, most of them beyond its widget's list or range.
TEST_F(WidgetTest, AnyFavoriteIsShownAndLeavesAsItCame)
{
    for (int first = 0; first < 128; ++first) {
        Bytes favorite = GetFactoryFavorite();
        // Byte i gets (first + i) % 128, so with first = 126 the favorite begins 126, 127, 0, 1.
        // Over the 128 passes each byte goes through the values 0 to 127.
        for (int value = first; std::uint8_t & byte : favorite)
            byte = static_cast<std::uint8_t>(value++ % 128);

        // Takes turns between the two ways in, a transfer for even passes and a file for odd ones.
        if (first % 2 == 0) {
            Receive(favorite);
        } else {
            WriteFavoriteFile(home / "in.quillet", favorite);
            OpenFile(home / "in.quillet");
        }
        ASSERT_TRUE(ShowsFavorite(favorite));
        // Sends it out again, which shows that displaying a value out of range did not pull it
        // into range.
        ClickSend(2);
        ASSERT_EQ(controller.GetFavorite(2), favorite);
    }
}

TEST_F(WidgetTest, VisitingAWidgetKeepsAValueThatItCannotShow)
{
    // Sets 70 bytes to 100, then the tempo to 1000.
    const Bytes favorite = GetWidget("/tempo").With(Bytes(70, 100), 1000);
    Receive(favorite);

    const std::string start = FocusPath();
    for (Key(VirtualKey::Tab); FocusPath() != start; Key(VirtualKey::Tab)) {
        if (const Widget* widget = GetFocusedWidget(); widget && widget->kind == Kind::List) {
            // Opening a list and leaving it by Escape is no choice, so it must not write the item
            // that happens to be marked.
            Key(VirtualKey::Down);
            Key(VirtualKey::Escape);
        }
    }
    // Saving confirms the number box that has the focus. As nothing was typed there, the 1000 must
    // come through unchanged.
    Find(GetWidget("/tempo").GetControlPath()).TakeFocus(true);
    SaveFile(home / "out.quillet");
    EXPECT_EQ(ReadFavoriteFile(home / "out.quillet"), favorite);

    // Any choice replaces it, also the item that the list showed last.
    ClickToNeighbour(GetWidget("/arpMode"), 0);
    EXPECT_EQ(GetFavorite(), GetWidget("/arpMode").With(favorite, 0));
    EXPECT_TRUE(ShowsFavorite(GetFavorite()));
}

TEST_F(WidgetTest, ReportOfTheWrongWidthOrForNoParameterIsIgnored)
{
    constexpr std::int32_t kTempo = 10;
    constexpr std::int32_t kFilter = 61;
    // The tempo gets too few bytes, and the filter one too many and then none. The parameters are
    // numbered 0 to 68, so 69 is the first number without one. The last two are not parameters of
    // a favorite.
    const std::pair<std::int32_t, Bytes> reports[] = {{kTempo, {1}},
                                                      {kFilter, {1, 1}},
                                                      {kFilter, {}},
                                                      {69, {1}},
                                                      {PseudoParam::kDeviceValue, {1}},
                                                      {PseudoParam::kLinkUp, {1}}};
    for (const auto& [id, bytes] : reports)
        Find<LMainControl>("").ApplyReportedValue(ParamDescriptor(id), Variant::FromBlob(bytes));
    // Lets anything the reports may have set off take place before the checks.
    Idle();

    EXPECT_EQ(GetFavorite(), GetFactoryFavorite());
    EXPECT_TRUE(ShowsFavorite(GetFactoryFavorite()));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(WidgetTest, JoystickTypeDecidesWhichBoxesShow)
{
    // Returns whether the first and the second controller box show, and which look the direction
    // label has, or -1 while it is hidden.
    const auto boxes = [&](const std::string& axis) {
        const LControl& direction = Find("viewDevice/joystick/" + axis + "/directionMultiLookLabel");
        return std::tuple(IsShown("joystick/" + axis + "/cc1"), IsShown("joystick/" + axis + "/cc2"),
                          direction.IsVisible(true) ? direction.GetFirstWeightedLookIndex() : -1);
    };
    EXPECT_EQ(boxes("xAxis"), std::tuple(false, false, -1));
    EXPECT_EQ(boxes("yAxis"), std::tuple(true, false, 0));

    ClickToNeighbour(GetWidget("xAxis/type"), kTwoControllers);
    EXPECT_EQ(boxes("xAxis"), std::tuple(true, true, 1));
    // The x axis was changed by a click and the y axis by a received favorite, and both ways must
    // update the boxes.
    Receive(GetWidget("yAxis/type").With(GetFavorite(), 0));
    EXPECT_EQ(boxes("yAxis"), std::tuple(false, false, -1));
    // Boxes have just disappeared, so the partial repaint has to have cleared the places where
    // they were.
    EXPECT_TRUE(DirtyRepaintMatchesFull());
}

TEST_F(WidgetTest, NotesAreNamed)
{
    const std::string pad = "padBank2/pad3/midiNote/parameterControl/";
    // The octave is note / 12 - 1 and the name follows from the remainder: 59 gives 4 - 1 = 3 with
    // remainder 11, B, and 60 gives 5 - 1 = 4 with remainder 0, C.
    for (const auto& [note, name] : {std::pair{0, L"C -1"}, {59, L"B 3"}, {60, L"C 4"}, {61, L"C# 4"}, {127, L"G 9"}}) {
        Receive(GetWidget("padBank2/pad3/midiNote").With(GetFavorite(), note));
        EXPECT_EQ(TextAt(pad + "noteNameLabel") + L' ' + TextAt(pad + "octaveNameLabel"), name);
    }
    // Here the name has no octave, so indexes 0 and 24 both read C. The order jumps up and down,
    // which makes the list scroll both ways.
    for (const auto& [index, name] : {std::pair{11, L"B"}, {0, L"C"}, {13, L"C#"}, {24, L"C"}, {16, L"E"}}) {
        ClickToNeighbour(GetWidget("/transpose"), index);
        EXPECT_EQ(TextAt("keyboard/transposePanel/label"), name);
    }
}

} // namespace
} // namespace Testing
