/*
 * Tests editing in a text box: keys, pointer, clipboard, validation, looks, caret and scrolling.
 * Most tests send input through the fixture and compare State(), which draws text, caret and
 * selection as one string. Where drawing matters, they search the painted pixels for the caret or
 * sample the look colours. The box starts with the focus, and a second control gives Tab and
 * clicks somewhere to take it.
 */
#include "kioframework/controls/TextBox.h"

#include "controls/FieldSkins.h"
#include "kioframework/renderer/MeasurementRenderer.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using namespace LookIndex;
using enum VirtualKey;

constexpr Modifiers kCtrl = ModifierState::kCtrl;
constexpr Modifiers kShift = ModifierState::kShift;
constexpr int kBoxWidth = 100;

/// The box has the focus, and a button follows it.
class TextBoxTest : public ControlsTest {
public:
    TextBoxTest() { OpenBox("States"); }

    void OpenBox(const std::string& looks)
    {
        StringTables strings = EditHotKeys();
        // The label serves as the placeholder of an empty box without the focus and is not part of
        // GetText().
        strings["Test.Control|box"]["LABEL"] = "Name";
        Open({{"Framework.TextBox", "box", {10, 10, kBoxWidth, 20}, looks},
              {"Framework.Button", "next", {10, 50, 20, 20}}},
             strings);
    }

    LTextBox& Box() { return Find<LTextBox>("box"); }

    /// The text with "|" at the caret and brackets around the selection.
    std::string State()
    {
        const LTextBox& box = Box();
        String state;
        // Runs one step past the last character, so that a caret or bracket at the end of the text
        // is written too.
        for (int position = 0; position <= static_cast<int>(box.GetText().GetLength()); ++position) {
            if (box.GetSelectionLength() > 0 && position == box.GetSelectionStart())
                state += L'[';
            if (position == box.GetCaret())
                state += L'|';
            // The order of these checks keeps the caret inside the brackets at either end: "abc"
            // fully selected gives "[|abc]" with the caret at 0 and "[abc|]" with it at 3.
            if (box.GetSelectionLength() > 0 && position == box.GetSelectionStart() + box.GetSelectionLength())
                state += L']';
            state += box.GetText().Mid(position, 1);
        }
        return state.ToUtf8();
    }

    /// Where the caret stands behind that much of the text.
    int Behind(const String& prefix)
    {
        // Rounds the measured width and steps one pixel back, so a prefix 12.4 wide puts the caret
        // in column 11.
        return RoundToInt(LMeasurementRenderer::GetCurrent().MeasureString(prefix, *Box().GetFontDescriptor()).width) -
               1;
    }

    Spot At(const String& prefix) { return {"box", Behind(prefix), 8}; }

    /// The column in which the caret shows, or -1. No letter reaches into the top row.
    int FindCaret(Platform::Argb color = Color::kBlack, int row = 0)
    {
        // Scans from the left and returns the first match, so a row that letters reach into could
        // give a letter's column instead.
        for (int x = 0; x < kBoxWidth; ++x) {
            if (Pixel({"box", x, row}) == color)
                return x;
        }
        return -1;
    }
};

