#include "kioframework/controls/MultiColumnListBox.h"

#include "controls/ListSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

class MultiColumnListBoxTest : public ControlsTest {
protected:
    /// Two columns of three rows, with five items each.
    void OpenTable(int headerCount = 2)
    {
        Open({Table("table", 2, headerCount)});
        AppendItems(Column(0), {"b", "A", "e", "c", "d"});
        AppendItems(Column(1), {"1", "2", "3", "5", "4"});
    }

    LMultiColumnListBox& Box() { return Find<LMultiColumnListBox>("table"); }
    LListBox& Column(int column) { return *Box().GetColumn(column); }
    LListBoxItem& Cell(int column, int row) { return *Column(column).GetItemControl(row); }
    std::string Shown() { return RowTexts(Column(0)) + " | " + RowTexts(Column(1)); }
};

TEST_F(MultiColumnListBoxTest, HoverAndPressShowInEveryColumn)
{
    OpenTable();
    Move(Cell(1, 2));
    EXPECT_EQ(Pixel(Cell(0, 2)), StateColor(LookIndex::kHover));
    Move(Cell(0, 1));
    EXPECT_EQ(Pixel(Cell(1, 2)), StateColor(LookIndex::kNormal));
    Press();
    EXPECT_EQ(Pixel(Cell(1, 1)), StateColor(LookIndex::kPressed + LookIndex::kOnOffset));
    Release({390, 290});
    EXPECT_EQ(Pixel(Cell(1, 1)), StateColor(LookIndex::kOnOffset));

    Wheel(Cell(0, 0), -2);
    EXPECT_THAT((std::vector{Pixel(Cell(1, 0)), Pixel(Cell(1, 1)), Pixel(Cell(1, 2))}),
                ElementsAre(StateColor(LookIndex::kHover), StateColor(0), StateColor(0)));
}

TEST_F(MultiColumnListBoxTest, SelectionIsSharedAndReportedOnce)
{
    OpenTable();
    NotificationRecorder sent(Box(), {NID_SELECTION_CHANGE, NID_ITEM_DOUBLE_CLICKED, NID_ITEM_ACTIVATED});
    Click(Cell(0, 0));
    DoubleClick(Cell(1, 2));
    EXPECT_THAT(Column(0).GetSelectedIndices(), ElementsAre(2));

    Key(VirtualKey::Down);
    Key(VirtualKey::Return);
    EXPECT_THAT(Column(1).GetSelectedIndices(), ElementsAre(3));
    EXPECT_EQ(Shown(), "e c d | 3 5 4");
    EXPECT_THAT(sent.Take(), ElementsAre(NID_SELECTION_CHANGE, NID_SELECTION_CHANGE, NID_ITEM_DOUBLE_CLICKED,
                                         NID_SELECTION_CHANGE, NID_ITEM_ACTIVATED));
}

TEST_F(MultiColumnListBoxTest, ColumnsScrollTogetherBelowTheirHeaders)
{
    OpenTable();
    const LPoint headerPosition = Find("table/buttonColumnHeader1").GetAbsolutePosition();
    Wheel(Cell(1, 0), -1);
    EXPECT_EQ(Shown(), "A e c | 2 3 5");
    Click("table/vBar/inc");
    Click("table/vBar/inc");
    EXPECT_EQ(Shown(), "e c d | 3 5 4");
    EXPECT_EQ(Find("table/buttonColumnHeader1").GetAbsolutePosition(), headerPosition);

    Column(1).SelectAlone(0);
    EXPECT_EQ(Shown(), "b A e | 1 2 3");
}

TEST_F(MultiColumnListBoxTest, BarShowsAsSoonAsTheRowsBelowTheHeadersAreTooFew)
{
    OpenTable();
    for (const int count : {4, 3}) {
        Column(0).SetItemCount(count);
        EXPECT_EQ(Box().IsBarShown(Axis::Y), count == 4);
    }
}

TEST_F(MultiColumnListBoxTest, HeadersSortWholeRowsUpAndDownInTurn)
{
    OpenTable();
    Click(Cell(0, 0));
    Column(0).SetItemAlternate(2, true);
    NotificationRecorder changes(Box(), {NID_SELECTION_CHANGE});

    Click("table/buttonColumnHeader1");
    EXPECT_EQ(ItemTexts(Column(0)), "A b c d e");
    EXPECT_EQ(ItemTexts(Column(1)), "2 1 5 4 3");
    EXPECT_THAT(Column(1).GetSelectedIndices(), ElementsAre(1));
    EXPECT_TRUE(Column(1).GetItemAlternate(4));

    Click("table/buttonColumnHeader1");
    EXPECT_EQ(ItemTexts(Column(0)), "e d c b A");
    Click("table/buttonColumnHeader2");
    EXPECT_EQ(ItemTexts(Column(0)), "b A e d c");
    EXPECT_EQ(Box().GetCellText(1, 4), L"5");
    EXPECT_EQ(changes.Count(), 0);
}

TEST_F(MultiColumnListBoxTest, HeadersAndColumnsMayBeMissing)
{
    OpenTable(1);
    Click("table/buttonColumnHeader1");
    EXPECT_EQ(ItemTexts(Column(0)), "A b c d e");

    Open({Table("table", 0, 1)});
    Click("table/buttonColumnHeader1");
    Box().SetScrollOffset({0, 5});
    EXPECT_EQ(Box().GetClientArea(), LRect{});
    EXPECT_EQ(Box().GetCellText(0, 0), L"");
}

} // namespace
} // namespace Testing
