/*
 * Checks how layout attributes become rectangles and how a change in one control spreads to
 * others. Tables of attributes with their expected results cover position, size and limits; the
 * remaining tests change a live control's text, position, name or scroll offset and read the
 * controls that depend on it. Numbers are in the parent's client coordinates unless an absolute
 * position is asked for, so a frame of 2 on each side shows up in many results.
 */
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/Look.h"
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;

class ControlLayoutTest : public ProbeTest {
protected:
    // Replaces just the absolute part of the position. The rest of the layout is read back first,
    // so a relative part, a named control and the size stay as they were.
    void MoveTo(LControl& control, Axis axis, double position)
    {
        AxisLayout layout = control.GetLayout().GetAxis(axis);
        layout.position.absolute = position;
        control.SetAxisLayout(axis, layout.position, layout.size);
    }
};

TEST_F(ControlLayoutTest, AttributesPlaceAControl)
{
    // In a parent 204 wide whose client area is 200 wide, after a sibling that covers 30 to 80; the size is 64.
    const struct {
        // A position is the relative part times the reference size plus the absolute part: 0.25 *
        // 200 + 3 = 53. Against "Parent" the full 204 counts, less the frame of 2: 0.5 * 204 - 2 =
        // 100. Against a sibling it starts from its left edge: 30 + 50 + 4 = 84. A missing sibling
        // leaves the absolute part alone.
        const char* attributes;
        // With XSizeToControl the size attributes place an edge, not a width: 200 - 10 = 190 from
        // 20 gives 170. With the anchor at 0.5 and the position at 100, an edge at 60 means half a
        // width of 40, so 80 in all. An edge before the start gives 0. Both ends are rounded: -2.5
        // and 2.5 become -3 and 3. A maximum below the minimum wins.
        double x, width;
    } cases[] = {
        {R"(XPositionRel="0.25" XPositionAbs="3")", 53, 64},
        {R"(XPositionToControl="Parent" XPositionRel="0.5")", 100, 64},
        {R"(XPositionRel="1" XPlacementAnchor="1")", 136, 64},
        {R"(XSizeAbs="-5")", 0, 0},
        {R"(XPositionAbs="20" XSizeToControl="Client" XSizeRel="1" XSizeAbs="-10")", 20, 170},
        {R"(XSizeToControl="Parent" XSizeRel="1" XSizeAbs="0")", 0, 202},
        {R"(XPositionToControl="before" XPositionRel="1" XPositionAbs="4")", 84, 64},
        {R"(XPositionToControl="missing" XPositionRel="1" XPositionAbs="4")", 4, 64},
        {R"(XPositionAbs="5" XSizeToControl="before" XSizeAbs="0")", 5, 25},
        {R"(XPositionAbs="100" XPlacementAnchor="0.5" XSizeToControl="Client" XSizeAbs="60")", 60, 80},
        {R"(XPositionAbs="100" XPlacementAnchor="0.5" XSizeToControl="Client" XSizeAbs="130")", 70, 60},
        {R"(XPositionAbs="100" XSizeToControl="Client" XSizeAbs="60")", 100, 0},
        {R"(XPositionAbs="0" XPlacementAnchor="0.5" XSizeAbs="5")", -3, 6},
        {R"(XPositionAbs="100" XPlacementAnchor="1" XMinSizeAbs="90")", 10, 90},
        {R"(XPositionAbs="100" XPlacementAnchor="0.5" XMaxSizeAbs="20")", 90, 20},
        {R"(XMinSizeAbs="90" XMaxSizeAbs="70")", 0, 70},
    };
    for (const auto& [attributes, x, width] : cases) {
        Open({Box("parent", {0, 0, 204, 104},
                  {Box("before", {30, 0, 50, 10}), Box("it", {0, 7, 64, 9}, {}, attributes)}, {}, "Framed")});
        EXPECT_EQ(Find("parent/it").GetRect(), (LRect{x, 7, width, 9})) << attributes;
    }
}

