/*
 * Checks a combo box and its drop-down list: where the list opens, what chooses an item, what
 * closes the list without a choice, and how scrolling, focus and looks behave meanwhile. OpenCombo
 * builds the window and starts counting selection changes, a test then acts through Box, Items and
 * Row, and ExpectClosedOn compares the outcome. The items are numbered from 0, so the text of an
 * item is also its index. Change counts run on from one step of a test to the next.
 */
#include "kioframework/controls/ComboBox.h"

#include "controls/ListSkins.h"
#include "kioframework/controls/TextBox.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

constexpr int kBoxHeight = 22;
// Lies outside the box, its list and the "other" button, so a click here meets only the
// background.
constexpr LIntPoint kElsewhere{380, 150};

// A cap of 0 sets no limit on the rows; the list is then as long as its items and the window
// allow.
SkinControl Combo(int y, int capInRows = 0)
{
    return {"Framework.ComboBox", "combo", {20, y, 130, kBoxHeight}, "States", {DropDownList(capInRows)}};
}

class ComboBoxTest : public ControlsTest {
protected:
    // The recorder belongs to one box, so it is dropped before Open makes another. The new one
    // starts only after Open, which keeps the initial selection out of the count.
    void OpenCombo(int itemCount, const SkinControl& combo = Combo(10, 6))
    {
        changes.reset();
        Open({combo, {"Framework.Button", "other", {300, 10, 50, 20}}},
             {{"Test.Control|combo", NumberedItems(itemCount)}});
        changes.emplace(Box(), NotificationRecorder::Ids{NID_SELECTION_CHANGE});
    }

    LComboBox& Box() { return Find<LComboBox>("combo"); }
    LListBox& Items() { return *Box().GetListBox(); }
    // Takes a row on screen, not an item: with item 100 at the top, Row(0) is item 100.
    LListBoxItem& Row(int row) { return *Items().GetItemControl(row); }

    // Fits only lists whose item texts equal their indices, and needs OpenCombo first, as that
    // fills the recorder. The count is the total since then, not since the last call.
    void ExpectClosedOn(int index, int changeCount)
    {
        EXPECT_FALSE(Box().IsDropDownShown());
        EXPECT_EQ(Box().GetSelectedIndex(), index);
        EXPECT_EQ(Box().GetText().ToUtf8(), std::to_string(index));
        EXPECT_EQ(changes->Count(), changeCount);
    }

    std::optional<NotificationRecorder> changes;
};

TEST_F(ComboBoxTest, StartsOnTheInitialIndexIfThereIsSuchAnItem)
{
    SkinControl combo = Combo(10);
    // With three items, 3 is just past the end and -1 just before the start, so both select
    // nothing and leave the text empty. A parameter that is no number counts as 0.
    for (const auto& [param, index] : {std::pair("2", 2), {"text", 0}, {"3", kNoItem}, {"-1", kNoItem}}) {
        combo.params["INITIAL_SELECTED_INDEX"] = param;
        OpenCombo(3, combo);
        EXPECT_EQ(Box().GetSelectedIndex(), index);
        EXPECT_EQ(Box().GetText().ToUtf8(), index == kNoItem ? "" : std::to_string(index));
        EXPECT_FALSE(Box().IsDropDownShown());
    }
}

TEST_F(ComboBoxTest, OpensOnTheSideThatHasRoomInWholeRows)
{
    struct Case {
        int y, items, cap;
        bool downward;
        int rows;
    };
    // The wanted rows are the items, limited by the cap if there is one. Below is preferred if
    // they all fit there, then above. If neither side holds them, the list is cut to the whole
    // rows that fit: 8 of 128 below the box at 100, 7 above it at 160.
    for (const auto& [y, items, cap, downward, rows] : {
             Case{10, 3, 0, true, 3},     // All fit below.
             Case{200, 3, 0, true, 3},    // They do, although there is more room above.
             Case{268, 8, 0, false, 8},   // They fit above only.
             Case{100, 128, 0, true, 8},  // They fit nowhere.
             Case{160, 128, 0, false, 7}, //
             Case{180, 128, 4, true, 4},  // The cap fits below.
             Case{230, 128, 4, false, 4}, //
             Case{10, 0, 0, true, 1},     // An empty list opens too.
         }) {
        SCOPED_TRACE(testing::Message() << items << " items at " << y);
        OpenCombo(items, Combo(y, cap));
        Click(Box());
        ASSERT_TRUE(Box().IsDropDownShown());
        // The frame is counted twice, for the top and the bottom edge.
        const double height = rows * kRowHeight + 2 * kListFrame;
        // Downward the list begins at the lower edge of the box, so at 10 + 22 = 32 for the first
        // case. Upward its lower edge touches the top of the box, so it begins higher the more
        // rows it has.
        EXPECT_EQ(Items().GetAbsolutePosition(), (LPoint{20, downward ? y + kBoxHeight : y - height}));
        EXPECT_EQ(Items().GetSize(), (LPoint{Box().GetWidth(), height}));
        // The bar is needed only if some items are out of sight. The empty list has room for 1 row
        // and 0 items, so it gets none.
        EXPECT_EQ(Find("combo/listBox/vBar").IsVisible(true), rows < items);
    }
}

