/*
 * Tests a knob that shows its value as one of several frames and is turned by dragging, keys or
 * wheel. OpenKnob places it around kCentre, so that Turn and the radial test can give pointer
 * positions relative to its middle. The value runs from 0 to 1, and the linear tests count in
 * steps whose size follows from the full range of the gesture.
 */
#include "kioframework/controls/Knob.h"

#include "controls/ValueSkins.h"
#include "kioframework/controlbase/VisualPart.h"
#include "kioframework/utilities/storage/Holder.h"
#include "support/rendering/Sketchpad.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

constexpr double kTolerance = 1e-9;
constexpr LIntPoint kCentre{150, 150};

class KnobTest : public ControlsTest {
protected:
    // The looks have to be there before a test opens its window.
    KnobTest() { definitions = KnobLooks(); }

    void OpenKnob(std::map<std::string, std::string> params = {}, const std::string& looks = "Dial")
    {
        SkinControl knob = Knob("knob", std::move(params));
        // Shifts the knob by (130, 130), which puts the point (20, 20) of its skin on kCentre.
        knob.rect = knob.rect.Translated(kCentre - LIntPoint{20, 20});
        knob.looks = looks;
        Open({{.name = "other", .rect = {0, 0, 20, 20}}, knob});
    }

    /// Presses at the centre and makes these moves one after the other.
    void Turn(const std::vector<LIntPoint>& moves)
    {
        LIntPoint pointer = kCentre;
        Press(pointer);
        for (const LIntPoint& move : moves)
            Move(pointer += move);
        Release();
    }

    LKnob& Control() { return Find<LKnob>("knob"); }
};

TEST_F(KnobTest, ValueChoosesTheFrameFromTheStart)
{
    OpenKnob({{"INITIAL_VALUE", "0.5"}});
    EXPECT_EQ(Pixel("knob"), StateColor(5));
    Control().SetValue(1);
    EXPECT_EQ(Pixel("knob"), StateColor(kKnobFrameCount - 1));
}

TEST_F(KnobTest, MovingRightOrUpTurnsItUp)
{
    const struct {
        // Each move is relative to the one before, and negative y is up. Right and up add, left
        // and down subtract: 10 right and 5 up make 15. After 10 right, the move {2, 3} would come
        // to -1 against the trend, so only its 2 to the right count and the sum is 12; {3, 2}
        // comes to +1 with the trend and makes 11.
        std::vector<LIntPoint> moves;
        int steps;
    } kCases[] = {
        {{{10, 0}, {0, -5}}, 15},
        {{{-10, 0}, {0, 5}}, -15},
        {{{7, 7}}, 0},
        // Where the two directions work against each other, the trend decides.
        {{{10, 0}, {2, 3}}, 12},
        {{{0, 10}, {3, 2}}, -12},
        {{{0, -10}, {-3, -2}}, 12},
        {{{-10, 0}, {-2, -3}}, -12},
        {{{10, 0}, {3, 2}}, 11},
        // What goes past an end is not made up for on the way back.
        {{{90, 0}, {-10, 0}}, 40},
    };
    // A full range of 101 pixels has 100 steps between its ends, so one pixel is worth 0.01.
    OpenKnob({{"LINEAR_GESTURE_FULL_RANGE", "101"}});
    for (const auto& [moves, steps] : kCases) {
        Control().SetValue(0.5);
        Turn(moves);
        EXPECT_NEAR(Control().GetValue(), 0.5 + steps / 100.0, kTolerance) << testing::PrintToString(moves);
    }
}

TEST_F(KnobTest, FullRangeAndCtrlSetTheStep)
{
    // The divisor is the full range less one: 130 - 1 for "Dial", and 130 * 4 - 1 = 519 with Ctrl.
    // "White" starts from 128, and a multiplier of 0.5 doubles that to 256 - 1. A range of 1
    // leaves no steps to divide by, so any turn upward goes straight to the end.
    const struct {
        std::map<std::string, std::string> params;
        std::string looks;
        Modifiers modifiers;
        double valueAfterEightPixels;
    } kCases[] = {
        {{}, "Dial", ModifierState::kNone, 8.0 / 129},
        {{}, "Dial", ModifierState::kCtrl, 8.0 / 519},
        {{{"FINE_ADJUST_MULTIPLIER", "0.5"}}, "White", ModifierState::kCtrl, 8.0 / 255},
        {{{"LINEAR_GESTURE_FULL_RANGE", "1"}}, "Dial", ModifierState::kNone, 1},
    };
    for (const auto& [params, looks, modifiers, value] : kCases) {
        OpenKnob(params, looks);
        // Set anew for every case, so Ctrl from one case does not stay down in the next.
        Hold(modifiers);
        Turn({{8, 0}});
        EXPECT_NEAR(Control().GetValue(), value, kTolerance);
    }
}