TEST_F(TextBoxTest, KeysMoveSelectAndDelete)
{
    struct Stroke {
        VirtualKey key;
        Modifiers modifiers = ModifierState::kNone;
    };
    // Each case starts from "one  t|wo six", with two spaces after "one". For example, Shift+Left
    // twice takes the caret from 6 to 4 and leaves " t" selected, written "one [| t]wo six".
    const struct {
        std::vector<Stroke> strokes;
        const char* state;
    } cases[] = {
        {{{Home}, {Left}, {Back}}, "|one  two six"},
        {{{End}, {Right}, {Delete}}, "one  two six|"},
        {{{Left, kShift}, {Left, kShift}}, "one [| t]wo six"},
        {{{Left, kShift}, {Right, kShift}, {Right, kShift}}, "one  t[w|]o six"},
        {{{Right, kShift}, {Left}}, "one  t|wo six"},
        {{{Left, kCtrl}, {Left, kCtrl}}, "|one  two six"},
        {{{Right, kCtrl}}, "one  two |six"},
        {{{Right, kCtrl | kShift}, {Right, kCtrl | kShift}}, "one  t[wo six|]"},
        {{{End, kShift}, {Home, kShift}}, "[|one  t]wo six"},
        {{{End}, {Right}, {Home, kShift}}, "[|one  two six]"},
        {{{End}, {Right}, {Left, kCtrl | kShift}}, "one  two [|six]"},
        {{{Back}}, "one  |wo six"},
        {{{Delete, kShift}}, "one  |wo six"},
        {{{Delete}}, "one  t|o six"},
        {{{Delete, kCtrl}}, "one  t|"},
        {{{Home, kShift}, {Delete, kCtrl}}, "|wo six"},
        {{{Up}, {Down, kShift}, {Home, kCtrl}, {Left, ModifierState::kAlt}}, "one  t|wo six"},
    };
    for (const auto& [strokes, state] : cases) {
        Box().SetText({});
        Type(L"one  two six");
        Box().SetCaret(6, false);
        for (const Stroke& stroke : strokes)
            Key(stroke.key, stroke.modifiers);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(TextBoxTest, TypingReplacesTheSelectionEvenWithTheSameCharacter)
{
    NotificationRecorder changes(Box(), {NID_TEXTBOX_TEXT_CHANGE});
    Type(L"1");
    Key(Home, kShift);
    Type(L"12ä€");
    EXPECT_EQ(State(), "12ä€|");
    EXPECT_EQ(Box().SetText(L"12ä€"), S_FALSE);
    // The first "1" counts once. Typing "1" over the selected "1" changes nothing, the next three
    // characters count once each, and setting the same text adds none: 1 + 3 = 4.
    EXPECT_EQ(changes.Count(), 4);
}

TEST_F(TextBoxTest, TypingKeepsToTheAcceptedCharactersAndTheMaximumLength)
{
    Box().SetAcceptedCharacters(L"12");
    Type(L"1a2");
    // With false the list names refused characters instead. "1a2" left "12" before, and now "1ab"
    // adds "ab".
    Box().SetAcceptedCharacters(L"12", false);
    Type(L"1ab");
    EXPECT_EQ(State(), "12ab|");

    Key(Home);
    // The new limit cuts "12ab" to "12a", which leaves no room for "c". Selecting the "a" then
    // frees one place, so "d" fits and "e" does not.
    Box().SetMaxLength(3);
    Type(L"c");
    EXPECT_EQ(State(), "12a|");
    Key(Left, kShift);
    Type(L"de");
    EXPECT_EQ(State(), "12d|");
}

TEST_F(TextBoxTest, PointerPlacesTheCaretAndSelects)
{
    Box().SetText(L"one  two six");
    Click(At(L"on"));
    EXPECT_EQ(State(), "on|e  two six");
    EXPECT_EQ(Window().cursor, App().LoadCursor(CursorName::kIBeam));
    Hold(kShift);
    // Shift extends from the caret that the first click left at 2, while the Ctrl click below
    // drops that selection and takes the whole word.
    Click(At(L"one  t"));
    EXPECT_EQ(State(), "on[e  t|]wo six");
    Hold(kCtrl);
    Click(At(L"one  two s"));
    EXPECT_EQ(State(), "one  two [six|]");
    Hold(ModifierState::kNone);

    // The drag ends far below the box and left of it, yet still selects back to the start of the
    // text.
    Drag(At(L"one "), {0, 200});
    EXPECT_EQ(State(), "[|one ] two six");
    DoubleClick(At(L"o"));
    EXPECT_EQ(State(), "[one|]  two six");
    DoubleClick(At(L"one  "));
    EXPECT_EQ(State(), "one  [two|] six");
}

TEST_F(TextBoxTest, CutsCopiesAndPastes)
{
    Type(L"abcd");
    Key(C, kCtrl);
    // Copying without a selection must leave the clipboard untouched rather than store an empty
    // text.
    EXPECT_EQ(desktop.clipboard.text, std::nullopt);

    // Both end characters are included and may come in either order: (2, 1) covers characters 1
    // and 2, the "bc" of "abcd".
    Box().SelectRange(2, 1);
    Key(X, kCtrl);
    EXPECT_EQ(State(), "a|d");
    EXPECT_EQ(desktop.clipboard.text, "bc");
    Key(V, kCtrl);
    EXPECT_EQ(State(), "abc|d");

    Key(Left, kShift);
    Key(V, kCtrl);
    EXPECT_EQ(State(), "abbc|d");
    Key(End, kShift);
    Key(C, kCtrl);
    EXPECT_EQ(State(), "abbc[d|]");
    EXPECT_EQ(desktop.clipboard.text, "d");
}

TEST_F(TextBoxTest, CutThatCannotReachTheClipboardDeletesNothing)
{
    Type(L"abc");
    Key(Home, kShift);
    desktop.clipboard.refusesWrites = true;
    // The clipboard write has to succeed before anything is deleted, or the user would lose the
    // text.
    EXPECT_EQ(Box().PerformEdit(EditKind::Cut), E_FAIL);
    EXPECT_EQ(State(), "[|abc]");
}

TEST_F(TextBoxTest, PasteNeedsATextThatFits)
{
    Type(L"ab");
    Box().SetMaxLength(4);
    // "cde" would make five characters where four are allowed, and the empty optional stands for a
    // clipboard without text.
    for (const std::optional<std::string>& content : {std::optional<std::string>("cde"), {}}) {
        desktop.clipboard.CopyElsewhere(content);
        EXPECT_FALSE(Box().IsEditEnabled(EditKind::Paste));
        EXPECT_EQ(Box().PerformEdit(EditKind::Paste), E_FAIL);
    }
    desktop.clipboard.CopyElsewhere("c😀e");
    // Selecting "b" gives up its place: "a" and three pasted characters, the emoji counted as one,
    // just reach the limit of 4.
    Key(Left, kShift);
    Key(V, kCtrl);
    EXPECT_EQ(State(), "ac😀e|");
}

TEST_F(TextBoxTest, PastedLinesCanBeReachedAndDeleted)
{
    desktop.clipboard.CopyElsewhere("ab\n\ncd\n");
    Key(V, kCtrl);
    Click({"box", 90, 3});
    EXPECT_EQ(State(), "ab|\n\ncd\n");
    // End goes to the end of the whole text and not of the line, so Back removes all the line
    // breaks along with "cd".
    Key(End, kShift);
    Key(Back);
    EXPECT_EQ(State(), "ab|");
}

TEST_F(TextBoxTest, CorrectionIsShownBeforeTheTextCountsAndLeavesTheCaretUsable)
{
    Type(L"000");
    NotificationRecorder events(Box(), {NID_TEXTBOX_VALIDATING, NID_TEXTBOX_TEXT_CHANGE, NID_TEXTBOX_VALIDATED});
    events.onReceive = [](const LNotification& notification) {
        if (notification.GetId() == NID_TEXTBOX_VALIDATING)
            notification.GetParameterAs<LTextValidationParams>()->text = L"0";
    };
    Key(Return);
    EXPECT_THAT(events.Take(),
                testing::ElementsAre(NID_TEXTBOX_VALIDATING, NID_TEXTBOX_TEXT_CHANGE, NID_TEXTBOX_VALIDATED));
    // The caret stood at 3 in a text that now has one character. It must come back within the text
    // for "1" to land behind "0".
    Type(L"1");
    EXPECT_EQ(State(), "01|");
}

TEST_F(TextBoxTest, RefusedTextKeepsTheFocus)
{
    NotificationRecorder events(Box(), {NID_TEXTBOX_VALIDATING, NID_TEXTBOX_VALIDATED});
    events.onReceive = [](const LNotification& notification) {
        auto* validation = notification.GetParameterAs<LTextValidationParams>();
        validation->valid = validation->text == L"ok";
    };
    Type(L"o");
    Key(Tab);
    // Both ways of leaving, by key and by pointer, are tried while "o" is refused. Adding "k"
    // makes the accepted "ok".
    Click("next");
    EXPECT_EQ(FocusPath(), "box");
    EXPECT_EQ(events.Count(NID_TEXTBOX_VALIDATED), 0);

    Type(L"k");
    Key(Tab);
    EXPECT_EQ(FocusPath(), "next");
}

TEST_F(TextBoxTest, LooksShowSelectionPlaceholderAndState)
{
    // Column 5 lies within the selection or placeholder, column 90 beyond the text, so the pair
    // shows both looks at once.
    const auto looks = [&] { return std::pair(Pixel({"box", 5, 0}), Pixel({"box", 90, 0})); };
    const auto states = [](int start, int end) { return std::pair(StateColor(start), StateColor(end)); };
    Key(Tab);
    EXPECT_EQ(Box().GetText(), L"");
    EXPECT_EQ(looks(), states(TextBoxLook::kPlaceholder, TextBoxLook::kAroundPlaceholder));

    Key(Tab);
    Type(L"abc");
    Key(Home, kShift);
    EXPECT_EQ(looks(), states(TextBoxLook::kSelection, kFocusedOffset));
    Move("box");
    EXPECT_EQ(looks(), states(TextBoxLook::kSelection + kHover, kFocusedOffset + kHover));
    App().SetSkin(0);
    EXPECT_EQ(State(), "[|abc]");
    // Text and selection survive the skin change, but the hover state is taken from the box
    // itself: the bool adds 0 or 1 to the look index.
    EXPECT_EQ(looks().first, StateColor(TextBoxLook::kSelection + Box().IsPointerInside()));

    Click("next");
    EXPECT_EQ(looks(), states(kNormal, kNormal));
    Box().SetEnabled(false);
    EXPECT_EQ(looks(), states(kDisabled, kDisabled));
}

TEST_F(TextBoxTest, CaretBlinksOnlyWhileTheBoxHasTheFocus)
{
    Type(L"ac");
    // Counted from the last key, the caret shows at 495 ms, is gone at 505 ms and is back at 810
    // ms, so it stays on longer than off.
    AdvanceTime(495ms);
    EXPECT_EQ(FindCaret(), Behind(L"ac"));
    AdvanceTime(10ms);
    EXPECT_EQ(FindCaret(), -1);
    AdvanceTime(305ms);
    EXPECT_EQ(FindCaret(), Behind(L"ac"));

    Key(Tab);
    EXPECT_EQ(FindCaret(), -1);
    // A box that kept its idle request after losing the focus would go on being woken for a caret
    // it does not show.
    EXPECT_EQ(Box().GetIdleRequestCount(), 0);
    Key(Tab);
    EXPECT_EQ(FindCaret(), Behind(L"ac"));
}

TEST_F(TextBoxTest, CaretIsWhiteOnADarkLookAndShowsInAnEmptyBox)
{
    OpenBox("Blue");
    EXPECT_NE(FindCaret(Color::kWhite), -1);
}

TEST_F(TextBoxTest, CaretAndClicksFollowCentredText)
{
    // This look must be defined before OpenBox() names it. It centres the text and starts it 4
    // pixels down, so the caret is absent from row 0 and found in row 4.
    definitions =
        R"(<Looks><Look Name="Centred">
        <ClientPart Name="White" OffsetLeft="0" OffsetTop="0" OffsetRight="0" OffsetBottom="0"/>
        <TextProperties TextLeftRel="0" TextLeftAbs="0"
        TextRightRel="1" TextRightAbs="0" TextHAlign="0.5" TextTopRel="0" TextTopAbs="4" TextBottomRel="1"
        TextBottomAbs="0" TextVAlign="0" TextForegroundPart="Black"/></Look></Looks>
        <LookLists><LookList Name="Centred" NumLooks="1"><Look Name="Centred" Index="0"/></LookList></LookLists>)";
    OpenBox("Centred");
    Type(L"aaaa");
    Click("box");
    // A click in the middle of the box falls in the middle of the centred text, between the second
    // and third "a".
    EXPECT_EQ(State(), "aa|aa");
    EXPECT_EQ(FindCaret(), -1);
    EXPECT_NEAR(FindCaret(Color::kBlack, 4), kBoxWidth / 2.0, 1);
}

TEST_F(TextBoxTest, LongTextScrollsWithTheCaretAndWithADraggedSelection)
{
    const String text = L"a rather more enormous sum over enormous sums";
    Type(text);
    EXPECT_GE(FindCaret(), kBoxWidth - 4);
    EXPECT_EQ(Box().GetToolTip(), text);
    Key(Home);
    EXPECT_EQ(Box().GetScrollOffset().x, 0);

    Press({"box", 0, 8});
    // Holding the pointer 10 pixels past the right edge scrolls as time passes. The selection is
    // therefore incomplete at first and reaches the end within the two seconds.
    Move({"box", kBoxWidth + 10, 8});
    EXPECT_NE(Box().GetSelectedText(), text);
    AdvanceTime(2s);
    Release();
    EXPECT_EQ(Box().GetSelectedText(), text);

    Key(Tab);
    EXPECT_EQ(Box().GetScrollOffset().x, 0);
    EXPECT_EQ(Box().GetIdleRequestCount(), 0);
}

} // namespace
} // namespace Testing
