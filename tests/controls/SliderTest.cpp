/*
 * Exercises a slider whose thumb travels between two marker controls, and checks that value, thumb
 * position and notifications agree. Tests open a skin with the track they need, act through the
 * mouse, keyboard, wheel or code, and compare the normalized value, or the value in units where
 * steps are counted. Values that result from arithmetic on pixels or steps are compared with a
 * tolerance, while those stored as given or stopped at a limit are mostly compared exactly.
 */
#include "kioframework/controls/Slider.h"

#include "controls/ValueSkins.h"
#include "kioframework/notification/NotificationCenter.h"
#include "kioframework/utilities/storage/Holder.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

constexpr double kSliderTolerance = 1e-9;

class SliderTest : public ControlsTest {
protected:
    LSlider& Control() { return Find<LSlider>("slider"); }
    LControl& Thumb() { return Find("slider/thumb"); }
    // Converts to the slider's own range, in which a key press or a wheel notch is 1.
    double Units() { return Control().NormalizedToValue(Control().GetValue()); }
};

TEST_F(SliderTest, ThumbFollowsThePointerAlongAnyTrack)
{
    // The movement is projected onto the track and limited to its ends. For the track to (80, 60),
    // a movement of (10, 70) gives (800 + 4200) / 10000, or 0.5. The last track has no length, so
    // its value stays 0.
    const struct {
        LIntPoint start, end, movement;
        LPoint thumb;
        double value;
    } kCases[] = {
        {{0, 0}, {100, 0}, {30, 50}, {30, 0}, 0.3},  {{20, 0}, {120, 0}, {300, 0}, {120, 0}, 1},
        {{20, 0}, {120, 0}, {-15, 0}, {20, 0}, 0},   {{0, 100}, {0, 0}, {50, -25}, {0, 75}, 0.25},
        {{0, 0}, {80, 60}, {10, 70}, {40, 30}, 0.5}, {{0, 60}, {80, 0}, {200, -50}, {80, 0}, 1},
        {{20, 20}, {20, 20}, {30, 30}, {20, 20}, 0},
    };
    for (const auto& [start, end, movement, thumb, value] : kCases) {
        SCOPED_TRACE(testing::PrintToString(movement));
        Open({Slider("slider", start, end)});
        // Grips the thumb away from its centre, so that a thumb which jumped to the pointer would
        // end up in the wrong place.
        const LIntPoint grip = start + LIntPoint{2, 7};
        Drag(grip, grip + movement);
        EXPECT_EQ(Thumb().GetPosition(), thumb);
        EXPECT_NEAR(Control().GetValue(), value, kSliderTolerance);
        EXPECT_EQ(Pixel(Thumb()), Color::kRed);
    }
}

TEST_F(SliderTest, ThumbShowsTheInitialValueAndKeepsToTheMarkersInsideAFrame)
{
    SkinControl slider = Slider();
    slider.rect = {30, 30, 114, 14};
    slider.looks = "Framed";
    slider.params = {{"INITIAL_VALUE", "0.255"}};
    Open({slider});
    // 25.5 pixels are rounded to 26, counted from inside the frame.
    EXPECT_EQ(Thumb().GetPosition(), (LPoint{26, 0}));
    EXPECT_EQ(Pixel("slider/thumbStart"), Color::kWhite);
    EXPECT_EQ(Pixel("slider/thumbEnd"), Color::kWhite);

    Drag({60, 35}, {70, 35});
    EXPECT_EQ(Thumb().GetPosition(), (LPoint{36, 0}));
    DoubleClick({"slider", 2 + 40 + kThumbSize + 1, 5});
    // The drag began at the drawn position, 26, and so ended at 0.36 rather than 0.355. One step
    // of 0.1 leads to 0.46.
    EXPECT_NEAR(Control().GetValue(), 0.46, kSliderTolerance);
}

