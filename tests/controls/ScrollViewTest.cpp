/*
 * Checks how a scroll view ties together its client extent, its visible area, its scroll offset
 * and its two bars. Most tests open a view of 200 by 200, set an extent and read back the area or
 * offset; others let the children determine the extent. A bar takes 10 pixels from the area across
 * it, so a page is 190 or 200 long depending on whether the other bar shows, and the expected
 * offsets follow from that.
 */
#include "kioframework/controls/ScrollView.h"

#include "controls/FieldSkins.h"
#include "controls/ScrollSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

const std::map<std::string, std::string> kAutoExtent{{"AUTO_CLIENT_EXTENT_X", "true"},
                                                     {"AUTO_CLIENT_EXTENT_Y", "true"}};

/// 200 by 200, with both bars.
SkinControl View(std::vector<SkinControl> children = {}, std::map<std::string, std::string> params = {})
{
    children.push_back(VerticalBar());
    children.push_back(HorizontalBar());
    return {"Framework.Panel", "view", {10, 10, 200, 200}, "White", std::move(children), {}, std::move(params)};
}

// Fills the square where the two bars would meet. It is docked like them, and the tests expect it
// to leave the client area unchanged.
SkinControl Corner()
{
    return {.name = "corner",
            .rect = {0, 0, kBarThickness, kBarThickness},
            .attributes = R"(XPositionRel="1" XPlacementAnchor="1" XIsDocked="True" )"
                          R"(YPositionRel="1" YPlacementAnchor="1" YIsDocked="True" TabStop="-1")"};
}

class ScrollViewTest : public ControlsTest {
public:
    LScrollView& OpenView(const SkinControl& view, const LPoint& extent)
    {
        Open({view});
        auto& opened = Find<LScrollView>("view");
        opened.SetClientExtent(extent);
        return opened;
    }
};

TEST_F(ScrollViewTest, ShowsExactlyTheBarsThatTheContentNeeds)
{
    // A bar for one axis can make the other necessary: with an extent of 190 by 300 the vertical
    // bar leaves a width of 190, which is just enough, but 191 calls for the horizontal bar too.
    // The cases run on one view in this order, so bars also have to disappear again.
    const struct {
        LPoint extent;
        LPoint area;
    } cases[] = {
        {{200, 200}, {200, 200}}, {{190, 300}, {190, 200}}, {{191, 300}, {190, 190}}, {{200, 200}, {200, 200}},
        {{0, 201}, {190, 200}},   {{300, 190}, {200, 190}}, {{300, 191}, {190, 190}}, {{0, 0}, {200, 200}},
    };
    for (const SkinControl& skin : {View(), View({Corner()})}) {
        LScrollView& view = OpenView(skin, {});
        for (const auto& [extent, area] : cases) {
            view.SetClientExtent(extent);
            EXPECT_EQ(view.GetClientArea().Size(), area) << testing::PrintToString(extent);
            EXPECT_EQ(Pixel({view, 195, 50}) != Color::kWhite, area.x < 200);
            EXPECT_EQ(Pixel({view, 50, 195}) != Color::kWhite, area.y < 200);
        }
    }
}

TEST_F(ScrollViewTest, ThumbScrollsTheContentAndTheOffsetMovesTheThumb)
{
    // The mark ends at 400, which gives the view 200 pixels to scroll. At the full offset it
    // covers 180 to 200 of the view, so the pixel at 195 is red.
    Open({View({{.name = "mark", .rect = {0, 380, 20, 20}, .looks = "Red"}}, kAutoExtent)});
    auto& view = Find<LScrollView>("view");
    Drag("view/vBar/channel/thumb", {205, 290});
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{0, 200}));
    EXPECT_EQ(Pixel({view, 5, 195}), Color::kRed);

    NotificationRecorder scrolls(view, {NID_SCROLL_OFFSET_CHANGE});
    view.SetScrollOffset({0, 50});
    // 50 of the 200 hidden pixels is a quarter.
    EXPECT_EQ(view.GetBar(Axis::Y)->GetValue(), 0.25);
    EXPECT_EQ(scrolls.Count(), 1);
}

TEST_F(ScrollViewTest, ChangingContentKeepsTheOffsetAsFarAsItCan)
{
    LScrollView& view = OpenView(View(), {590, 590});
    view.SetScrollOffset({400, 100});
    // With both bars the area is 190 by 190, so the limits become 100 and 800. Only the horizontal
    // offset, 400 before, has to give way.
    view.SetClientExtent({290, 990});
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{100, 100}));
    EXPECT_EQ(view.GetScrollLimits(), (LRect{0, 0, 100, 800}));

    NotificationRecorder changes(view, {NID_CLIENT_EXTENT_CHANGE});
    EXPECT_EQ(view.SetClientExtent({0, 1}), S_OK);
    // A difference as small as this counts as no change: the call returns S_FALSE and sends no
    // notification.
    EXPECT_EQ(view.SetClientExtent({1e-15, 1}), S_FALSE);
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(view.GetScrollOffset(), LPoint{});
    // An extent of 0 sets no limit on its axis, whereas the extent of 1 fits and leaves nothing to
    // scroll.
    EXPECT_EQ(view.GetScrollLimits(), (LRect{0, 0, kUnlimitedExtent, 0}));
}