TEST_F(ComboBoxTest, TakesAChoiceByClickByDragAndByKeys)
{
    OpenCombo(10);
    Click(Box());
    Click(Row(2));
    ExpectClosedOn(2, 1);

    // The press alone opens the list, so one stroke can open it, pass over row 1 and choose row 5
    // on release. Passing over a row is not a change, hence only one more is counted.
    Press(Box());
    ASSERT_TRUE(Box().IsDropDownShown());
    Move(Row(1));
    Move(Row(5));
    EXPECT_EQ(Pixel(Row(5)), StateColor(LookIndex::kOnOffset));
    Release();
    ExpectClosedOn(5, 2);

    // The first Down only opens the list on item 5, the next two walk to 6 and 7, and Return takes
    // 7.
    for (const VirtualKey key : {VirtualKey::Down, VirtualKey::Down, VirtualKey::Down, VirtualKey::Return})
        Key(key);
    ExpectClosedOn(7, 3);
    EXPECT_EQ(FocusPath(), "combo");

    // Two more Returns end on the same item with the list closed, so no fourth change may be sent.
    Key(VirtualKey::Return);
    Key(VirtualKey::Return);
    ExpectClosedOn(7, 3);
}

TEST_F(ComboBoxTest, ClickChoosesTheRowUnderARestingPointerAfterAnArrowKey)
{
    OpenCombo(10);
    Click(Box());
    Move(Row(1));
    Key(VirtualKey::Down);
    EXPECT_EQ(Items().GetFocusIndex(), 2);
    // The press comes without a move before it, while the key has put the focus on item 2. The row
    // under the pointer must win, so item 1 is chosen.
    Press();
    Release();
    ExpectClosedOn(1, 1);
}

TEST_F(ComboBoxTest, ClosesWithoutAChange)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a click on the background", [&] { Click(kElsewhere); }},
        {"a click on another control", [&] { Click("other"); }},
        {"a click on the box", [&] { Click(Box()); }},
        {"a right click on the box", [&] { RightClick(Box()); }},
        {"a drag out of the list", [&] { Drag(Row(3), kElsewhere); }},
        {"Escape", [&] { Key(VirtualKey::Escape); }},
        {"another program", [&] { Deactivate(), Activate(); }},
    };
    OpenCombo(10);
    // Every way has to leave the list closed, since the next round opens it with a single click.
    // The count stays at 0 over all rounds.
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        Click(Box());
        ASSERT_TRUE(Box().IsDropDownShown());
        // Shows that the row pointed at in the round before has left no trace in the selection.
        EXPECT_THAT(Items().GetSelectedIndices(), ElementsAre(0));
        // Puts the focus on another row first, so that closing has something to discard.
        Move(Row(3));
        close();
        ExpectClosedOn(0, 0);
    }
    // After the last way the box must still react to the first click.
    Click(Box());
    EXPECT_TRUE(Box().IsDropDownShown());
}

TEST_F(ComboBoxTest, WheelStepsThroughEveryItemOfALongList)
{
    OpenCombo(128);
    Click(Box());
    // With 128 items and 6 rows the last possible top is 128 - 6 = 122. The pointer rests on row
    // 2, so the focused item is always the top plus 2.
    for (int top = 1; top <= 122; ++top) {
        Wheel(Row(2), -1);
        ASSERT_EQ(Items().GetFirstShown(), top);
        ASSERT_EQ(Items().GetFocusIndex(), top + 2) << "the selection stays under the pointer";
    }
    // At the end another notch changes nothing.
    Wheel(Row(2), -1);
    EXPECT_EQ(RowTexts(Items()), "122 123 124 125 126 127");
    for (int top = 121; top >= 100; --top) {
        Wheel(Row(2), 1);
        ASSERT_EQ(Items().GetFirstShown(), top);
    }
    // The loop upward stopped with item 100 at the top, so that is what row 0 chooses. All the
    // scrolling before it has sent no change.
    Click(Row(0));
    ExpectClosedOn(100, 1);
}

