#include "controls/ListSkins.h"
#include "kioframework/utilities/storage/Holder.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;
using testing::IsEmpty;

/// Refuses the items whose text is "no".
class PickyList : public LListBox {
public:
    using LListBox::LListBox;

protected:
    bool IsItemSelectable(std::int32_t index) const override { return GetItemText(index) != L"no"; }
};

class ListBoxTest : public ControlsTest {
protected:
    /// Four rows, of items that read "0", "1", ...
    void OpenList(int itemCount, const SkinControl& skin = List("list", 4))
    {
        Open({skin}, {{"Test.Control|list", NumberedItems(itemCount)}});
    }

    LListBox& Box() { return Find<LListBox>("list"); }
    LListBoxItem& Row(int row) { return *Box().GetItemControl(row); }
    int Look(int row) { return Row(row).GetFirstWeightedLookIndex(); }
    std::vector<int> Selected() { return Box().GetSelectedIndices(); }
    std::pair<int, int> AnchorAndFocus() { return {Box().GetAnchorIndex(), Box().GetFocusIndex()}; }

    void ClickRow(int row, Modifiers modifiers = ModifierState::kNone)
    {
        Hold(modifiers);
        Click(Row(row));
        Hold(ModifierState::kNone);
    }
};

// ---- Rows ----

TEST_F(ListBoxTest, MakesOnlyTheRowsThatCoverItsHeight)
{
    OpenList(100);
    EXPECT_EQ(RowTexts(Box()), "0 1 2 3");
    EXPECT_EQ(TryFind("list/templateItem"), nullptr);

    Box().SetAxisLayout(Axis::Y, Box().GetLayout().y.position, {.absolute = 5.5 * kRowHeight});
    EXPECT_EQ(RowTexts(Box()), "0 1 2 3 4 5");
}

TEST_F(ListBoxTest, RowsShowTheirState)
{
    OpenList(3);
    Box().SetItemAlternate(1, true);
    Box().SetItemSeparator(2, true);
    EXPECT_THAT((std::vector{Look(0), Look(1), Look(2), Look(3)}), ElementsAre(0, 3, 13, 6));
    EXPECT_EQ(RowTexts(Box()), "0 1 - -");

    Move(Row(1));
    EXPECT_EQ(Pixel(Row(1)), StateColor(4));
    Press(Row(0));
    EXPECT_EQ(Look(0), 9);
    Move(Row(1));
    EXPECT_EQ(Look(0), 8) << "a press that has left its row";
    Release({300, 200});
    EXPECT_EQ(Look(0), 7);

    Box().SetEnabled(false);
    EXPECT_THAT((std::vector{Look(0), Look(1)}), ElementsAre(13, 6));
}

TEST_F(ListBoxTest, CutOffTextIsTheRowsToolTip)
{
    OpenList(1);
    AppendItems(Box(), {std::string(60, 'W')});
    EXPECT_EQ(Row(0).GetToolTip(), L"");
    EXPECT_EQ(Row(1).GetToolTip(), Row(1).GetText());
}

TEST_F(ListBoxTest, TemplateThatCoversNothingEndsTheFilling)
{
    SkinControl flat = RowTemplate();
    flat.rect.height = 0;
    OpenList(3, List("list", 4, "Framework.ListBox", flat));
    AppendItems(Box(), {"a", "b"});
    EXPECT_EQ(Box().GetRowCount(), 1);
    EXPECT_EQ(Box().GetRowHeight(), LListBox::kDefaultRowHeight);

    OpenList(3, List("list", 4, "Framework.ListBox", RowTemplate("Framework.Label")));
    EXPECT_EQ(Box().GetRowCount(), 0);
}

TEST_F(ListBoxTest, FixedRowsAreCollectedUpToTheFirstGapAndKeepTheirItems)
{
    SkinControl list{"Framework.ListBox", "list", {10, 10, 120, kRowHeight}, "White", {VerticalBar()}};
    StringTables strings;
    for (const int number : {1, 2, 4}) {
        const std::string name = "item" + std::to_string(number);
        list.children.push_back({"Framework.ListBoxItem", name, {0, (number - 1) * kRowHeight, 40, kRowHeight}});
        strings["Framework.ListBox|" + name] = {{"LABEL", name}};
    }
    Open({list}, strings);
    EXPECT_EQ(ItemTexts(Box()), "item1 item2");

    Click(Row(0));
    Key(VirtualKey::Down);
    EXPECT_EQ(RowTexts(Box()), "item1 item2");
    EXPECT_TRUE(Row(1).IsSelected());
    EXPECT_EQ(Row(1).GetAbsolutePosition().y, 10);
}

