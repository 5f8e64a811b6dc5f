/*
 * Drives a checked list box by pointer, wheel and code, both on its own and as the drop-down list
 * of a combo box. Each test opens a window with a list of items, acts on rows or their check
 * boxes, and compares the state of the items, the notifications sent or the colour of a pixel.
 * Checks belong to items while the helpers address rows, so the two numbers agree only until the
 * list scrolls.
 */
#include "controls/ListSkins.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controls/Button.h"
#include "kioframework/controls/CheckedComboBox.h"
#include "support/rendering/Sketchpad.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

/// The fourth look has three parts, to which OpenWithIcons gives a red, a green and a blue image.
constexpr const char* kIconLooks = R"(
    <Looks><Look Name="Icons"><NonClientParts>
        <NonClientPart Name="Red"/><NonClientPart Name="Green"/><NonClientPart Name="Blue"/>
    </NonClientParts></Look></Looks>
    <LookLists><LookList Name="WithIcons" NumLooks="4">
        <Look Name="Framed" Index="0"/><Look Name="Framed" Index="1"/><Look Name="Framed" Index="2"/>
        <Look Name="Icons" Index="3"/>
    </LookList></LookLists>)";

SkinControl CheckedRow()
{
    return RowTemplate("Framework.CheckedListBoxItem", {CheckBox()});
}

SkinControl CheckedCombo()
{
    // The list has to stay the last child, because ComboBoxShowsTheIconOfItsChoice changes its
    // looks through children.back().
    const SkinControl list = DropDownList(4, "Framework.CheckedListBox", CheckedRow());
    return {"Framework.CheckedComboBox", "box", {10, 10, 120, 22}, "States", {CheckBox(), list}};
}

class CheckedListBoxTest : public ControlsTest {
protected:
    static StringTables Items(int count) { return {{"Test.Control|box", NumberedItems(count)}}; }

    void OpenList(int itemCount) { Open({List("box", 4, "Framework.CheckedListBox", CheckedRow())}, Items(itemCount)); }

    // Works in three steps whose order matters: the application is made from the skin, the images
    // are put into the parts of the fourth look, and only then does the window open.
    void OpenWithIcons(const SkinControl& box, int itemCount)
    {
        // This extra control is a handle by which the factory finds the looks of "WithIcons";
        // index 3 among them is the "Icons" look.
        const SkinControl icons{.name = "icons", .looks = "WithIcons"};
        MakeApplication(SkinXml({{MainControl({box}), icons}}, kIconLooks), StringsXml(Items(itemCount)));
        const auto& parts = App().GetControlFactory().FindDescriptor(L"icons")->GetSkin().GetLooks()[3]->nonClientParts;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            // Index 0, 1 and 2 give "R", "G" and "B", so the order of the parts in kIconLooks
            // fixes the order of the colours.
            const auto bitmap = MakeBitmap({std::string(1, "RGB"[index])});
            parts[index]->part->SetVisualPart(LVisualPart::Create(L"icon", bitmap, ResizeType::Stretch));
        }
        App().OpenMainWindow();
        Idle();
    }

    LCheckedComboBox& Combo() { return Find<LCheckedComboBox>("box"); }
    // In a combo box the list is the child "box/listBox"; where no such control exists, "box" is
    // the list itself.
    LCheckedListBox& Box() { return Find<LCheckedListBox>(TryFind("box/listBox") ? "box/listBox" : "box"); }
    LButton& Check(int row) { return *Box().GetItemControl(row)->GetCheckBox(); }
};

TEST_F(CheckedListBoxTest, ClickOnACheckBoxChecksSelectsAndReportsItsItem)
{
    OpenList(10);
    NotificationRecorder sent(Box(), {NID_ITEM_CHECK_CHANGE, NID_ITEM_CHECKBOX_CLICKED});
    // One notch down makes item 1 the first one shown, so row 1 holds item 2 when it is clicked.
    Wheel(Check(0), -1);
    Click(Check(1));
    EXPECT_TRUE(Box().IsItemChecked(2));
    EXPECT_THAT(Box().GetSelectedIndices(), ElementsAre(2));
    EXPECT_EQ(sent.Last<LIndexedDataWithValueParam>().index, 2);
    EXPECT_EQ(sent.Last<LIndexedDataWithValueParam>().value, 1);

    // A second notch brings item 2 up to row 0. The check must move there with it and leave row 1,
    // which now shows item 3.
    Wheel(Check(0), -1);
    EXPECT_TRUE(Check(0).IsChecked());
    EXPECT_FALSE(Check(1).IsChecked());
    EXPECT_THAT(sent.Take(), ElementsAre(NID_ITEM_CHECK_CHANGE)) << "scrolling is no change";

    // Without toggling, a click on the check box only reports itself: the one check made before
    // stays the only one.
    Box().SetCheckBoxToggles(false);
    Click(Check(0));
    EXPECT_THAT(sent.Take(), ElementsAre(NID_ITEM_CHECKBOX_CLICKED));
    EXPECT_EQ(Box().GetCheckedCount(), 1);
}