TEST_F(SliderTest, ValueFromCodeWaitsForTheEndOfTheDrag)
{
    Open({Slider()});
    NotificationRecorder sent(Control(), {NID_VALUE_CHANGE, NID_VALUE_CHANGE_CAPTURE});
    Press(Thumb());
    EXPECT_TRUE(sent.Last<LHolder<bool>>().GetValue());
    Control().SetValue(0.2);
    // The return value is the current one, still 0. Of the two values set during the drag only the
    // later one survives.
    EXPECT_EQ(Control().SetValue(0.7), 0);
    EXPECT_EQ(Thumb().GetPosition().x, 0);
    Release();
    EXPECT_FALSE(sent.Last<LHolder<bool>>().GetValue());
    // The change is sent before the notification that ends the capture, so a receiver gets the
    // final value while the drag still counts as going on.
    EXPECT_THAT(sent.Take(), ElementsAre(NID_VALUE_CHANGE_CAPTURE, NID_VALUE_CHANGE, NID_VALUE_CHANGE_CAPTURE));
    EXPECT_EQ(Thumb().GetPosition().x, 70);

    Press(Thumb());
    // A value out of range is not kept for the release, so 0.7 stays.
    Control().SetValue(1.5);
    Release();
    EXPECT_EQ(Control().GetValue(), 0.7);
}

TEST_F(SliderTest, HoldingTheTrackStepsTowardsThePointerAndStopsThere)
{
    Open({Slider()});
    // Neither a click nor the start of a press moves the thumb; stepping sets in only after a
    // delay.
    Click({40, 5});
    Press();
    AdvanceTime(250ms);
    EXPECT_EQ(Control().GetValue(), 0);
    AdvanceTime(230ms);
    EXPECT_NEAR(Control().GetValue(), 0.2, kSliderTolerance);

    // Off the slider the stepping pauses, although the button is still held, and goes on when the
    // pointer returns.
    Move({40, 50});
    AdvanceTime(1s);
    EXPECT_NEAR(Control().GetValue(), 0.2, kSliderTolerance);
    Move({40, 5});
    AdvanceTime(1s);
    // The thumb stops with its centre under the pointer: 40 less half of its 10 pixels is 35. The
    // last step is cut short for that.
    EXPECT_NEAR(Control().GetValue(), 0.35, kSliderTolerance);
    Release();
    EXPECT_EQ(Control().GetIdleRequestCount(), 0);
}

TEST_F(SliderTest, StepAimsAtTheNearestPointOfTheTrack)
{
    Open({Slider("slider", {60, 40}, {160, 40})});
    Control().SetValue(0.15);
    // The point lies beyond the start of the track, so the start is the target. The second step
    // would pass it and stops at exactly 0.
    DoubleClick({5, 5});
    EXPECT_NEAR(Control().GetValue(), 0.05, kSliderTolerance);
    DoubleClick({5, 5});
    EXPECT_EQ(Control().GetValue(), 0);

    // Without a length there is no direction to go by, yet the step still has to be made, here
    // downwards.
    Open({Slider("slider", {60, 40}, {60, 40})});
    Control().SetValue(0.5);
    DoubleClick({5, 5});
    EXPECT_NEAR(Control().GetValue(), 0.4, kSliderTolerance);
}

TEST_F(SliderTest, ArrowKeysStepByOneUnitInAnnouncedSeries)
{
    Open({Slider(), {.name = "other", .rect = {0, 50, 20, 20}}});
    Click(Thumb());
    NotificationRecorder sent(Control(), {NID_VALUE_CHANGE, NID_VALUE_CHANGE_KEY_DOWN, NID_VALUE_CHANGE_KEY_UP});
    KeyDown(VirtualKey::Right);
    KeyDown(VirtualKey::Right);
    // Shift has gone down since the key was pressed; the release must end the series all the same.
    KeyUp(VirtualKey::Right, ModifierState::kShift);
    EXPECT_EQ(sent.Last<LKeyParam>().code.GetVirtualKey(), VirtualKey::Right);
    EXPECT_THAT(sent.Take(),
                ElementsAre(NID_VALUE_CHANGE_KEY_DOWN, NID_VALUE_CHANGE, NID_VALUE_CHANGE, NID_VALUE_CHANGE_KEY_UP));

    for (const auto& [key, units] : {std::pair(VirtualKey::Up, 3), {VirtualKey::Left, 2}, {VirtualKey::Down, 1}}) {
        Key(key);
        EXPECT_NEAR(Units(), units, kSliderTolerance);
    }

    Control().SetValue(1);
    // Discards the notification from setting the value. At the maximum the key changes nothing,
    // but a series is announced, and the loss of focus has to close it.
    sent.Take();
    KeyDown(VirtualKey::Up);
    Click("other");
    EXPECT_THAT(sent.Take(), ElementsAre(NID_VALUE_CHANGE_KEY_DOWN, NID_VALUE_CHANGE_KEY_UP));
}