TEST_F(KnobTest, RadialGestureFollowsTheAngleAndSplitsTheGap)
{
    OpenKnob({{"RADIAL_GESTURE_START_ANGLE", "-135"}, {"RADIAL_GESTURE_END_ANGLE", "135"}});
    // The press alone sets the value in this mode: straight up is angle 0, the middle of -135 to
    // 135.
    Press(kCentre + LIntPoint{0, -10});
    EXPECT_NEAR(Control().GetValue(), 0.5, kTolerance);

    // Pointing left is -90, which is 45 of 270 degrees or 1/6. The centre has no angle and keeps
    // the last value. Below lies the gap of 90 degrees, split straight down: {-1, 90} is just left
    // of that and goes to 0, {0, 90} goes to 1.
    const std::pair<LIntPoint, double> kCases[] = {{{-90, 0}, 1.0 / 6}, {{0, 0}, 1.0 / 6}, {{90, 0}, 5.0 / 6},
                                                   {{-1, 90}, 0},       {{0, 90}, 1},      {{-50, 50}, 0}};
    for (const auto& [offset, value] : kCases) {
        Move(kCentre + offset);
        EXPECT_NEAR(Control().GetValue(), value, kTolerance) << testing::PrintToString(offset);
    }
    // Adding a full turn to so small an angle would round to the full turn itself, and infinity
    // has no remainder. Both have to come out as 0.
    EXPECT_EQ(LKnob::WrapAngle(-1e-20), 0);
    EXPECT_EQ(LKnob::WrapAngle(std::numeric_limits<double>::infinity()), 0);
}

TEST_F(KnobTest, ValueFromCodeWaitsForTheRelease)
{
    OpenKnob();
    NotificationRecorder sent(Control(), {NID_VALUE_CHANGE, NID_VALUE_CHANGE_CAPTURE});
    Press("knob");
    // While the knob is held, the call keeps the old value and returns it; the new one is applied
    // on release.
    EXPECT_EQ(Control().SetValue(0.3), 0);
    Release();
    EXPECT_EQ(Control().GetValue(), 0.3);
    // The last capture notification carries false for the end of the hold, and comes after the
    // change of value.
    EXPECT_FALSE(sent.Last<LHolder<bool>>().GetValue());
    EXPECT_THAT(sent.Take(), ElementsAre(NID_VALUE_CHANGE_CAPTURE, NID_VALUE_CHANGE, NID_VALUE_CHANGE_CAPTURE));
}

TEST_F(KnobTest, KeysAndWheelStepByOneUnit)
{
    OpenKnob();
    NotificationRecorder sent(Control(), {NID_VALUE_CHANGE_KEY_DOWN, NID_VALUE_CHANGE_KEY_UP});
    Wheel("knob", 3);
    Wheel("knob", -1, Platform::WheelAxis::Horizontal);
    Click("knob");
    KeyDown(VirtualKey::Up);
    // Up is still held when Tab moves the focus away, so losing the focus has to send the missing
    // key-up notification.
    Key(VirtualKey::Tab);
    EXPECT_EQ(FocusPath(), "other");
    // Three notches up, one back and one key make 3 units of 1/127 each.
    EXPECT_NEAR(Control().GetValue(), 3.0 / 127, kTolerance);
    EXPECT_THAT(sent.Take(), ElementsAre(NID_VALUE_CHANGE_KEY_DOWN, NID_VALUE_CHANGE_KEY_UP));
}

TEST_F(KnobTest, OverlaysCoverEveryFrameWhileFocusedOrDisabled)
{
    OpenKnob();
    for (const auto& [look, image] : {std::pair(kKnobFocusLook, "B"), {kKnobDisabledLook, "R"}})
        Control().SetLookClientPart(LVisualPart::Create({}, MakeBitmap({image}), ResizeType::Stretch), look);

    Click("knob");
    // The new value picks another frame, which must stay hidden under the focus image until the
    // focus leaves.
    Control().SetValue(1);
    EXPECT_EQ(Pixel("knob"), Color::kBlue);
    Click("other");
    EXPECT_EQ(Pixel("knob"), StateColor(kKnobFrameCount - 1));
    Control().SetEnabled(false);
    EXPECT_EQ(Pixel("knob"), Color::kRed);

    // As the only control left, it is enabled and focused in one step.
    Find("other").SetVisible(false);
    Control().SetEnabled(true);
    EXPECT_EQ(Pixel("knob"), Color::kBlue);
}

} // namespace
} // namespace Testing
