/*
 * Checks when a tooltip appears, where it is placed and what sends it away. Simulated time moves
 * only when a test advances it, so the delays can be checked to the millisecond. Tests move the
 * pointer, advance the clock and look for a "toolTip" child below the owning control.
 */
#include "controls/FieldSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class ToolTipTest : public ControlsTest {
public:
    ToolTipTest()
    {
        // The part has no tooltip of its own and passes on that of its button.
        const SkinControl part{.name = "part", .rect = {0, 0, 20, 20}, .params = {{"USE_PARENT_TOOLTIP", "true"}}};
        Open({{"Framework.Button", "first", {10, 10, 60, 20}, "Framed", {part}},
              {"Framework.Button", "second", {70, 10, 60, 20}},
              {"Framework.Button", "corner", {340, 270, 60, 30}},
              {"Framework.Label", "label", {10, 100, 60, 20}}},
             {{"Test.Control|first", {{"TOOLTIP", "First"}}},
              {"Test.Control|second", {{"TOOLTIP", "Second"}}},
              {"Test.Control|corner", {{"TOOLTIP", "In the corner"}}},
              {"Test.Control|label", {{"LABEL", "Short"}, {"TOOLTIP", "Label"}}}},
             {ToolTip()});
        // Whatever an earlier test hid must not count as having just gone.
        static std::uint32_t start = 0;
        // exchange() returns the old value, so successive tests add 0, 100'000 and 200'000 ms,
        // which keeps them far apart in time.
        desktop.milliseconds += std::exchange(start, start + 100'000);
    }

    /// The text of the tooltip that a control shows; empty when it shows none.
    String Shown(const std::string& owner)
    {
        const LControl* toolTip = TryFind(owner + "/toolTip");
        return toolTip && toolTip->IsVisible(true) ? toolTip->GetText() : String();
    }

    LRect RectInWindow(const std::string& path)
    {
        return Find(path).GetLocalRect().Translated(Find(path).GetAbsolutePosition());
    }
};

TEST_F(ToolTipTest, AppearsBelowThePointerAfterADelayAndGoesByItself)
{
    Move({"first/part", 3, 3});
    AdvanceTime(500ms);
    EXPECT_EQ(Shown("first"), L"");
    AdvanceTime(1ms);
    EXPECT_EQ(Shown("first"), L"First");
    // The pointer is at (13, 13) in the window, as the button starts at (10, 10). The tooltip
    // opens 2 pixels right of it and 22 below.
    EXPECT_EQ(RectInWindow("first/toolTip").Origin(), (LPoint{15, 35}));
    EXPECT_EQ(Pixel({15, 35}), Color::kYellow);

    AdvanceTime(5000ms);
    EXPECT_EQ(Shown("first"), L"First");
    AdvanceTime(40ms);
    EXPECT_EQ(Pixel({15, 35}), Color::kGray);
    EXPECT_EQ(TryFind("first/toolTip"), nullptr);
    EXPECT_EQ(Find("first").GetIdleRequestCount(), 0);
}

TEST_F(ToolTipTest, FollowsOnAtOnceOnlyAfterOneThatWasSeen)
{
    Move("first");
    // Too short for the first tooltip to appear, so the second control has to wait out the full
    // delay.
    AdvanceTime(400ms);
    Move("second");
    EXPECT_EQ(Shown("second"), L"");
    AdvanceTime(501ms);
    Move("first");
    EXPECT_EQ(Shown("second"), L"");
    EXPECT_EQ(Shown("first"), L"First");

    Move({200, 200});
    // A short stop over empty space is enough to end the quick succession, and the delay applies
    // again.
    AdvanceTime(50ms);
    Move("first");
    EXPECT_EQ(Shown("first"), L"");
}

TEST_F(ToolTipTest, PressOrLeavingTheWindowSendsItAway)
{
    Move("first");
    AdvanceTime(501ms);
    Click("first");
    AdvanceTime(1s);
    EXPECT_EQ(Shown("first"), L"");

    Move("second");
    AdvanceTime(501ms);
    EXPECT_EQ(FocusPath(), "first/part");
    LeaveWindow();
    EXPECT_EQ(Shown("second"), L"");
}

TEST_F(ToolTipTest, StaysInsideTheWindowWithoutFlickeringOrSwallowingAClick)
{
    NotificationRecorder clicks(Find("corner"), {NID_LEFT_CLICK});
    // Only a few pixels remain right of and below the pointer, so the tooltip is pushed back
    // against both window edges.
    Move({395, 295});
    AdvanceTime(501ms);
    EXPECT_EQ(RectInWindow("corner/toolTip").Right(), kWindowWidth);
    EXPECT_EQ(RectInWindow("corner/toolTip").Bottom(), kWindowHeight);

    Move({394, 295});
    EXPECT_EQ(Shown("corner"), L"In the corner");
    // The pointer may now be over the tooltip, but the click must still reach the button.
    Click({394, 295});
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(ToolTipTest, LabelThatIsCutOffShowsItsWholeTextWrappedToTheWindow)
{
    EXPECT_EQ(Find("label").GetToolTip(), L"Label");

    String text;
    for (int count = 0; count < 30; ++count)
        text += L"wordy ";
    // These 180 characters cannot fit in 60 pixels, so the whole text takes the place of the
    // tooltip "Label".
    Find("label").SetText(text);
    Move("label");
    AdvanceTime(501ms);
    EXPECT_EQ(Shown("label"), text);
    EXPECT_EQ(Find("label/toolTip").GetWidth(), kWindowWidth - 8);
    EXPECT_GT(Find("label/toolTip").GetHeight(), 25);
}

} // namespace
} // namespace Testing
