/*
 * Exercises a scrollbar by mouse, keyboard and code, once for each axis. Helpers turn a place
 * along the track into a spot for the axis under test, so each test states its numbers only once.
 * The value is normalized from 0 to 1 and maps onto the free travel of the thumb, which is the 100
 * pixels of track less the thumb's length: 80 for the thumb of 20 that the constructor sets up.
 */
#include "kioframework/controls/Scrollbar.h"

#include "controls/ScrollSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

/// Both ways round: a track of 100 pixels with a thumb of 20, beside a button that has the focus.
class ScrollbarTest : public ControlsTest, public testing::WithParamInterface<Axis> {
public:
    ScrollbarTest()
    {
        // The two buttons take 10 each of the 120, which leaves the track of 100.
        const LIntRect rect =
            IsVertical() ? LIntRect{50, 50, kBarThickness, 120} : LIntRect{50, 50, 120, kBarThickness};
        Open({{"Framework.Button", "button", {0, 0, 20, 20}}, Scrollbar("bar", rect)});
        Bar().SetThumbRatio(0.2);
    }

    bool IsVertical() const { return GetParam() == Axis::Y; }
    LScrollbar& Bar() { return Find<LScrollbar>("bar"); }
    double ThumbPosition() { return Find("bar/channel/thumb").GetPosition().Axis(GetParam()); }
    double ThumbLength() { return Find("bar/channel/thumb").GetSize().Axis(GetParam()); }

    Spot OnTrack(int position, int across = kBarThickness / 2) const
    {
        return IsVertical() ? Spot("bar/channel", across, position) : Spot("bar/channel", position, across);
    }
};

INSTANTIATE_TEST_SUITE_P(, ScrollbarTest, testing::Values(Axis::X, Axis::Y),
                         [](const auto& info) { return info.param == Axis::X ? "Horizontal" : "Vertical"; });

TEST_P(ScrollbarTest, ThumbShowsValueAndRatioButIsNeverShorterThanThick)
{
    EXPECT_EQ(Bar().GetAxis(), GetParam());
    Bar().SetValue(0.5);
    // Half of the free travel of 80.
    EXPECT_EQ(ThumbPosition(), 40);
    EXPECT_EQ(ThumbLength(), 20);

    // A ratio of 0.01 would make a thumb of 1 pixel; the minimum of 10 leaves a travel of 90.
    // SetValue clamps 1.7 and returns the value that resulted.
    Bar().SetThumbRatio(0.01);
    EXPECT_EQ(Bar().SetValue(1.7), 1);
    EXPECT_EQ(ThumbLength(), kBarThickness);
    EXPECT_EQ(ThumbPosition(), 100 - kBarThickness);
}

TEST_P(ScrollbarTest, ValueFollowsTheDraggedThumbAndOneFromCodeWaitsForTheRelease)
{
    Press(OnTrack(5));
    // 40 pixels out of 80 make 0.5. The pointer is far off the bar by now, which does not matter
    // while dragging.
    Move(OnTrack(45, 100));
    EXPECT_EQ(Bar().GetValue(), 0.5);
    EXPECT_EQ(Pixel("bar/channel/thumb"), StateColor(LookIndex::kPressed));
    Move(OnTrack(200));
    EXPECT_EQ(Bar().GetValue(), 1);

    // During the drag SetValue returns the current value and leaves the thumb alone; the new value
    // takes effect on release.
    EXPECT_EQ(Bar().SetValue(0.25), 1);
    EXPECT_EQ(ThumbPosition(), 80);
    Release();
    EXPECT_EQ(Bar().GetValue(), 0.25);
    EXPECT_EQ(ThumbPosition(), 20);
    EXPECT_EQ(FocusPath(), "button");
}

TEST_P(ScrollbarTest, ThumbThatComesToFillTheTrackDuringADragLeavesTheValue)
{
    Bar().SetValue(0.5);
    Press(OnTrack(50));
    // The thumb now fills the track and has no travel, so a movement of the pointer cannot be
    // converted into a value.
    Bar().SetThumbRatio(1);
    Move(OnTrack(70));
    Release();
    EXPECT_EQ(Bar().GetValue(), 0.5);
    EXPECT_EQ(ThumbPosition(), 0);
}