TEST_F(ScrollViewTest, WheelScrollsByTenthsOfAPageOrByPages)
{
    LScrollView& view = OpenView(View(), {1000, 1000});
    // A notch is a tenth of the area of 190, so two make 38. Alt and Shift together turn it into a
    // whole page along the other axis.
    Wheel(view, -2);
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{0, 38}));
    Hold(ModifierState::kAlt | ModifierState::kShift);
    Wheel(view, -1);
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{190, 38}));
    Hold(ModifierState::kNone);
    Wheel(view, 1, Platform::WheelAxis::Horizontal);
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{171, 38}));

    // With one bar, either wheel works it.
    view.SetClientExtent({1000, 0});
    // Without the vertical bar the area is 200 wide, so a notch is now 20 and leads from 171 to
    // 151.
    Wheel(view, 1);
    EXPECT_EQ(view.GetScrollOffset(), (LPoint{151, 0}));
}

TEST_F(ScrollViewTest, LineScrollingLosesNoStepToRounding)
{
    // 49 lines are hidden; 200 is a whole number of lines of the first height, and not of the second.
    for (const int lineHeight : {10, 15}) {
        // For a height of 15 this gives 62 lines, or 930 pixels, of which 730 are hidden. The last
        // offset is nevertheless 49 times 15, or 735, so the end has to lie on a whole line. The
        // fiftieth notch checks that it goes no further.
        const int lines = 49 + 200 / lineHeight;
        LScrollView& view = OpenView(View(), {0, static_cast<double>(lines * lineHeight)});
        view.SetLineScrolling(lineHeight);
        for (int line = 1; line <= 50; ++line) {
            Wheel(view, -1);
            ASSERT_EQ(view.GetScrollOffset().y, std::min(line, 49) * lineHeight);
        }
        for (int line = 48; line >= 0; --line) {
            Wheel(view, 1);
            ASSERT_EQ(view.GetScrollOffset().y, line * lineHeight);
        }
    }
}

TEST_F(ScrollViewTest, AutomaticExtentFollowsTheChildrenButNotTheirTooltips)
{
    Open({View({{.name = "child", .rect = {10, 20, 100, 50}}})},
         {{"Test.Control|view", {{"TOOLTIP", "A long tooltip"}}}}, {ToolTip()});
    auto& view = Find<LScrollView>("view");
    // The margins are added to the far edges of the child: 110 + 5 and 70 + 7. The tooltip has to
    // be visible when the extent is read, or the test would prove nothing.
    view.SetAutoClientExtent(AutoExtent::Both, {5, 7});
    Move({view, 190, 190});
    AdvanceTime(600ms);
    ASSERT_TRUE(Find("view/toolTip").IsVisible(true));
    EXPECT_EQ(view.GetClientExtent(), (LPoint{115, 77}));

    // Only the height follows the children from here on, so the width stays at 115 whatever they
    // do.
    view.SetAutoClientExtent(AutoExtent::Height, {});
    Find("view/child").SetAxisLayout(Axis::Y, {}, {.absolute = 300});
    EXPECT_EQ(view.GetClientExtent(), (LPoint{115, 300}));
    Find("view/child").Close();
    EXPECT_FALSE(view.IsBarShown(Axis::Y));
}

TEST_F(ScrollViewTest, ChildrenBoundTheVisibleContentAndANamedMaximumSize)
{
    SkinControl skin{"Framework.Panel", "view", {10, 10, 200, 200}};
    skin.children = {{.name = "child", .rect = {10, 20, 100, 500}}};
    skin.attributes = R"(XMaxSizeAbs="300" YMaxSizeToControl="Children" YMaxSizeRel="1")";
    LScrollView& view = OpenView(skin, {});
    // The height comes from the bottom edge of the child, 20 + 500, and the width from the fixed
    // maximum.
    EXPECT_EQ(view.GetMaxSelfSize(), (LPoint{300, 520}));
    view.SetScrollOffset({-5, 30});
    // The visible part ends at the child's right edge, 110, but takes the full height of 200, as
    // the child reaches down to 520.
    EXPECT_EQ(view.GetVisibleClientRect(), (LRect{0, 30, 110, 200}));
}

TEST_F(ScrollViewTest, BarsThatWereHiddenDuringAChangeOfSkinStillWork)
{
    LScrollView& view = OpenView(View(), {});
    // The extent is empty at this moment, so both bars go through the change of skin while hidden.
    // The click further down shows that the button of the new bar is connected.
    App().SetSkin(0);
    EXPECT_FALSE(view.IsBarShown(Axis::Y));

    view.SetClientExtent({0, 400});
    EXPECT_EQ(view.GetClientArea().width, 190);
    Click("view/vBar/inc");
    EXPECT_EQ(view.GetScrollOffset().y, 20);
    App().SetSkin(0);
    EXPECT_EQ(view.GetScrollOffset().y, 20);
}

TEST_F(ScrollViewTest, RandomInputLeavesNoStalePixels)
{
    // Puts scrolling controls inside and beside each other, with a corner, a tooltip and a label,
    // so that random input can make many regions overlap and move.
    Open({View({Corner(),
                NumberBox("number", {20, 150}),
                {"Framework.TextBox", "text", {100, 100, 80, 20}, "States"},
                {"Framework.Button", "far", {250, 300, 40, 40}, "States"}},
               kAutoExtent),
          {"Framework.TextBox", "large", {220, 10, 170, 130}, "States", {HorizontalBar()}},
          NumberBox("outer", {220, 150})},
         {{"Test.Control|view", {{"TOOLTIP", "View"}}}, {"Test.Control|large", {{"LABEL", "Type here"}}}}, {ToolTip()});
    Find("outer").SetRange(-12, 12, Taper::Linear);
    Find("view/text").SetText(L"Far more text than there is room for");
    EXPECT_TRUE(RepaintsCorrectlyUnderRandomInput(1, 500));
}

} // namespace
} // namespace Testing