TEST_F(SliderTest, OtherKeysGoOnToTheHotKeys)
{
    Open({Slider()}, {{"|Test", {{"GHK.NID_NEXT", "Ctrl+VKEY_RIGHT"}}}});
    NotificationRecorder sent(*Control().GetNotificationCenter(), {NotificationId::FromName(L"NID_NEXT")});
    Click(Thumb());
    Key(VirtualKey::Right, ModifierState::kCtrl);
    EXPECT_EQ(sent.Count(), 1);
    EXPECT_EQ(Control().GetValue(), 0);
}

TEST_F(SliderTest, WheelStepsAnEnabledSliderEvenWithoutMarkers)
{
    SkinControl slider = Slider();
    // Without markers there is no track, so the double-click adds nothing to the 5 - 1 + 2
    // notches.
    slider.children.clear();
    Open({slider});
    Wheel("slider", 5);
    Wheel("slider", -1);
    Wheel("slider", 2, Platform::WheelAxis::Horizontal);
    DoubleClick("slider");
    EXPECT_NEAR(Units(), 6, kSliderTolerance);

    Control().SetEnabled(false);
    Wheel("slider", 1);
    EXPECT_NEAR(Units(), 6, kSliderTolerance);
}

TEST_F(SliderTest, LookTellsFocusedAndDisabled)
{
    Open({Slider(), {.name = "other", .rect = {0, 50, 20, 20}}});
    Click(Thumb());
    EXPECT_EQ(Pixel("slider"), StateColor(SliderLook::kFocused));
    Click("other");
    EXPECT_EQ(Pixel("slider"), StateColor(SliderLook::kNormal));
    // Disables what contains the slider, not the slider itself, and the look has to follow.
    Find("").SetEnabled(false);
    EXPECT_EQ(Pixel("slider"), StateColor(SliderLook::kDisabled));
}

TEST_F(SliderTest, ThumbFollowsTheMarkersThroughResizeAndNewSkin)
{
    SkinControl stretched = Slider();
    stretched.attributes = R"(XSizeToControl="Client" XSizeRel="1" XSizeAbs="0")";
    // The thumb takes its looks from the start marker, so green proves that it was rebuilt from
    // the new skin.
    stretched.children[0].looks = "Green";
    stretched.children[1].attributes = R"(XPositionRel="1" XPlacementAnchor="1" XPositionAbs="0")";
    OpenXml(SkinXml({{MainControl({Slider()})}, {MainControl({stretched})}}));
    Control().SetValue(0.5);

    App().SetSkin(1);
    EXPECT_EQ(Thumb().GetPosition().x, (kWindowWidth - kThumbSize) / 2);
    EXPECT_EQ(Pixel(Thumb()), Color::kGreen);
    Window().ResizeByUser({210, 100});
    Idle();
    // The end marker keeps to the right edge, so the track is now 210 - 10 = 200 long and the
    // value of 0.5 lies at 100. Dragging the thumb's centre to 55 puts its edge at 50, a quarter.
    EXPECT_EQ(Thumb().GetPosition().x, 100);
    Drag(Thumb(), {55, 5});
    EXPECT_EQ(Control().GetValue(), 0.25);
}

} // namespace
} // namespace Testing
