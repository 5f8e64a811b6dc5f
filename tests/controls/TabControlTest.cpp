/*
 * Checks that a tab control keeps its buttons, pages and selection in step. The tests click
 * buttons or select by name and index, then read the colour of the page holder to see which page
 * shows: red for "a", green for "b", white for none. A recorder counts the selection notifications
 * and looks at the page they carry.
 */
#include "kioframework/controls/TabControl.h"

#include "controls/PaneSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class TabControlTest : public ControlsTest {
protected:
    LTabControl& Control() { return Find<LTabControl>("tabs"); }
    Platform::Argb PageColor() { return Pixel("tabs/pageHolder"); }
};

TEST_F(TabControlTest, ButtonShowsItsPageAlone)
{
    Open({Tabs("tabs")});
    EXPECT_EQ(PageColor(), Color::kRed);
    NotificationRecorder sent(Control(), {NID_TAB_SELECTED});

    Click("tabs/buttonHolder/b");
    // The second click on the selected tab notifies again, hence the count of 2 below.
    Click("tabs/buttonHolder/b");
    EXPECT_EQ(PageColor(), Color::kGreen);
    EXPECT_EQ(Control().GetSelectedIndex(), 1);
    EXPECT_EQ(&sent.Last<LControl>(), &Find("tabs/pageHolder/green"));
    EXPECT_EQ(sent.Count(), 2);

    Key(VirtualKey::Tab, ModifierState::kShift);
    Key(VirtualKey::Return);
    AdvanceTime(200ms);
    EXPECT_EQ(PageColor(), Color::kRed);
}

TEST_F(TabControlTest, TabWithoutAPageAndUnknownNameHideAllPages)
{
    Open({Tabs("tabs")});
    NotificationRecorder sent(Control(), {NID_TAB_SELECTED});
    sent.onReceive = [](const LNotification& notification) { EXPECT_FALSE(notification.GetParameter()); };
    Click("tabs/buttonHolder/c");
    EXPECT_EQ(PageColor(), Color::kWhite);
    EXPECT_EQ(Control().GetButton(L"c"), &Find("tabs/buttonHolder/c"));
    EXPECT_EQ(Control().GetPage(L"c"), nullptr);

    EXPECT_EQ(Control().SelectTab(L"unknown"), S_OK);
    EXPECT_EQ(Control().GetSelectedTabName(), L"unknown");
    EXPECT_EQ(Control().GetSelectedIndex(), kNotFound);
    // Three buttons make 0 to 2 the valid indices. Failed calls send nothing, so the count stays
    // at 2: one for "c", one for the unknown name.
    EXPECT_EQ(Control().SelectTabAt(-1), E_FAIL);
    EXPECT_EQ(Control().SelectTabAt(3), E_FAIL);
    EXPECT_EQ(sent.Count(), 2);
}

TEST_F(TabControlTest, FirstInTabOrderStartsSelectedAndSelectionOutlastsTheSkin)
{
    SkinControl tabs = Tabs("tabs");
    // The higher tab stop puts "a" behind "b", so "b" starts selected.
    tabs.children[0].children[0].attributes = R"(TabStop="5")";
    OpenXml(SkinXml({{MainControl({tabs})}, {MainControl({Tabs("tabs")})}}));
    EXPECT_EQ(Control().GetSelectedTabName(), L"b");

    Click("tabs/buttonHolder/a");
    App().SetSkin(1);
    EXPECT_EQ(PageColor(), Color::kRed);
}

TEST_F(TabControlTest, NothingIsSelectedWithoutBothHolders)
{
    SkinControl tabs = Tabs("tabs");
    // Drops the page holder but keeps the button holder, so there is still a button to click.
    tabs.children.pop_back();
    Open({tabs});
    Click("tabs/buttonHolder/b");
    EXPECT_EQ(Control().SelectTab(L"a"), E_FAIL);
    EXPECT_EQ(Control().GetPageAt(0), nullptr);
    EXPECT_EQ(Control().GetSelectedIndex(), kNotFound);
}

} // namespace
} // namespace Testing
