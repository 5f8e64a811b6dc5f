/*
 * Tests a box that shows a number and drops down a panel with a slider to set it. The slider, the
 * text and code share one value between 0 and 1, which OpenBox maps linearly to 0 to 200; the
 * tests set it at one end and look for it at the others. The last two tests cover where the panel
 * opens and what remains when parts of the skin are left out.
 */
#include "kioframework/controls/ComboSlider.h"

#include "controls/ValueSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class ComboSliderTest : public ControlsTest {
protected:
    // The range can only be set once the window is open, so an initial value from the skin is
    // already in place by then. The "other" control gives the tests something to click outside the
    // box.
    void OpenBox(const SkinControl& box = ComboSlider("box"))
    {
        Open({{.name = "other", .rect = {0, 100, 20, 20}}, box});
        Box().SetRange(0, 200, Taper::Linear);
    }

    LComboSlider& Box() { return Find<LComboSlider>("box"); }
    // Needs the full set of parts, panel and slider included.
    LControl& Thumb() { return Find("box/dropDownPanel/slider/thumb"); }
};

TEST_F(ComboSliderTest, ClickOpensTheSliderWhichSetsTheNumber)
{
    OpenBox();
    NotificationRecorder changes(Box(), {NID_VALUE_CHANGE});
    EXPECT_FALSE(Box().IsDropDownShown());
    Click("box");
    EXPECT_EQ(Pixel("box"), StateColor(DropDownLook::kOpenHoverFocused));

    Press(Thumb());
    Move({45, 25});
    // 80 of 200 stands for the value 0.4.
    EXPECT_EQ(Box().GetText(), L"80");
    Release();
    // The release repeats no change, so the whole drag counts as one. The key still reaches the
    // open slider and adds 2, a hundredth of the range.
    EXPECT_EQ(changes.Count(), 1);
    Key(VirtualKey::Right);
    EXPECT_EQ(Box().GetText(), L"82");

    // A second click on the box closes the panel and keeps the focus, whereas the click on "other"
    // below takes both away.
    Click("box");
    EXPECT_EQ(Pixel("box"), StateColor(DropDownLook::kClosedHoverFocused));
    Click("box");
    Click("other");
    EXPECT_FALSE(Box().IsDropDownShown());
    EXPECT_EQ(Pixel("box"), StateColor(DropDownLook::kClosed));
}

TEST_F(ComboSliderTest, ValueFromSkinOrCodeReachesSliderAndText)
{
    SkinControl box = ComboSlider("box");
    box.params = {{"INITIAL_VALUE", "0.317"}};
    OpenBox(box);
    // 0.317 * 200 = 63.4 shows as 63, and 0.3125 * 200 = 62.5 is rounded up to 63 as well. The
    // thumb tells the two apart, at 32 and 31.
    EXPECT_EQ(Box().GetText(), L"63");
    EXPECT_EQ(Thumb().GetPosition().x, 32);

    NotificationRecorder changes(Box(), {NID_VALUE_CHANGE});
    Box().SetValue(0.3125);
    // Setting the same value again must not send a second change.
    Box().SetValue(0.3125);
    EXPECT_EQ(Box().GetText(), L"63");
    EXPECT_EQ(Thumb().GetPosition().x, 31);
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(ComboSliderTest, PanelMovesLeftOnlyAsFarAsItMust)
{
    // The panel keeps to the left edge of the box if it fits, and otherwise moves until its right
    // edge meets that of the window. One wider than the window begins at 0 and runs out at the
    // right.
    const struct {
        int boxX, panelWidth, panelX;
    } kCases[] = {{100, 120, 100}, {330, 120, kWindowWidth - 120}, {100, kWindowWidth + 50, 0}};
    for (const auto& [boxX, panelWidth, panelX] : kCases) {
        SkinControl box = ComboSlider("box");
        box.rect.x = boxX;
        box.children[0].rect.width = panelWidth;
        OpenBox(box);
        Click("box");
        EXPECT_EQ(Find("box/dropDownPanel").GetAbsolutePosition().x, panelX);
    }
}

TEST_F(ComboSliderTest, WithoutItsPartsItStillShowsTheNumber)
{
    SkinControl box = ComboSlider("box");
    // The panel stays but loses its contents; the text must not depend on a slider being there.
    box.children[0].children.clear();
    OpenBox(box);
    Box().SetValue(0.5);
    EXPECT_EQ(Box().GetText(), L"100");

    // Now the panel is missing too, so there is nothing to drop down and the request fails.
    box.children.clear();
    OpenBox(box);
    Click("box");
    EXPECT_FALSE(Box().IsDropDownShown());
    EXPECT_EQ(Box().ShowDropDown(true), E_FAIL);
}

} // namespace
} // namespace Testing