TEST_F(CheckedListBoxTest, RowKeepsItsHoverLookUnderItsCheckBox)
{
    OpenList(4);
    Move(Check(1));
    EXPECT_EQ(Pixel(*Box().GetItemControl(1)), StateColor(LookIndex::kHover));
    Move(Check(2));
    EXPECT_EQ(Pixel(*Box().GetItemControl(1)), StateColor(LookIndex::kNormal));
}

TEST_F(CheckedListBoxTest, ChecksStayWithTheirItemsAndGoWithThem)
{
    OpenList(0);
    AppendItems(Box(), {"c", "b", "a"});
    // The checks go to "c" and "b". Sorting gives a, b, c, so rows 1 and 2 must be the checked
    // ones afterwards.
    Box().SetItemChecked(0, true);
    Box().SetItemChecked(1, true);
    Box().Sort();
    EXPECT_THAT((std::vector{Check(0).IsChecked(), Check(1).IsChecked(), Check(2).IsChecked()}),
                ElementsAre(false, true, true));

    // Item 2 is now "c", whose check goes with it and leaves that of "b". Row 2 has no item any
    // more, so its check box must be hidden.
    Box().RemoveItem(2);
    EXPECT_EQ(Box().GetCheckedCount(), 1);
    EXPECT_FALSE(Check(2).IsVisible(true));
    Box().RemoveAllItems();
    EXPECT_EQ(Box().GetCheckedCount(), 0);
}

TEST_F(CheckedListBoxTest, FourthLookGivesIconsInTurnThatLetThePointerThrough)
{
    SkinControl list = List("box", 5, "Framework.ListBoxWithIcons", CheckedRow());
    list.looks = "WithIcons";
    OpenWithIcons(list, 5);
    // Three images serve any number of items: item 3 starts again with red, as 3 modulo 3 is 0.
    EXPECT_THAT((std::vector{Pixel(Check(0)), Pixel(Check(1)), Pixel(Check(2)), Pixel(Check(3))}),
                ElementsAre(Color::kRed, Color::kGreen, Color::kBlue, Color::kRed));

    // The icon takes no click of its own, so the row beneath is selected and nothing gets checked.
    Click(Check(1));
    EXPECT_TRUE(Box().IsItemSelected(1));
    EXPECT_EQ(Box().GetCheckedCount(), 0);
}

TEST_F(CheckedListBoxTest, ComboBoxShowsThatSomethingIsCheckedAndTheCheckOfItsChoice)
{
    Open({CheckedCombo()}, Items(6));
    NotificationRecorder sent(Combo(), {NID_ITEM_CHECK_CHANGE});
    Click(Combo());
    Click(Check(2));
    EXPECT_TRUE(Combo().IsDropDownShown());
    EXPECT_EQ(sent.Last<LIndexedDataWithValueParam>().index, 2);
    // The offset is added to the look of the open, focused box because an item is checked, though
    // none of the clicks so far chose it.
    EXPECT_EQ(Pixel(Combo()), StateColor(DropDownLook::kOpenFocused + LookIndex::kOnOffset));

    Click(*Box().GetItemControl(2));
    EXPECT_EQ(Combo().GetSelectedIndex(), 2);
    EXPECT_TRUE(Find<LButton>("box/checkBox").IsChecked());

    // Items 0 and 1 remain, so the checked item 2 is gone and the box loses the offset again.
    Combo().SetItemCount(2);
    EXPECT_EQ(Pixel(Combo()), StateColor(DropDownLook::kClosedFocused));
}

TEST_F(CheckedListBoxTest, ComboBoxShowsTheIconOfItsChoice)
{
    SkinControl combo = CheckedCombo();
    combo.children.back().looks = "WithIcons";
    OpenWithIcons(combo, 3);
    EXPECT_EQ(Pixel("box/checkBox"), Color::kRed);

    // The box's icon lets the click through as well, so this opens the list.
    Click("box/checkBox");
    Click(Check(2));
    EXPECT_EQ(Pixel("box/checkBox"), Color::kBlue);
    // Index 3 is one past the last of the three items, so there is no icon to show.
    Combo().SetSelectedIndex(3);
    EXPECT_EQ(Pixel("box/checkBox"), StateColor(LookIndex::kNormal));
}

} // namespace
} // namespace Testing
