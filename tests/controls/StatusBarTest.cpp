/*
 * Checks how text reaches the label of a status bar. Posted text waits for idle time, while set
 * text is painted at once. The fixture opens one bar whose label starts as "Ready", and the tests
 * compare what the label shows with what the bar reports.
 */
#include "kioframework/controls/StatusBar.h"

#include "controls/PaneSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class StatusBarTest : public ControlsTest {
protected:
    StatusBarTest() { Open({StatusBar("bar")}, {{"Framework.StatusBar|label1", {{"LABEL", "Ready"}}}}); }

    LStatusBar& Bar() { return Find<LStatusBar>("bar"); }
    String Shown() { return Find("bar/label1").GetText(); }
};

TEST_F(StatusBarTest, PostedTextWaitsForIdleTime)
{
    Bar().PostStatusText(L"One");
    EXPECT_EQ(Bar().PostStatusText(L"Two"), S_OK);
    EXPECT_EQ(Shown(), L"Ready");
    Click("bar");
    EXPECT_EQ(Shown(), L"Two");
    EXPECT_EQ(Bar().GetStatusText(), L"Ready");
    EXPECT_EQ(FocusPath(), "");
}

TEST_F(StatusBarTest, SetTextIsPaintedAtOnceAndOutlastsEarlierPosts)
{
    const int frameCount = Window().frameCount;
    Bar().PostStatusText(L"Posted");
    // Setting must also drop the waiting post, or Idle() below would replace "Busy" with "Posted".
    Bar().SetStatusText(L"Busy");
    EXPECT_EQ(Window().frameCount, frameCount + 1);
    Idle();
    EXPECT_EQ(Shown(), L"Busy");
}

TEST_F(StatusBarTest, BarWithAWaitingTextIsFreedWithItsWindow)
{
    // This extra reference keeps the label alive past its window, so a final count of 1 proves
    // nobody else holds it.
    const RCPtr<LControl> label = &Find("bar/label1");
    Bar().PostStatusText(L"Never shown");
    CloseApplication();
    EXPECT_EQ(label->GetParent(), nullptr);
    EXPECT_EQ(label->GetRefCount(), 1);
}

TEST_F(StatusBarTest, TextsGoNowhereWithoutALabel)
{
    Open({{"Framework.StatusBar", "bar", {0, 0, 100, 20}}});
    Bar().PostStatusText(L"Posted");
    EXPECT_EQ(Bar().SetStatusText(L"Set"), S_OK);
    EXPECT_EQ(Bar().GetStatusText(), L"");
}

} // namespace
} // namespace Testing