TEST_P(ScrollbarTest, HeldChannelPagesUntilTheThumbReachesThePointer)
{
    // The press pages at once, by 0.2, and repeats begin at about 400 ms. At 0.6 the thumb covers
    // 48 to 68 and so lies under the pointer at 60, which ends the paging.
    Press(OnTrack(60));
    AdvanceTime(395ms);
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.2);
    AdvanceTime(10ms);
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.4);
    AdvanceTime(201ms);
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.6);
    AdvanceTime(1s);
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.6);
    Release();
    EXPECT_EQ(Bar().GetIdleRequestCount(), 0);

    Click(OnTrack(2));
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.4);
}

TEST_P(ScrollbarTest, PressedStretchShowsOnlyWhileThePointerIsOnIt)
{
    // One pixel near each end of the track shows the looks of the stretches before and after the
    // thumb.
    const auto ends = [&] { return std::pair(Pixel(OnTrack(1)), Pixel(OnTrack(98))); };
    const Platform::Argb normal = StateColor(0);
    const Platform::Argb pressed = StateColor(1);
    Bar().SetValue(0.7);

    Press(OnTrack(10));
    EXPECT_EQ(ends(), std::pair(pressed, normal));
    // On the other stretch neither is shown as pressed, because the press belongs to the first
    // one. Coming back shows it again.
    Move(OnTrack(90));
    EXPECT_EQ(ends(), std::pair(normal, normal));
    Move(OnTrack(10));
    EXPECT_EQ(ends(), std::pair(pressed, normal));
    Move(OnTrack(10, 40));
    EXPECT_EQ(ends(), std::pair(normal, normal));
    Release();

    Press(OnTrack(95));
    EXPECT_EQ(ends(), std::pair(normal, pressed));
    Release();
    EXPECT_EQ(ends(), std::pair(normal, normal));
}

TEST_P(ScrollbarTest, StepButtonsMoveByLinesAndRepeat)
{
    Press("bar/inc");
    AdvanceTime(305ms);
    Release();
    // One step on the press and one repeat within 305 ms, each a tenth of the page of 0.2.
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.04);
    Click("bar/dec");
    EXPECT_DOUBLE_EQ(Bar().GetValue(), 0.02);
}

TEST_P(ScrollbarTest, TakesTheKeysOfItsAxisFromASibling)
{
    const struct {
        VirtualKey key;
        double horizontal;
        double vertical;
    } cases[] = {
        {VirtualKey::Up, 0.5, 0.48},    {VirtualKey::Down, 0.5, 0.52},  {VirtualKey::Left, 0.48, 0.5},
        {VirtualKey::Right, 0.52, 0.5}, {VirtualKey::PageUp, 0.5, 0.3}, {VirtualKey::PageDown, 0.5, 0.7},
        {VirtualKey::Home, 0, 0},       {VirtualKey::End, 1, 1},
    };
    for (const auto& [key, horizontal, vertical] : cases) {
        Bar().SetValue(0.5);
        // With Ctrl the key must have no effect; otherwise the value would be off by a step when
        // the plain key follows.
        Key(key, ModifierState::kCtrl);
        Key(key);
        EXPECT_DOUBLE_EQ(Bar().GetValue(), IsVertical() ? vertical : horizontal) << static_cast<int>(key);
    }
}

TEST_P(ScrollbarTest, MaskedKeysAndHiddenBarsDoNothing)
{
    Bar().SetValue(0.5);
    // The unknown bit makes the call fail, but the valid part of the mask still applies: Home does
    // nothing afterwards, and End works once the bar is visible.
    EXPECT_EQ(Bar().SetKeyMask(0x100 | ScrollKey::kEnd), E_INVALIDARG);
    Key(VirtualKey::Home);
    Bar().SetVisible(false);
    Key(VirtualKey::End);
    EXPECT_EQ(Bar().GetValue(), 0.5);

    Bar().SetVisible(true);
    Key(VirtualKey::End);
    EXPECT_EQ(Bar().GetValue(), 1);
}

TEST_P(ScrollbarTest, NewRangeKeepsTheValueInRangeUnits)
{
    Bar().SetValue(0.5);
    EXPECT_EQ(Bar().SetRange(0, 200, Taper::Linear), S_OK);
    // 0.5 stood for 50 units, which is 0.25 of the new range, or 20 of the 80 pixels. The failed
    // call after it changes nothing.
    EXPECT_EQ(ThumbPosition(), 20);
    EXPECT_EQ(Bar().SetRange(0, 10, Taper::Exponential), E_INVALIDARG);
    EXPECT_EQ(Bar().GetValue(), 0.25);
}

} // namespace
} // namespace Testing