TEST_F(ControlLayoutTest, ChildrenSetTheLimitsOfAControl)
{
    // The children cover 10 to 90 and, floating, up to 170. The frame takes 4 more.
    const struct {
        int size;
        const char* attributes;
        // "Children" measures their extent plus the frame: 80 + 4 = 84 as a minimum, but 160 + 4 =
        // 164 as a maximum, where the floating child counts too. A named child measures from the
        // control's own left edge to the child's right edge: 2 + 90 + 5 = 97. With the anchor at 1
        // that minimum has no effect.
        double x, width;
    } cases[] = {
        {20, R"(XMinSizeToControl="Children" XMinSizeRel="1")", 50, 84},
        {20, R"(XMinSizeToControl="second" XMinSizeRel="1" XMinSizeAbs="5")", 50, 97},
        {20, R"(XMinSizeToControl="missing" XMinSizeRel="1")", 50, 20},
        {20, R"(XPlacementAnchor="1" XMinSizeToControl="second" XMinSizeRel="1")", 30, 20},
        {300, R"(XMaxSizeToControl="Children" XMaxSizeRel="1")", 50, 164},
        {300, R"(XMaxSizeToControl="first" XMaxSizeRel="1")", 50, 42},
    };
    for (const auto& [size, attributes, x, width] : cases) {
        Open({Box("it", {50, 0, size, 40},
                  {Box("first", {10, 0, 30, 10}), Box("second", {60, 0, 30, 10}),
                   Box("floating", {150, 0, 20, 10}, {}, kFloating)},
                  attributes, "Framed")});
        EXPECT_EQ(Find("it").GetRect(), (LRect{x, 0, width, 40})) << attributes;
    }
}

TEST_F(ControlLayoutTest, ExpandingLabelGrowsWithItsTextAndWrapsAtItsMaximum)
{
    Open({Box("label", {0, 0, 5, 5}, {}, R"(TextOverflowXType="Expand" TextOverflowYType="Expand" XMaxSizeAbs="80")"),
          Box("fixed", {0, 100, 30, 20})});
    LControl& label = Find("label");
    const LFontText& text = *label.GetLook()->GetFontText();

    label.SetText(L"Short");
    // Taken while the text fits on one line, so it can serve as the unit for the wrapped height
    // below.
    const double lineHeight = label.GetHeight();
    EXPECT_EQ(label.GetWidth(), text.GetWidestLineWidth());
    EXPECT_FALSE(label.IsTextClipped());

    label.SetText(L"Rather more words than fit");
    EXPECT_EQ(label.GetWidth(), 80);
    EXPECT_GT(text.GetLines(), 1u);
    EXPECT_EQ(label.GetHeight(), lineHeight * text.GetLines());

    Find("fixed").SetText(label.GetText());
    EXPECT_TRUE(Find("fixed").IsTextClipped());
}

TEST_F(ControlLayoutTest, ChangeRunsOnToLaterSiblingsTheParentAndItsChildren)
{
    // Each control here depends on one handled before it: b on a, c on b, the row's minimum on c,
    // and the rule on the row's width. The unrelated box must not break the chain.
    Open({Box("row", {0, 0, 1, 30},
              {Box("a", {0, 0, 20, 10}), Box("unrelated", {0, 10, 5, 5}),
               Box("b", {0, 0, 20, 10}, {}, R"(XPositionToControl="a" XPositionRel="1")"),
               Box("c", {0, 0, 20, 10}, {}, R"(XPositionToControl="b" XPositionRel="1")"),
               Box("rule", {0, 20, 0, 1}, {}, R"(XSizeToControl="Client" XSizeRel="1")")},
              R"(XMinSizeToControl="c" XMinSizeRel="1")")});

    MoveTo(Find("row/a"), Axis::X, 15);
    // a ends at 15 + 20 = 35, where b starts; b ends at 55, where c starts; c ends at 75, which
    // becomes the row's width.
    EXPECT_EQ(Find("row/c").GetPosition().x, 55);
    EXPECT_EQ(Find("row").GetWidth(), 75);
    EXPECT_EQ(Find("row/rule").GetWidth(), 75);
}

