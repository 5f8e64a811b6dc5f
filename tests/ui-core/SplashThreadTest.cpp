/*
 * Runs the splash window against a fake desktop. The fixture loads a plain picture, the tests
 * drive the splash, and the windows and pixels that the desktop holds show the result. The bar
 * moves over time, so BarReaches runs the desktop's pending events before each look.
 */
#include "kioframework/application/SplashThread.h"

#include "kioframework/utilities/graphics/Bitmap.h"
#include "support/system/WaitUntil.h"
#include "support/ui/FakeDesktop.h"
#include "support/ui/TestSkin.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Kio;
using testing::IsEmpty;

class SplashThreadTest : public testing::Test {
protected:
    /// 108 pixels wide, so that the bar has a pixel for each position.
    void Load(Platform::Argb color)
    {
        Platform::Image picture(108, 60);
        picture.Fill(picture.Bounds(), color);
        splash.LoadImage(*MakeRC<LBitmap>(std::move(picture)));
    }

    const FakeWindow& Window() const { return *desktop.GetWindows().at(0); }

    bool BarReaches(std::ptrdiff_t position)
    {
        // One red pixel in the row counts as one position. The count only has to fit at the moment
        // of a look.
        return WaitUntil([&] {
            desktop.loop.HandlePendingEvents();
            return std::ranges::count(Window().frame->Row(48), Color::kRed) == position;
        });
    }

    FakeDesktop desktop;
    // Refers to the desktop, so it is declared after it and destroyed before it.
    SplashThread splash{desktop};
};

TEST_F(SplashThreadTest, ShowsItsFirstPictureOnceInTheMiddleOfTheWorkArea)
{
    desktop.workArea = {100, 40, 1000, 700};
    Load(Color::kBlue);
    Load(Color::kGreen);
    splash.Start();
    splash.Start();

    ASSERT_EQ(desktop.GetWindows().size(), 1U);
    // Centred: 100 + (1000 - 108) / 2 = 546 and 40 + (700 - 60) / 2 = 360.
    EXPECT_EQ(Window().area, (Platform::PixelRect{546, 360, 108, 60}));
    EXPECT_EQ(Window().frame->GetPixel(50, 48), Color::kBlue) << "There is no bar yet";
    EXPECT_EQ(desktop.GetFocusedWindow(), nullptr);
}

TEST_F(SplashThreadTest, BarJumpsToAPositionAndCreepsInWholeSteps)
{
    Load(Color::kBlue);
    splash.Start();
    splash.SetBarColor(Color::kRed);
    // 250 is beyond the end and shows as 100.
    splash.SetProgress(250);
    EXPECT_TRUE(BarReaches(100));

    splash.SetProgressRange(10, 53, 1);
    EXPECT_TRUE(BarReaches(50));
}

TEST_F(SplashThreadTest, StopForgetsThePictureAndWhatWasStillToBeShown)
{
    Load(Color::kBlue);
    splash.Start();
    splash.SetProgressRange(0, 100, 0);
    splash.Stop();
    desktop.loop.HandlePendingEvents();
    EXPECT_THAT(desktop.GetWindows(), IsEmpty());

    // Stop dropped the picture, so a new Start without Load has nothing to show.
    splash.Start();
    splash.SetProgress(50);
    EXPECT_THAT(desktop.GetWindows(), IsEmpty());
}

} // namespace
} // namespace Testing
