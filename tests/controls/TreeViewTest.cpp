/*
 * Tests a tree view that keeps its items in one flat list and gives each a level. Outline() writes
 * every item with a dot per level, while RowTexts() shows the visible rows, so structure and
 * display can be checked apart. Expander() takes a visible row and not an item index, which differ
 * once the tree is scrolled or collapsed.
 */
#include "kioframework/controls/TreeView.h"

#include "controls/ListSkins.h"
#include "kioframework/controls/Button.h"
#include "kioframework/utilities/storage/Holder.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

class TreeViewTest : public ControlsTest {
protected:
    TreeViewTest() { Reset(); }

    /// Makes the tree "A .B ..C .D E .F", where each dot is a level.
    void Reset()
    {
        Open({List("tree", 6, "Framework.TreeView", RowTemplate("Framework.TreeViewItem", {CheckBox()}))});
        AppendItems(Tree(), {"A", "B", "C", "D", "E", "F"});
        // Taken in this order, each item already stands at the end of its new parent's
        // descendants, so none changes its index and the later pairs stay valid.
        for (const auto& [index, parent] : {std::pair(1, 0), {2, 1}, {3, 0}, {5, 4}})
            Tree().SetItemParent(index, parent);
    }

    LTreeView& Tree() { return Find<LTreeView>("tree"); }
    LButton& Expander(int row) { return *Tree().GetItemControl(row)->GetCheckBox(); }

    std::string Outline()
    {
        std::string outline;
        for (int index = 0; index < Tree().GetItemCount(); ++index)
            outline +=
                (index ? " " : "") + std::string(Tree().GetLevel(index), '.') + Tree().GetItemText(index).ToUtf8();
        return outline;
    }
};

TEST_F(TreeViewTest, RowsAreIndentedAndOnlyParentsExpand)
{
    EXPECT_EQ(RowTexts(Tree()), "A B C D E F");
    EXPECT_EQ(Tree().GetItemRect(2).x, 2 * Expander(2).GetWidth());
    EXPECT_TRUE(Expander(1).IsEnabled(true));
    EXPECT_FALSE(Expander(2).IsEnabled(true));
    EXPECT_EQ(Tree().GetDescendantCount(0), 3);
    EXPECT_FALSE(Tree().Sort());
}

TEST_F(TreeViewTest, ItemShowsOnlyWhileAllItsAncestorsAreExpanded)
{
    NotificationRecorder changes(Tree(), {NID_ITEM_CHECK_CHANGE});
    Click(Expander(1));
    Click(Expander(0));
    EXPECT_EQ(RowTexts(Tree()), "A E F - - -");
    // With B, C and D hidden, the row after A is E, so the selection jumps from index 0 to 4.
    Key(VirtualKey::Down);
    EXPECT_THAT(Tree().GetSelectedIndices(), ElementsAre(4));

    Click(Expander(0));
    // B was collapsed before A and stays so when A opens again, which keeps C hidden.
    EXPECT_EQ(RowTexts(Tree()), "A B D E F -");
    Tree().Expand(1);
    EXPECT_EQ(RowTexts(Tree()), "A B C D E F");
    EXPECT_EQ(changes.Count(), 4);
}

TEST_F(TreeViewTest, ScrollingExpandsAndCollapsesNothing)
{
    AppendItems(Tree(), {"G", "H"});
    NotificationRecorder changes(Tree(), {NID_ITEM_CHECK_CHANGE});
    Wheel(Tree(), -2);
    EXPECT_EQ(RowTexts(Tree()), "C D E F G H");
    EXPECT_EQ(changes.Count(), 0);

    // Row 2 now shows E. Collapsing it hides F and leaves seven items for six rows, so the view
    // moves back by one to stay filled.
    Click(Expander(2));
    EXPECT_EQ(RowTexts(Tree()), "B C D E G H");
}

TEST_F(TreeViewTest, ItemMovesWithItsDescendantsToTheEndOfItsNewParent)
{
    struct Case {
        int index, parent, newIndex;
        const char* outline;
    };
    const char* unchanged = "A .B ..C .D E .F";
    // Moving B with C below E first takes two of six items out, so B lands at 4. Putting B below
    // its child, itself or the missing index 6 is refused and returns its old index.
    for (const auto& [index, parent, newIndex, outline] : {
             Case{1, 4, 4, "A .D E .F .B ..C"},
             Case{1, 3, 2, "A .D ..B ...C E .F"},
             Case{4, 1, 3, "A .B ..C ..E ...F .D"},
             Case{1, kNoItem, 2, "A .D B .C E .F"},
             Case{1, 2, 1, unchanged},
             Case{1, 1, 1, unchanged},
             Case{1, 6, 1, unchanged},
             Case{0, 4, 0, unchanged},
         }) {
        Reset();
        EXPECT_EQ(Tree().SetItemParent(index, parent), newIndex);
        EXPECT_EQ(Outline(), outline);
        EXPECT_EQ(RowTexts(Tree()), ItemTexts(Tree()));
    }
}

TEST_F(TreeViewTest, InsertionKeepsEveryItemWithItsParent)
{
    Tree().InsertItem(4, MakeStringable(L"X"));
    // Inserting at 0 shifts every index by one, so the stored parents must shift as well.
    Tree().InsertItem(0, MakeStringable(L"Y"));
    EXPECT_EQ(Outline(), "Y A .B ..C .D X E .F");
}

TEST_F(TreeViewTest, RemovalTakesTheDescendantsAndTheirSelectionAlong)
{
    Tree().SelectAlone(2);
    // A goes with its three descendants, and the return value is the 2 items left. The selected C
    // was among those removed.
    EXPECT_EQ(Tree().RemoveItem(0), 2);
    EXPECT_EQ(Outline(), "E .F");
    EXPECT_EQ(Tree().GetSelectedCount(), 0);
    EXPECT_EQ(Tree().GetFocusIndex(), kNoItem);

    // E loses its last child here, so its expander must become disabled.
    Tree().RemoveItem(1);
    EXPECT_FALSE(Expander(0).IsEnabled(true));
}

TEST_F(TreeViewTest, RemovingAChildControlLeavesNoIdleDebt)
{
    Tree().RemoveChild(&Find("tree/vBar"));
    Idle();
    // A request left behind by the removed scroll bar would keep this count above zero.
    EXPECT_EQ(Tree().GetIdleRequestCount(), 0);
}

} // namespace
} // namespace Testing