TEST_F(ComboBoxTest, ListMakesItsRowsWhenItFirstDropsDownAndScrollsAsIfItHadThem)
{
    OpenCombo(128);
    Box().SetSelectedIndex(9);
    ExpectClosedOn(9, 1);
    // The closed list has made a single row so far, although item 9 is already selected.
    EXPECT_EQ(Items().GetRowCount(), 1);

    Click(Box());
    // Item 9 is scrolled in just far enough to be the last of 6 rows, which makes 9 - 5 = 4 the
    // first.
    EXPECT_EQ(RowTexts(Items()), "4 5 6 7 8 9");
    Click(Row(1));
    ExpectClosedOn(5, 2);
}

TEST_F(ComboBoxTest, BarScrollsALongListAndLeavesItOpen)
{
    OpenCombo(128);
    Click(Box());
    Click("combo/listBox/vBar/inc");
    EXPECT_EQ(Items().GetFirstShown(), 1);
    // The channel moves by a page of 6 rows, from 1 to 7.
    Click("combo/listBox/vBar/channel");
    EXPECT_EQ(Items().GetFirstShown(), 7);
    Drag("combo/listBox/vBar/channel/thumb", {140, 290});
    // The thumb was dragged to the end, where the top is 122, so row 5 is item 127.
    Click(Row(5));
    ExpectClosedOn(127, 1);

    Click(Box());
    EXPECT_TRUE(Row(5).IsSelected()) << "it opens on its choice";
}

TEST_F(ComboBoxTest, KeysWalkALongListPastARestingPointer)
{
    OpenCombo(128);
    Click(Box());
    // The pointer stays here while the list scrolls beneath it. The focus must follow the keys and
    // not jump back to the row that slides under the pointer.
    Move(Row(0));
    for (int index = 1; index < 128; ++index) {
        Key(VirtualKey::Down);
        ASSERT_EQ(Items().GetFocusIndex(), index);
        // The focused item must be on a row at every step, so the list has to scroll along with
        // the keys.
        ASSERT_NE(Items().GetRowOfItem(index), kNoItem);
    }
    Key(VirtualKey::Return);
    ExpectClosedOn(127, 1);
}

TEST_F(ComboBoxTest, LookFollowsPointerFocusAndList)
{
    using namespace DropDownLook;
    OpenCombo(3);
    const auto look = [&] { return Box().GetFirstWeightedLookIndex(); };
    Click("other");
    EXPECT_EQ(look(), kClosed);
    Move(Box());
    EXPECT_EQ(look(), kClosedHover);
    Click(Box());
    EXPECT_EQ(look(), kOpenHoverFocused);
    Move(kElsewhere);
    EXPECT_EQ(look(), kOpenFocused);
    // Escape closes the list but leaves the focus on the box.
    Key(VirtualKey::Escape);
    EXPECT_EQ(look(), kClosedFocused);
    Move(Box());
    EXPECT_EQ(look(), kClosedHoverFocused);
    // Being disabled outranks both the pointer and the focus, which the box had until now.
    Box().SetEnabled(false);
    EXPECT_EQ(look(), DropDownLook::kDisabled);
}

TEST_F(ComboBoxTest, SelectionFromCodeNotifiesOnlyForAnotherItem)
{
    OpenCombo(8);
    Box().SetSelectedIndex(3);
    Box().SetSelectedIndex(3);
    ExpectClosedOn(3, 1);

    // The valid indices are 0 to 7. A call with -1 or 8 finds no item, keeps the text and sends no
    // change.
    for (const int index : {-1, 8}) {
        EXPECT_EQ(Box().SetSelectedIndex(index), kNoItem);
        EXPECT_EQ(Box().GetText(), L"3");
    }
    EXPECT_EQ(changes->Count(), 1);

    // The new item gets index 8, which was refused just before. Text is matched without regard to
    // case and then replaced by the item's own spelling; text that matches nothing stays but
    // clears the selection.
    AppendItems(Items(), {"abc"});
    Box().SetText(L"ABC");
    EXPECT_EQ(Box().GetSelectedIndex(), 8);
    EXPECT_EQ(Box().GetText(), L"abc");
    Box().SetText(L"none");
    EXPECT_EQ(Box().GetSelectedIndex(), kNoItem);
    EXPECT_EQ(Box().GetText(), L"none");
}