TEST_F(ListBoxTest, RowsSurviveTheRemovalOfAnEarlierChild)
{
    SkinControl list = List("list", 4);
    list.children.insert(list.children.begin(), {.name = "extra"});
    OpenList(4, list);
    Box().RemoveChild(&Find("list/extra"));
    Idle();
    ClickRow(3);
    EXPECT_THAT(Selected(), ElementsAre(3));
    EXPECT_EQ(RowTexts(Box()), "0 1 2 3");
}

TEST_F(ListBoxTest, NewSkinMakesNewRowsForTheSameItems)
{
    SkinControl lowRow = RowTemplate();
    lowRow.rect.height = kRowHeight / 2;
    OpenXml(SkinXml({{MainControl({List("list", 4)})}, {MainControl({List("list", 3, "Framework.ListBox", lowRow)})}}),
            StringsXml({{"Test.Control|list", NumberedItems(20)}}));
    ClickRow(1);
    App().SetSkin(1);
    EXPECT_EQ(RowTexts(Box()), "0 1 2 3 4 5");
    EXPECT_TRUE(Row(1).IsSelected());

    Wheel(Row(0), -1);
    ClickRow(5);
    EXPECT_THAT(Selected(), ElementsAre(6));
}

TEST_F(ListBoxTest, ExpandingTemplateFitsTheListToItsWidestItem)
{
    SkinControl row = RowTemplate();
    row.attributes += R"( TextOverflowXType="Expand")";
    OpenList(2, List("list", 4, "Framework.ListBox", row));
    const double skinWidth = Box().GetWidth();
    EXPECT_EQ(skinWidth, 120);

    AppendItems(Box(), {std::string(20, 'W')});
    const double wide = Box().GetWidth();
    EXPECT_GT(wide, skinWidth);
    EXPECT_FALSE(Row(2).IsTextClipped());

    Box().SetItemCount(10);
    EXPECT_EQ(Box().GetWidth(), wide + Find("list/vBar").GetWidth());
    Box().RemoveItem(2);
    EXPECT_EQ(Box().GetWidth(), skinWidth);
}

// ---- Items ----

TEST_F(ListBoxTest, StringTableLeavesGapsEmptyAndSkipsWildNumbers)
{
    Open({List("list", 4)},
         {{"Test.Control|list", {{"ITEM.00", "a"}, {"ITEM.02", "c"}, {"ITEM.-1", "x"}, {"ITEM.65536", "x"}}}});
    EXPECT_EQ(ItemTexts(Box()), "a - c");
    EXPECT_EQ(Box().LoadItemsFromStringTable(nullptr), E_INVALIDARG);
}

TEST_F(ListBoxTest, IndicesOutOfRangeAreRefused)
{
    OpenList(3);
    Box().SelectAlone(1);
    for (const Result result : {Box().InsertItem(4, nullptr), Box().InsertItem(-1, nullptr), Box().RemoveItem(3),
                                Box().RemoveItem(-1), Box().SelectRange(-1, 1, true), Box().SelectRange(0, 3, true),
                                Box().SetItemHidden(3, true), Box().EnsureVisible(3), Box().SetItemCount(-1)})
        EXPECT_EQ(result, E_INVALIDARG);
    EXPECT_EQ(ItemTexts(Box()), "0 1 2");
    EXPECT_EQ(AnchorAndFocus(), std::pair(1, 1));
}

TEST_F(ListBoxTest, AnchorAndFocusFollowInsertionsAndRemovals)
{
    OpenList(6);
    Box().SelectRange(2, 4, true);
    Box().InsertItem(2, MakeStringable(L"new"));
    EXPECT_EQ(AnchorAndFocus(), std::pair(3, 5));
    Box().RemoveItem(0);
    EXPECT_EQ(AnchorAndFocus(), std::pair(2, 4));
    Box().RemoveItem(3);
    EXPECT_EQ(AnchorAndFocus(), std::pair(kNoItem, kNoItem));
    EXPECT_EQ(ItemTexts(Box()), "1 new 2 4 5");
}

