#include "controls/ListSkins.h"
#include "kioframework/controls/MultiColumnListBox.h"
#include "kioframework/controls/TreeView.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

SkinControl At(int x, int y, SkinControl control)
{
    control.rect.x = x;
    control.rect.y = y;
    return control;
}

using ListRandomInputTest = ControlsTest;

TEST_F(ListRandomInputTest, ListsOfEveryKindLeaveNoStalePixels)
{
    const SkinControl checkedRow = RowTemplate("Framework.CheckedListBoxItem", {CheckBox()});
    const SkinControl checkedList = DropDownList(0, "Framework.CheckedListBox", checkedRow);
    Open({At(5, 5, List("list", 5)),
          At(135, 5, List("checked", 5, "Framework.CheckedListBox", checkedRow)),
          At(265, 5, List("tree", 5, "Framework.TreeView", RowTemplate("Framework.TreeViewItem", {CheckBox()}))),
          At(5, 200, Table("table", 2, 2)),
          {"Framework.ComboBox", "combo", {5, 120, 180, 60}, "States", {DropDownList(5)}},
          {"Framework.CheckedComboBox", "checkedCombo", {200, 200, 180, 60}, "States", {CheckBox(), checkedList}}},
         {{"Test.Control|list", NumberedItems(12)},
          {"Test.Control|checked", NumberedItems(12)},
          {"Test.Control|tree", NumberedItems(12)},
          {"Test.Control|combo", NumberedItems(128)},
          {"Test.Control|checkedCombo", NumberedItems(12)},
          {"Framework.listbox2ColumnSortable|listboxNoScroll1", NumberedItems(12)},
          {"Framework.listbox2ColumnSortable|listboxNoScroll2", NumberedItems(12)}});
    Find<LListBox>("list").SetMultipleSelection(true);
    for (const auto& [index, parent] : {std::pair(1, 0), {2, 1}, {3, 1}, {5, 4}, {6, 4}, {11, 10}})
        Find<LTreeView>("tree").SetItemParent(index, parent);

    EXPECT_TRUE(RepaintsCorrectlyUnderRandomInput(1, 600));

    const auto& table = Find<LMultiColumnListBox>("table");
    EXPECT_EQ(RowTexts(*table.GetColumn(0)), RowTexts(*table.GetColumn(1)));
    EXPECT_EQ(table.GetColumn(0)->GetSelectedIndices(), table.GetColumn(1)->GetSelectedIndices());
}

} // namespace
} // namespace Testing
