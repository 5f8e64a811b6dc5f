/*
 * Tests the button through simulated pointer, keyboard and time, and checks its pixels, its
 * notifications and its checked state. The fixture opens a small window with the button under test
 * and a neighbour that holds the focus at first. Timed behaviour is pinned down by advancing the
 * clock to just before and just after the expected moment.
 */
#include "kioframework/controls/Button.h"

#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using namespace LookIndex;

// Lies beyond every button of these tests, the farthest of which ends at x = 150.
constexpr LIntPoint kOutside{300, 200};

SkinControl Button(const std::string& name, int x, std::map<std::string, std::string> params = {})
{
    return {"Framework.Button", name, {x, 10, 40, 20}, "States", {}, {}, std::move(params)};
}

class ButtonTest : public ControlsTest {
public:
    /// Opens "button", while another button has the focus.
    LButton& OpenButton(std::map<std::string, std::string> params = {})
    {
        // The two do not touch: the first covers x from 10 to 50, the second from 60 to 100.
        Open({Button("first", 10), Button("button", 60, std::move(params))});
        return Find<LButton>("button");
    }
};

TEST_F(ButtonTest, LookFollowsPointerFocusValueAndEnabling)
{
    LButton& button = OpenButton();
    EXPECT_EQ(Pixel(button), StateColor(kNormal));
    Move(button);
    EXPECT_EQ(Pixel(button), StateColor(kHover));
    Press();
    // The press also moves the focus here, so the focused offset applies from now on.
    EXPECT_EQ(Pixel(button), StateColor(kPressed + kFocusedOffset));
    Move(kOutside);
    // The held button keeps the hover look while the pointer is away, and loses it only with the
    // release.
    EXPECT_EQ(Pixel(button), StateColor(kHover + kFocusedOffset));
    Release();
    EXPECT_EQ(Pixel(button), StateColor(kNormal + kFocusedOffset));

    Press(button, MouseButton::Right);
    // The right mouse button gives neither the pressed nor the hover look.
    EXPECT_EQ(Pixel(button), StateColor(kNormal + kFocusedOffset));
    Release(kOutside, MouseButton::Right);

    EXPECT_TRUE(button.SetChecked(true));
    EXPECT_EQ(Pixel(button), StateColor(kNormal + kFocusedOffset + kOnOffset));
    Find("").SetEnabled(false);
    // Disabling the parent is enough. The focused offset disappears, but the checked state still
    // shows.
    EXPECT_EQ(Pixel(button), StateColor(kDisabled + kOnOffset));
}

TEST_F(ButtonTest, OnlyAReleaseOnTheButtonClicksAndToggles)
{
    // The spaces and the capital letter check that the parameter is read leniently.
    LButton& button = OpenButton({{"AUTO_VALUE_SET", " True "}});
    NotificationRecorder clicks(button, {NID_LEFT_CLICK});
    Drag(button, kOutside);
    EXPECT_FALSE(button.IsChecked());
    Click(button);
    EXPECT_TRUE(button.IsChecked());
    Click(button);
    EXPECT_FALSE(button.IsChecked());
    // Only the two full clicks count; the drag that ended outside adds none.
    EXPECT_EQ(clicks.Count(), 2);

    button.SetIgnoresMouse(true);
    Click(button);
    EXPECT_EQ(clicks.Count(), 2);
    // The pointer now reaches the main control behind the button.
    EXPECT_EQ(Root().GetHoverControl(), &Find(""));
}

TEST_F(ButtonTest, RadioButtonUnchecksOnlyTheRadioButtonsOfItsParent)
{
    const std::map<std::string, std::string> radio{{"AUTO_VALUE_SET", "true"}, {"IS_RADIO", "true"}};
    Open({Button("a", 10, radio),
          Button("b", 60, radio),
          Button("toggle", 110, {{"AUTO_VALUE_SET", "true"}}),
          {.name = "group", .rect = {0, 50, 100, 40}, .children = {Button("c", 10, radio)}}});
    // Clicking "b" unchecks "a" but neither the plain toggle nor "group/c", which has another
    // parent. The second click on "b" shows that a radio button does not uncheck itself.
    for (const char* path : {"a", "toggle", "group/c", "b", "b"})
        Click(path);

    EXPECT_FALSE(Find<LButton>("a").IsChecked());
    for (const char* path : {"b", "toggle", "group/c"})
        EXPECT_TRUE(Find<LButton>(path).IsChecked()) << path;
}