TEST_F(ListBoxTest, RemovingItemsScrollsBackAndTakesTheBarAway)
{
    OpenList(6);
    Box().EnsureVisible(5);
    Box().RemoveItem(5);
    EXPECT_EQ(RowTexts(Box()), "1 2 3 4");
    Box().RemoveItem(0);
    EXPECT_FALSE(Find("list/vBar").IsVisible(true));
    EXPECT_EQ(Box().RemoveAllItems(), S_OK);
    EXPECT_EQ(RowTexts(Box()), "- - - -");
}

TEST_F(ListBoxTest, SortingIgnoresCaseAndKeepsTheSelectionOnItsItem)
{
    OpenList(0);
    AppendItems(Box(), {"d", "b", "A", "c"});
    ClickRow(0);
    NotificationRecorder changes(Box(), {NID_SELECTION_CHANGE});
    EXPECT_TRUE(Box().Sort());
    EXPECT_EQ(RowTexts(Box()), "A b c d");
    EXPECT_THAT(Selected(), ElementsAre(3));
    EXPECT_EQ(AnchorAndFocus(), std::pair(3, 3));
    EXPECT_EQ(changes.Count(), 0);

    Box().SetSortOnInsert(true);
    AppendItems(Box(), {"Bb"});
    EXPECT_EQ(ItemTexts(Box()), "A b Bb c d");
}

TEST_F(ListBoxTest, SearchesByText)
{
    OpenList(0);
    AppendItems(Box(), {"a", "b", "A"});
    EXPECT_EQ(Box().FindItemByText(L"a", false), 2);
    EXPECT_EQ(Box().FindItemByText(L"a", true), 0);
    EXPECT_EQ(Box().SelectItemByText(L"a", 0, false), 2);
    EXPECT_EQ(Box().SelectItemByText(L"b", 1, false), 1);
    EXPECT_EQ(Box().SelectItemByText(L"B", kNoItem, true), kNoItem);
}

TEST_F(ListBoxTest, HiddenItemsAreSkippedByRowsPointerAndKeys)
{
    OpenList(8);
    Box().SelectAlone(0);
    Box().SetItemHidden(0, true);
    Box().SetItemHidden(2, true);
    EXPECT_EQ(RowTexts(Box()), "1 3 4 5");
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(Box().ItemAtPoint({10, kListFrame + kRowHeight}), 3);

    ClickRow(0);
    Key(VirtualKey::Up);
    Key(VirtualKey::Down);
    EXPECT_THAT(Selected(), ElementsAre(3));
    Wheel(Row(0), -1);
    EXPECT_EQ(RowTexts(Box()), "3 4 5 6");

    Box().SetAxisLayout(Axis::Y, Box().GetLayout().y.position, {.absolute = 7 * kRowHeight});
    EXPECT_EQ(RowTexts(Box()), "1 3 4 5 6 7 -");
}

// ---- Selecting ----

TEST_F(ListBoxTest, ClicksSelectAndAreReported)
{
    OpenList(10);
    NotificationRecorder sent(Box(), {NID_SELECTION_CHANGE, NID_ITEM_DOUBLE_CLICKED, NID_ITEM_RIGHT_CLICK});
    ClickRow(1);
    ClickRow(3);
    ClickRow(3);
    EXPECT_THAT(Selected(), ElementsAre(3));
    EXPECT_THAT(sent.Take(), ElementsAre(NID_SELECTION_CHANGE, NID_SELECTION_CHANGE));
    EXPECT_EQ(FocusPath(), "list");

    DoubleClick(Row(0));
    EXPECT_THAT(sent.Take(), ElementsAre(NID_SELECTION_CHANGE, NID_ITEM_DOUBLE_CLICKED));

    DoubleClick(Row(2), MouseButton::Right);
    EXPECT_EQ(sent.Last<LHolder<int>>().GetValue(), 2);
    EXPECT_THAT(sent.Take(), ElementsAre(NID_ITEM_RIGHT_CLICK));
    EXPECT_THAT(Selected(), ElementsAre(0));
}

TEST_F(ListBoxTest, ClickOnAShownItemNeverScrolls)
{
    OpenList(6);
    ClickRow(3);
    EXPECT_EQ(RowTexts(Box()), "0 1 2 3");
}