TEST_F(ComboBoxTest, ItemCountResizesAnOpenListAndDropsASelectionBeyondIt)
{
    OpenCombo(8);
    Box().SetSelectedIndex(3);
    Click(Box());
    // Item 3 is the last of four and stays selected. With three items it is gone, and the
    // selection becomes empty instead of moving to item 2.
    EXPECT_EQ(Box().SetItemCount(4), 4);
    EXPECT_EQ(Box().GetSelectedIndex(), 3);
    EXPECT_EQ(Items().GetClientRect().height, 4 * kRowHeight);
    Box().SetItemCount(3);
    EXPECT_EQ(Box().GetSelectedIndex(), kNoItem);
}

TEST_F(ComboBoxTest, SubscriberMayFillTheListAsItOpens)
{
    OpenCombo(1);
    NotificationRecorder opening(Box(), {NID_DROPDOWN_OPENING});
    // The notification has to come before the list is laid out, otherwise the two added items
    // would be missing from its rows.
    opening.onReceive = [&](const LNotification&) { AppendItems(Items(), {"a", "b"}); };
    Click(Box());
    EXPECT_EQ(RowTexts(Items()), "0 a b");
}

TEST_F(ComboBoxTest, BoxWithoutAListRefusesEverything)
{
    // The string table still has three items, but with no list child there is nothing to hold
    // them. The calls answer with a failure value and the click and the key do nothing.
    OpenCombo(3, {"Framework.ComboBox", "combo", {20, 10, 100, kBoxHeight}, "States"});
    Click(Box());
    Key(VirtualKey::Down);
    EXPECT_FALSE(Box().IsDropDownShown());
    EXPECT_EQ(Box().SetItemCount(2), E_FAIL);
    EXPECT_EQ(Box().SetSelectedIndex(0), kNoItem);
}

TEST_F(ComboBoxTest, EditableBoxMatchesTypedTextAndShowsTheChoice)
{
    SkinControl combo = Combo(10, 6);
    combo.children.push_back({"Framework.TextBox", "textBox", {0, 0, 100, kBoxHeight}});
    OpenCombo(20, combo);
    auto& text = Find<LTextBox>("combo/textBox");
    NotificationRecorder sent(Box(), {NID_TEXTBOX_TEXT_CHANGE, NID_TEXTBOX_VALIDATING, NID_TEXTBOX_VALIDATED});
    EXPECT_EQ(text.GetText(), L"0");

    // The text box covers the first 100 of the 130 pixels, so 120 hits the part of the box that
    // opens the list.
    Click({Box(), 120, 10});
    Click(Row(1));
    EXPECT_EQ(text.GetText(), L"1");

    Click(text);
    // The caret goes behind the "1", so that typing "2" makes "12". Take then drops what was sent
    // up to here.
    Key(VirtualKey::End);
    sent.Take();
    Type(L"2");
    // Leaving the text box validates the text and selects the item that matches it, here 12, as
    // the second change.
    Click("other");
    ExpectClosedOn(12, 2);
    EXPECT_THAT(sent.Take(), ElementsAre(NID_TEXTBOX_TEXT_CHANGE, NID_TEXTBOX_VALIDATING, NID_TEXTBOX_VALIDATED));

    Click({Box(), 120, 10});
    Click(text);
    EXPECT_FALSE(Box().IsDropDownShown());
    Key(VirtualKey::End);
    // "12x" matches no item, so the selection is cleared while the typed text stays.
    Type(L"x");
    Click("other");
    EXPECT_EQ(Box().GetSelectedIndex(), kNoItem);
    EXPECT_EQ(text.GetText(), L"12x");
}

TEST_F(ComboBoxTest, WorksOnAfterAChangeOfSkin)
{
    // This does not go through OpenCombo, so the recorder is empty and ExpectClosedOn must not be
    // called in this test.
    OpenXml(SkinXml({{MainControl({Combo(10, 6)})}, {MainControl({Combo(250, 4)})}}),
            StringsXml({{"Test.Control|combo", NumberedItems(20)}}));
    Box().SetSelectedIndex(10);
    Click(Box());
    App().SetSkin(1);
    EXPECT_FALSE(Box().IsDropDownShown());
    Click(Box());
    // The selection outlives the skin. The new list has 4 rows and ends on item 10, so it starts
    // at 10 - 3 = 7.
    EXPECT_EQ(RowTexts(Items()), "7 8 9 10");
    Click(Row(0));
    EXPECT_EQ(Box().GetSelectedIndex(), 7);
}

} // namespace
} // namespace Testing