TEST_F(ButtonTest, HeldButtonRepeatsAfterADelayAndPausesWhileThePointerIsAway)
{
    LButton& button = OpenButton();
    button.SetAutoRepeat(true);
    NotificationRecorder repeats(button, {NID_BUTTON_AUTOREPEAT});

    Press(button);
    AdvanceTime(295ms);
    // One repeat has come by 295 ms. The next falls between 295 and 305 ms, and the third has come
    // by 406 ms.
    EXPECT_EQ(repeats.Count(), 1);
    AdvanceTime(10ms);
    EXPECT_EQ(repeats.Count(), 2);
    AdvanceTime(101ms);
    EXPECT_EQ(repeats.Count(), 3);

    Move(kOutside);
    // The second spent outside brings no repeats, neither at the time nor in a burst on return:
    // the next one comes 95 to 105 ms after the pointer is back.
    AdvanceTime(1s);
    Move(button);
    AdvanceTime(95ms);
    EXPECT_EQ(repeats.Count(), 3);
    AdvanceTime(10ms);
    EXPECT_EQ(repeats.Count(), 4);

    Release();
    AdvanceTime(1s);
    EXPECT_EQ(repeats.Count(), 4);
    EXPECT_EQ(button.GetIdleRequestCount(), 0);
}

TEST_F(ButtonTest, EnterLooksPressedForAMomentAndThenClicks)
{
    LButton& button = OpenButton();
    NotificationRecorder clicks(button, {NID_LEFT_CLICK});
    Key(VirtualKey::Tab);
    // Enter with Ctrl must do nothing; a click from it would show up in the count of 0 below.
    Key(VirtualKey::Return, ModifierState::kCtrl);
    AdvanceTime(1s);

    Key(VirtualKey::Return);
    AdvanceTime(145ms);
    // Unlike a press with the mouse, this look comes without the focused offset. The click follows
    // between 145 and 155 ms after the key.
    EXPECT_EQ(Pixel(button), StateColor(kPressed));
    EXPECT_EQ(clicks.Count(), 0);
    AdvanceTime(10ms);
    EXPECT_EQ(Pixel(button), StateColor(kNormal + kFocusedOffset));
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(ButtonTest, OverlappingSimulatedClicksAllHappenAndLeaveNoIdleRequest)
{
    LButton& button = OpenButton();
    button.SetAutoRepeat(true);
    NotificationRecorder clicks(button, {NID_LEFT_CLICK});

    Press(button);
    SendNotificationTo(&button, NID_SIMULATE_CLICK);
    SendNotificationTo(&button, NID_SIMULATE_CLICK);
    // The second request completes the first at once, which gives this click, and its own follows
    // when its time is up. The release outside adds none, so the total is 2.
    EXPECT_EQ(clicks.Count(), 1);
    // One idle request serves both the repeating and the simulated click.
    EXPECT_EQ(button.GetIdleRequestCount(), 1);
    Release(kOutside);
    AdvanceTime(200ms);
    EXPECT_EQ(clicks.Count(), 2);
    EXPECT_EQ(button.GetIdleRequestCount(), 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresASimulatedClick)
{
    LButton& button = OpenButton();
    NotificationRecorder clicks(button, {NID_LEFT_CLICK});
    button.SetEnabled(false);
    SendNotificationTo(&button, NID_SIMULATE_CLICK);
    // Longer than a simulated click takes, so a delayed one would be counted too.
    AdvanceTime(200ms);
    EXPECT_EQ(clicks.Count(), 0);
}

TEST_F(ButtonTest, HandlerMayCloseTheButtonThatRepeats)
{
    OpenButton().SetAutoRepeat(true);
    {
        // The recorder ends with this block, before time moves on, so the button has to be closed
        // during the press itself.
        NotificationRecorder repeats(Find("button"), {NID_BUTTON_AUTOREPEAT});
        repeats.onReceive = [&](const LNotification&) { Find("button").Close(); };
        Press("button");
    }
    AdvanceTime(500ms);
    // The button was closed while it was held down, and must not keep the capture.
    EXPECT_EQ(Root().GetCaptureControl(), nullptr);
}

} // namespace
} // namespace Testing