TEST_F(ControlLayoutTest, RenamingUpdatesTheLayoutsOfLaterSiblings)
{
    const char* follows = R"(XPositionToControl="old" XPositionRel="1")";
    // Both neighbours refer to the name "old", but a reference is renamed only in siblings after
    // the renamed control. The earlier one keeps the old name.
    Open({Box("earlier", {}, {}, follows), Box("old"), Box("later", {}, {}, follows)});
    ChildControlList& children = Find("").GetChildren();
    LControl& renamed = Find("old");

    // The same name changes nothing, a name already in use is refused, and so is a control that is
    // not in this list. None of these may disturb the successful rename that follows.
    EXPECT_EQ(children.Rename(renamed, L"old"), S_FALSE);
    EXPECT_EQ(children.Rename(renamed, L"later"), E_FAIL);
    EXPECT_EQ(children.Rename(Find(""), L"new"), E_INVALIDARG);
    EXPECT_EQ(children.Rename(renamed, L"new"), S_OK);

    MoveTo(renamed, Axis::X, 100);
    EXPECT_EQ(Find("later").GetPosition().x, 120);
    EXPECT_EQ(Find("earlier").GetLayout().x.position.name, L"old");
}

TEST_F(ControlLayoutTest, ScrollingMovesAllButDockedChildren)
{
    Open({Box("view", {10, 10, 104, 104},
              {Box("content", {20, 40, 20, 20}, {}, {}, "Red"),
               Box("bar", {80, 0, 20, 20}, {}, R"(XIsDocked="True" YIsDocked="True")", "Blue")},
              {}, "Framed")});
    NotificationRecorder scrolls(Find("view"), {NID_SCROLL_OFFSET_CHANGE});
    Move({25, 25});

    // Offsets are rounded to whole pixels. The next call rounds to the same (11, 30), so it sends
    // no second notification.
    EXPECT_EQ(Find("view").SetScrollOffset({10.5, 29.6}), (LPoint{11, 30}));
    Find("view").SetScrollOffset({11.4, 30});
    EXPECT_EQ(scrolls.Count(), 1);
    // The frame puts the client area at 12, 12. The content moves to 12 + 20 - 11 = 21 and 12 + 40
    // - 30 = 22, while the docked bar stays at 12 + 80 = 92.
    EXPECT_EQ(Find("view/content").GetAbsolutePosition(), (LPoint{21, 22}));
    EXPECT_EQ(Find("view/bar").GetAbsolutePosition(), (LPoint{92, 12}));
    EXPECT_EQ(Pixel({21, 22}), Color::kRed);
    EXPECT_EQ(Pixel({92, 12}), Color::kBlue);
    EXPECT_EQ(Root().HitTest({92, 12}, false).control, &Find("view/bar"));
    EXPECT_TRUE(Find("view/content").IsPointerInside()) << "The hover follows the content";
}

TEST_F(ControlLayoutTest, SelfSizeIsTheSmallestAllowedAndLeavesTheControlAsItWas)
{
    Open({Box("it", {5, 6, 70, 80}, {}, R"(XMinSizeAbs="30" YMaxSizeAbs="90" XMaxSizeToControl="Children")")});
    EXPECT_EQ(Find("it").GetSelfSize(), (LPoint{30, 0}));
    // The control has no children to measure, so the horizontal maximum reads 0, yet its width of
    // 70 is not cut down to that.
    EXPECT_EQ(Find("it").GetMaxSelfSize(), (LPoint{0, 90}));
    EXPECT_EQ(Find("it").GetRect(), (LRect{5, 6, 70, 80}));
}

TEST_F(ControlLayoutTest, TopControlIsPlacedOnlyAgainstAWindow)
{
    Open({}, {}, {Box("dialog", {0, 0, 100, 50}, {}, R"(XPositionRel="0.5" XPlacementAnchor="0.5")")});
    const RCPtr<LControl> dialog = App().GetControlFactory().CreateControlByName(L"dialog", nullptr);
    EXPECT_EQ(dialog->GetRect(), (LRect{150, 0, 100, 50}));
    EXPECT_EQ(dialog->RecalcRect(), E_FAIL);
    // Having a parent is not enough: this control has no descriptor to be placed by.
    EXPECT_EQ(MakeRC<LControl>(&Find(""), L"unskinned")->RecalcRect(), E_FAIL);

    LimitSpec minimum;
    minimum.absolute = 500;
    Find("").SetAxisSizeLimits(Axis::X, minimum, {});
    // The new minimum reaches the window during idle processing, so its size is read after this
    // call.
    Idle();
    EXPECT_EQ(Root().GetClientSize(), (LIntPoint{500, kWindowHeight}));
}

} // namespace
} // namespace Testing
