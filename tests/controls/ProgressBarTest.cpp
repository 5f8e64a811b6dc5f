/*
 * Sets values, times and the estimate on a progress bar 200 pixels wide and reads the outcome from
 * its child controls: the overlay's width, the percentage text and the wording of the remaining
 * time. The fixture opens the bar before each test, and a test that needs other parts opens its
 * own skin over it.
 */
#include "kioframework/controls/ProgressBar.h"

#include "controls/ValueSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class ProgressBarTest : public ControlsTest {
protected:
    ProgressBarTest() { Open({ProgressBar("bar", 200)}); }

    LProgressBar& Bar() { return Find<LProgressBar>("bar"); }
    String Percent() { return Find("bar/percentCompleteLabel").GetText(); }

    String Time()
    {
        const LControl& label = Find("bar/timeRemainingLabel");
        return label.IsVisible(true) ? label.GetText() : L"(hidden)";
    }

    // Time passes before the value is set, so the bar sees the new value at the end of the
    // interval.
    void Advance(std::chrono::milliseconds duration, double value)
    {
        AdvanceTime(duration);
        Bar().SetValue(value);
    }
};

TEST_F(ProgressBarTest, OverlayAndPercentageFollowTheValue)
{
    // The width is the value times 200, rounded: 0.0025 gives 0.5 and shows 1, while 0.002 gives
    // 0.4 and shows nothing. That case follows the full bar, so the overlay has to vanish again.
    const struct {
        double value, width;
        const wchar_t* percent;
    } kCases[] = {{0, 0, L"0"}, {0.0025, 1, L"0"}, {0.125, 25, L"13"}, {1, 200, L"100"}, {0.002, 0, L"0"}};
    const LControl& overlay = Find("bar/activeOverlay");
    for (const auto& [value, width, percent] : kCases) {
        Bar().SetValue(value);
        EXPECT_EQ(overlay.IsVisible(true) ? overlay.GetWidth() : 0, width);
        EXPECT_EQ(Percent(), percent);
    }
    Click("bar");
    EXPECT_EQ(FocusPath(), "");
    EXPECT_EQ(Time(), L"(hidden)");
}

TEST_F(ProgressBarTest, InitialValueShowsInThePartsThatAreThere)
{
    SkinControl bar = ProgressBar("bar", 200);
    bar.params = {{"INITIAL_VALUE", "0.4"}};
    // Only the percentage label stays, so SetTimeRemaining has to cope without a label for the
    // time.
    bar.children = {bar.children[1]};
    Open({bar});
    Bar().SetTimeRemaining(1);
    EXPECT_EQ(Percent(), L"40");
}

TEST_F(ProgressBarTest, RemainingTimeIsWorded)
{
    const std::pair<int, const wchar_t*> kCases[] = {
        {-5, L"0 Seconds Remaining"},
        {45, L"45 Seconds Remaining"},
        {61, L"1 Minute 1 Second Remaining"},
        {120, L"2 Minutes 0 Seconds Remaining"},
        {3600, L"1 Hour 0 Minutes 0 Seconds Remaining"},
        {7265, L"2 Hours 1 Minute 5 Seconds Remaining"},
    };
    for (const auto& [seconds, text] : kCases) {
        Bar().SetTimeRemaining(seconds);
        EXPECT_EQ(Time(), text);
    }
}

TEST_F(ProgressBarTest, EstimateGoesByTheAverageSpeedAndEndsWithTheWork)
{
    Bar().EnableTimeEstimate(true);
    Advance(10s, 0.25);
    EXPECT_EQ(Time(), L"30 Seconds Remaining");
    // Enabling a running estimate does not restart it: half the work after 12 seconds in all
    // leaves 12 more. The fall to 0.2 in between keeps the old text.
    Bar().EnableTimeEstimate(true);
    Advance(1s, 0.2);
    EXPECT_EQ(Time(), L"30 Seconds Remaining");
    Advance(1s, 0.5);
    EXPECT_EQ(Time(), L"12 Seconds Remaining");
    Advance(500ms, 1);
    Advance(1s, 0.6);
    EXPECT_EQ(Time(), L"0 Seconds Remaining");

    // Reaching 1 ended the estimate, so this one starts afresh at 0.6: 0.1 in 2 seconds leaves 6
    // seconds for 0.3.
    Bar().EnableTimeEstimate(true);
    Advance(2s, 0.7);
    EXPECT_EQ(Time(), L"6 Seconds Remaining");
}

TEST_F(ProgressBarTest, EstimateOfAnEternitySaturates)
{
    Bar().EnableTimeEstimate(true);
    Advance(1s, 1e-300);
    // This is 2147483647 seconds, the largest 32-bit int.
    EXPECT_EQ(Time(), L"596523 Hours 14 Minutes 7 Seconds Remaining");
}

} // namespace
} // namespace Testing