TEST_F(ListBoxTest, CtrlAndShiftExtendAMultipleSelection)
{
    OpenList(8, List("list", 8));
    Box().SetMultipleSelection(true);
    ClickRow(2, ModifierState::kShift);
    EXPECT_THAT(Selected(), ElementsAre(2)) << "without an anchor";
    ClickRow(5, ModifierState::kShift);
    ClickRow(3, ModifierState::kCtrl);
    EXPECT_THAT(Selected(), ElementsAre(2, 4, 5));
    ClickRow(7, ModifierState::kCtrl | ModifierState::kShift);
    EXPECT_THAT(Selected(), ElementsAre(2, 4, 5, 7));
    EXPECT_EQ(AnchorAndFocus(), std::pair(7, 7));

    Press(Row(4));
    EXPECT_EQ(Box().GetSelectedCount(), 4);
    Release();
    EXPECT_THAT(Selected(), ElementsAre(4));

    for (const VirtualKey key : {VirtualKey::Up, VirtualKey::Down, VirtualKey::Down})
        Key(key, ModifierState::kShift);
    EXPECT_THAT(Selected(), ElementsAre(3, 4, 5));
}

TEST_F(ListBoxTest, ToggleStyleTogglesOnEveryClickAndMovesTheFocusOn)
{
    OpenList(4);
    Box().SetMultipleSelection(true);
    Box().SetSelectionStyle(SelectionStyle::Toggle);
    for (const int row : {0, 3, 2, 2})
        ClickRow(row);
    EXPECT_THAT(Selected(), ElementsAre(0, 3));
    EXPECT_EQ(AnchorAndFocus(), std::pair(3, 3));
    ClickRow(3);
    EXPECT_EQ(AnchorAndFocus(), std::pair(0, 0));
    ClickRow(0);
    EXPECT_EQ(AnchorAndFocus(), std::pair(kNoItem, kNoItem));
}

TEST_F(ListBoxTest, ArrowsMoveTheSelectionAndOtherKeysTheBar)
{
    OpenList(20);
    NotificationRecorder activations(Box(), {NID_ITEM_ACTIVATED});
    Box().TakeFocus(true);
    Key(VirtualKey::Return);
    Key(VirtualKey::Up);
    EXPECT_THAT(Selected(), IsEmpty());

    for (int step = 0; step < 5; ++step)
        Key(VirtualKey::Down);
    EXPECT_EQ(RowTexts(Box()), "1 2 3 4");
    Key(VirtualKey::PageDown);
    EXPECT_EQ(RowTexts(Box()), "5 6 7 8");
    Key(VirtualKey::End);
    EXPECT_EQ(RowTexts(Box()), "16 17 18 19");
    EXPECT_THAT(Selected(), ElementsAre(4));

    Key(VirtualKey::Up);
    EXPECT_EQ(RowTexts(Box()), "3 4 5 6");
    Key(VirtualKey::Return);
    EXPECT_EQ(activations.Count(), 1);
}

TEST_F(ListBoxTest, ArrowsPassOverRefusedItemsAndStopAtTheEnds)
{
    Register<PickyList>(L"Test.PickyList");
    OpenList(0, List("list", 4, "Test.PickyList"));
    AppendItems(Box(), {"no", "a", "no", "b", "no"});
    Box().TakeFocus(true);
    for (const auto& [key, index] :
         {std::pair(VirtualKey::Down, 1), {VirtualKey::Up, 1}, {VirtualKey::Down, 3}, {VirtualKey::Down, 3}}) {
        Key(key);
        EXPECT_THAT(Selected(), ElementsAre(index));
    }
}

TEST_F(ListBoxTest, SubscriberMayEmptyOrCloseTheList)
{
    OpenList(10);
    NotificationRecorder changes(Box(), {NID_SELECTION_CHANGE});
    changes.onReceive = [&](const LNotification&) { Box().RemoveAllItems(); };
    ClickRow(2);
    EXPECT_EQ(Box().GetItemCount(), 0);

    AppendItems(Box(), {"a"});
    changes.onReceive = [&](const LNotification&) { Box().Close(); };
    ClickRow(0);
    EXPECT_EQ(TryFind("list"), nullptr);
}

} // namespace
} // namespace Testing
