#include "kioframework/controls/LevelMeter.h"

#include "controls/ValueSkins.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class LevelMeterTest : public ControlsTest {
protected:
    LLevelMeter& Meter() { return Find<LLevelMeter>("meter"); }

    /// Empty for a part that is hidden.
    LRect ShownRect(const std::string& part)
    {
        const LControl& control = Find("meter/" + part);
        return control.IsVisible(true) ? control.GetRect() : LRect{};
    }
};

TEST_F(LevelMeterTest, OverlayAndPeakFollowTheLevels)
{
    const struct {
        Axis axis;
        double level, peak;
        LRect overlay, marker;
    } kCases[] = {
        {Axis::X, 0.004, 0.006, {}, {}},
        {Axis::X, 0.005, 0.5, {0, 0, 1, 10}, {40, 0, 2, 10}},
        {Axis::X, 7, 1, {0, 0, 100, 10}, {80, 0, 2, 10}},
        {Axis::Y, 0.25, 0.25, {0, 0, 10, 75}, {0, 20, 10, 2}},
    };
    for (const auto& [axis, level, peak, overlay, marker] : kCases) {
        Open({LevelMeter("meter", axis)});
        Meter().SetLevels(level, peak);
        EXPECT_EQ(ShownRect("activeOverlay"), overlay);
        EXPECT_EQ(ShownRect("peakLo"), marker);
        EXPECT_EQ(ShownRect("peakHi"), LRect{});
    }
}

TEST_F(LevelMeterTest, ValueFromSkinOrCodeShowsWithoutAPeak)
{
    SkinControl meter = LevelMeter("meter", Axis::X);
    meter.params = {{"INITIAL_VALUE", "0.3"}};
    Open({meter});
    EXPECT_EQ(ShownRect("activeOverlay").width, 30);

    Meter().SetLevels(0.4, 0.5);
    Meter().SetValue(0.6);
    EXPECT_EQ(ShownRect("activeOverlay").width, 60);
    EXPECT_EQ(ShownRect("peakLo"), LRect{});
}

TEST_F(LevelMeterTest, NewClipLightsTheLightUntilTheNextReportOrALatchedClick)
{
    Open({LevelMeter("meter", Axis::X)});
    NotificationRecorder unlatched(Meter(), {NID_CLIPLIGHT_UNLATCHED});
    Meter().SetLevelsAndClip(0.5, 0, 3);
    EXPECT_EQ(Pixel("meter/clipButton"), StateColor(LookIndex::kOnOffset));
    Meter().SetLevelsAndClip(0.6, 0, 3);
    EXPECT_FALSE(Meter().IsClipLit());

    Meter().SetClipLatch(true);
    Meter().SetLevelsAndClip(0.5, 0, 4);
    Meter().SetLevels(0.1, 0);
    EXPECT_TRUE(Meter().IsClipLit());
    Click("meter/clipButton");
    Click("meter/clipButton");
    EXPECT_FALSE(Meter().IsClipLit());
    EXPECT_EQ(FocusPath(), "");

    Meter().SetClipLatch(false);
    Meter().SetLevelsAndClip(0.5, 0, 5);
    Click("meter/clipButton");
    EXPECT_TRUE(Meter().IsClipLit());
    EXPECT_EQ(unlatched.Count(), 1);
}

TEST_F(LevelMeterTest, MissingPartsAreDoneWithout)
{
    SkinControl meter = LevelMeter("meter", Axis::X);
    meter.children = {meter.children[1]};
    Open({meter});
    Meter().SetLevelsAndClip(0.5, 0.5, 1);
    EXPECT_EQ(ShownRect("peakLo"), LRect{});
    EXPECT_EQ(Meter().SetClipLatch(true), E_FAIL);
}

} // namespace
} // namespace Testing
