/*
 * Draws small scenes with the renderer kind of the test's parameter and compares the pixels with
 * pictures written as text, one character for a pixel. ExpectPicture makes a Sketchpad as large as
 * the expected picture, runs the drawing and compares the whole result. Tests that need several
 * frames, blended colors or the bounds of the ink use a pad of their own. A full stop in a picture
 * is a pixel that nothing has painted, and rectangles are given as x, y, width and height.
 */
#include "support/rendering/RendererPixelSuite.h"

#include "kioframework/renderer/AutoClip.h"
#include "kioframework/utilities/graphics/ColorRectList.h"
#include "kioframework/utilities/graphics/Colorizer.h"
#include "kioframework/utilities/graphics/Polyline.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Kio;

std::string NameRendererKind(const testing::TestParamInfo<RendererKind>& info)
{
    return info.param == RendererKind::OpenGL ? "OpenGL" : "GDI";
}

// The first row gives the width, so the picture needs at least one row, and all its rows must be
// equally long.
void RendererPixelSuite::ExpectPicture(const Picture& expected, const Sketchpad::Drawing& drawing)
{
    Sketchpad pad(static_cast<int>(expected.front().size()), static_cast<int>(expected.size()), GetParam());
    EXPECT_EQ(pad.Draw(drawing), expected);
}

namespace {

// Reaches from -1000 to 1000 both ways, so it still covers the small pads after the origin has
// moved.
constexpr LIntRect kEverywhere{-1000, -1000, 2000, 2000};
constexpr LPointF kUnscaled{1, 1};

// Allows a difference of 1 in each channel, since half of 255 may be rounded to 127 or 128.
void ExpectColorNear(Platform::Argb actual, unsigned red, unsigned green, unsigned blue)
{
    const auto channels = Platform::Channels::Of(actual);
    EXPECT_NEAR(channels.red, red, 1);
    EXPECT_NEAR(channels.green, green, 1);
    EXPECT_NEAR(channels.blue, blue, 1);
}

// The linker may take this file into a test program that only wants the sketchpad.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RendererPixelSuite);

TEST_P(RendererPixelSuite, FillCoversItsRectangleAndStopsAtTheEdges)
{
    ExpectPicture({"G....", //
                   ".RRR.", //
                   ".RRBB", //
                   "...BB"},
                  [](LRenderer& renderer) {
                      renderer.FillRect({1, 1, 3, 2}, kRed, true);
                      // Ends at -5 + 6 = 1, so that of its 36 pixels only the top left one is on
                      // the pad.
                      renderer.FillRect({-5, -5, 6, 6}, kGreen, true);
                      renderer.FillRect({3, 2, 100, 100}, kBlue, true);
                      // A width of zero must paint nothing, not even a line one pixel wide.
                      renderer.FillRect({2, 0, 0, 4}, kWhite, true);
                  });
}

TEST_P(RendererPixelSuite, TranslucentFillsAndBitmapsBlendWithWhatIsThere)
{
    const LColor halfRed = kRed.WithAlphaScaledBy(0.5f);
    Sketchpad pad(2, 1, GetParam());
    pad.Draw([&](LRenderer& renderer) {
        renderer.FillRect(kEverywhere, kBlue, true);
        renderer.FillRect({0, 0, 1, 1}, halfRed, true);
        // The same half red over the same blue, this time as a bitmap, so both ways of drawing
        // have to blend alike.
        renderer.DrawBitmap(*LBitmap::CreateFilledBitmap({1, 1}, halfRed), {1, 0, 1, 1}, ResizeType::Stretch);
    });
    ExpectColorNear(pad.GetFrame().GetPixel(0, 0), 128, 0, 127);
    ExpectColorNear(pad.GetFrame().GetPixel(1, 0), 128, 0, 127);
}

TEST_P(RendererPixelSuite, FillAndDrawRectLeavesOutWhatIsTransparent)
{
    ExpectPicture({"..............", //
                   ".RRRR.RRRR.GGG", //
                   ".RGGR.R..R.GGG", //
                   ".RRRR.RRRR....", //
                   ".............."},
                  [](LRenderer& renderer) {
                      // The outline reaches one pixel further right and down than the fill: a 3 x
                      // 2 rectangle gets a frame of 4 x 3, with 2 x 1 pixels of green inside.
                      // Without an outline, the third one covers just 3 x 2.
                      renderer.FillAndDrawRect({1, 1, 3, 2}, kGreen, kRed, 1);
                      renderer.FillAndDrawRect({6, 1, 3, 2}, {}, kRed, 1);
                      renderer.FillAndDrawRect({11, 1, 3, 2}, kGreen, {}, 1);
                  });
}

TEST_P(RendererPixelSuite, ColorRectsAreScaledAndMovedWithTheFirstOnTop)
{
    // The list's scale doubles the widths: the red rectangle becomes 2 x 1 and the green one 4 x
    // 2. The offset of {1, 1} is not scaled. Red was added first and stays visible where the two
    // overlap.
    ColorRectListT<float> rects({2, 1});
    rects.Add({0, 0, 1, 1}, kRed.ToARGB());
    rects.Add({0, 0, 2, 2}, kGreen.ToARGB());
    ExpectPicture({"B.....", //
                   ".RRGG.", //
                   ".GGGG."},
                  [&](LRenderer& renderer) {
                      renderer.FillColorRects(rects, {1, 1}, true);
                      // Shows that the scale and the offset of the list do not carry over to the
                      // next call.
                      renderer.FillRect({0, 0, 1, 1}, kBlue, true);
                  });
}

TEST_P(RendererPixelSuite, LinesHaveTheirWidthAndNoSoftEdges)
{
    ExpectPicture({"...GGG.", //
                   "RRRGGGR", //
                   "...GGG."},
                  [](LRenderer& renderer) {
                      // Both lines start and end outside the pad, so the form of their ends does
                      // not matter. The green one, 3 wide around x = 4, covers columns 3 to 5.
                      renderer.DrawLine({-2, 1}, {9, 1}, kRed, 1);
                      renderer.DrawLine({4, -2}, {4, 9}, kGreen, 3);
                  });
}

TEST_P(RendererPixelSuite, OneCachedPolylineIsDrawnInTheFormOfEachOperation)
{
    // The window shows the middle of each side of a square, but none of its corners.
    const PolylineT<float> square({{0, 0}, {0, 8}, {8, 8}, {8, 0}});
    Sketchpad pad(12, 12, GetParam());
    const auto sidesAndCentre = [&](auto operation) {
        const Picture picture = pad.Draw([&](LRenderer& renderer) {
            (renderer.*operation)(square, kRed, {1, 1}, kUnscaled, true);
        });
        // Pictures are indexed by row, then column. With the offset, the sides lie at 1 and 9, and
        // the letters stand for left, bottom, right, top and centre, the order in which the points
        // run round the square.
        return std::string{picture[5][1], picture[9][5], picture[5][9], picture[1][5], picture[5][5]};
    };
    // Takes the points in pairs, each a line of its own: left and right. DrawPolyline2 joins them
    // all and adds the bottom, and DrawPolygon also closes the top.
    EXPECT_EQ(sidesAndCentre(&LRenderer::DrawPolyline), "R.R..");
    EXPECT_EQ(sidesAndCentre(&LRenderer::DrawPolyline2), "RRR..");
    EXPECT_EQ(sidesAndCentre(&LRenderer::DrawPolygon), "RRRR.");
    // A fill includes its left and top edges but not the right and bottom ones: it covers 1 to 8,
    // so the samples at 9 stay empty.
    EXPECT_EQ(sidesAndCentre(&LRenderer::FillPolygon), "R..RR");
    // Repeats the first operation to show that the forms drawn in between have not replaced its
    // own.
    EXPECT_EQ(sidesAndCentre(&LRenderer::DrawPolyline), "R.R..");
}

TEST_P(RendererPixelSuite, CachedPolygonFollowsItsScaleOffsetAndNewPoints)
{
    PolylineT<float> polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    ExpectPicture({"RR.GGGG.B", //
                   "R..GG...B", //
                   "........B"},
                  [&](LRenderer& renderer) {
                      renderer.FillPolygon(polygon, kRed, {}, kUnscaled, true);
                      // The L shape is twice as wide but no taller, and starts at column 3: the
                      // offset is not multiplied by the scale.
                      renderer.FillPolygon(polygon, kGreen, {3, 0}, {2, 1}, true);
                      // The same object gets new points between two draws. If the old shape were
                      // kept, the blue column, 1 wide and 3 high, would not appear.
                      polygon.SetPoints({{0, 0}, {1, 0}, {1, 3}, {0, 3}});
                      renderer.FillPolygon(polygon, kBlue, {8, 0}, kUnscaled, true);
                      // A polyline without points must be accepted and leave the picture as it is.
                      renderer.FillPolygon(PolylineT<float>(), kWhite, {}, kUnscaled, false);
                  });
}

TEST_P(RendererPixelSuite, SubBitmapIsDrawnUnscaledWithItsTransparency)
{
    // Cuts the middle out of a white frame, so white in the result would mean that pixels outside
    // the part were read. The blank is transparent and leaves the background.
    const auto part = MakeBitmap({"WWWW", "WRGW", "W BW", "WWWW"})->CreateSubBitmap(1, 1, 2, 2);
    ExpectPicture({".RG.RG.RG", //
                   "..B..B..B"},
                  [&](LRenderer& renderer) {
                      // The targets are as large as the part, so all three resize types have to
                      // give the same pixels.
                      renderer.DrawBitmap(*part, {1, 0, 2, 2}, ResizeType::Stretch);
                      renderer.DrawBitmap(*part, {4, 0, 2, 2}, ResizeType::Tile);
                      renderer.DrawBitmap(*part, {7, 0, 2, 2}, ResizeType::Center);
                  });
}

TEST_P(RendererPixelSuite, OneBitmapAtOneSizeFollowsEachResizeType)
{
    const auto bitmap = MakeBitmap({"RG", "BW"});
    Sketchpad pad(6, 4, GetParam());
    // The bitmap and the target stay the same between calls, so a result kept from one resize type
    // would show up in the next.
    const auto draw = [&](ResizeType type) {
        return pad.Draw([&](LRenderer& renderer) { renderer.DrawBitmap(*bitmap, {1, 0, 4, 4}, type); });
    };
    EXPECT_EQ(draw(ResizeType::Tile), (Picture{".RGRG.", ".BWBW.", ".RGRG.", ".BWBW."}));
    // Half of the spare 4 - 2 pixels goes on each side: the bitmap starts at column 1 + 1 = 2 and
    // row 1.
    EXPECT_EQ(draw(ResizeType::Center), (Picture{"......", "..RG..", "..BW..", "......"}));

    // Between the corners, renderers filter differently.
    const Picture stretched = draw(ResizeType::Stretch);
    // The outer pixels must have the pure corner colors; each of the two between may also be a
    // mixture, written as a question mark.
    EXPECT_THAT(stretched.front(), testing::MatchesRegex("\\.R[R?][G?]G\\."));
    EXPECT_THAT(stretched.back(), testing::MatchesRegex("\\.B[B?][W?]W\\."));
}

TEST_P(RendererPixelSuite, ColorizedBitmapKeepsItsShape)
{
    const LColorizer green(L"green", ColorType::SolidFill, kGreen);
    const auto image = MakeBitmap({"R W"});
    // The tint replaces the colors but keeps the transparent gap. The original is drawn below it
    // to show that it has not been changed.
    const auto tinted = LBitmap::GetColorizedBitmap(green, 1, {}, image.Get(), nullptr);
    ExpectPicture({"G.G", "R.W"}, [&](LRenderer& renderer) {
        renderer.DrawBitmap(*tinted, {0, 0, 3, 1}, ResizeType::Stretch);
        renderer.DrawBitmap(*image, {0, 1, 3, 1}, ResizeType::Stretch);
    });
}

TEST_P(RendererPixelSuite, NestedAreasAddOriginsAndNarrowTheClipUntilRestored)
{
    ExpectPicture({"W......", //
                   ".BRRR..", //
                   ".RRWG..", //
                   ".RRGG..", //
                   "......W"},
                  [](LRenderer& renderer) {
                      {
                          const CAutoClip outer(renderer, {1, 1, 4, 3}, kEverywhere.ToDouble());
                          renderer.FillRect(kEverywhere, kRed, true);
                          {
                              // Its origin is {1, 1} + {2, 1} = {3, 2}. Its 9 x 9 pixels are cut
                              // to what the outer area leaves, columns 3 and 4 of rows 2 and 3.
                              const CAutoClip inner(renderer, {2, 1, 9, 9}, kEverywhere.ToDouble());
                              renderer.FillRect(kEverywhere, kGreen, true);
                              renderer.FillRect({0, 0, 1, 1}, kWhite, true);
                          }
                          // Drawn after the inner area has ended: the blue ends at 1 in outer
                          // coordinates, so it shows at pixel {1, 1} of the pad.
                          renderer.FillRect({-5, -5, 6, 6}, kBlue, true);
                      }
                      renderer.FillRect({0, 0, 1, 1}, kWhite, true);
                      // This pixel and the one before lie outside the outer area, so they appear
                      // only if its clip and origin are gone.
                      renderer.FillRect({6, 4, 1, 1}, kWhite, true);
                  });
}

TEST_P(RendererPixelSuite, ClipIsReplacedAndStaysPutWhenTheOriginMoves)
{
    ExpectPicture({"R.GB.."}, [](LRenderer& renderer) {
        const CAutoClip saved(renderer);
        renderer.SetClipRect({0, 0, 1, 1});
        renderer.FillRect(kEverywhere, kRed, true);
        // Shares no pixel with the first clip, so if the two were intersected, nothing more would
        // be drawn.
        renderer.SetClipRect({2, 0, 2, 1});
        // Moves the origin but not the clip, which stays on columns 2 and 3. Green fills both, and
        // blue starts at the new origin, column 3.
        renderer.Translate({3, 0});
        renderer.FillRect(kEverywhere, kGreen, true);
        renderer.FillRect({0, 0, 9, 9}, kBlue, true);
    });
}

TEST_P(RendererPixelSuite, NothingIsDrawnUnderAnEmptyClip)
{
    // Large enough to cover the whole pad, so that the clip alone can keep it away.
    const PolylineT<float> triangle({{-9, -9}, {99, -9}, {-9, 99}});
    ExpectPicture(Picture(12, "............"), [&](LRenderer& renderer) {
        // The area and the clip do not meet. An empty clip must stop each kind of drawing and not
        // be taken for no clip at all.
        const CAutoClip nowhere(renderer, {0, 0, 4, 4}, {6, 6, 4, 4});
        renderer.FillRect(kEverywhere, kRed, true);
        renderer.FillPolygon(triangle, kRed, {}, kUnscaled, false);
        renderer.DrawLine({0, 0}, {12, 12}, kRed, 3);
        renderer.DrawBitmap(*MakeBitmap({"R"}), {0, 0, 12, 12}, ResizeType::Stretch);
        renderer.DrawString(L"W", *LFont::Get(L"Liberation Sans", 9, FontStyle::kBold), {}, kRed);
    });
}

TEST_P(RendererPixelSuite, FrameChangesOnlyItsDirtyRectangles)
{
    Sketchpad pad(5, 2, GetParam());
    pad.Draw([](LRenderer& renderer) { renderer.FillRect(kEverywhere, kRed, true); });
    const auto fillGreen = [](LRenderer& renderer) { renderer.FillRect(kEverywhere, kGreen, true); };
    // The drawing fills everything, yet only pixel {0, 0} and columns 3 and 4 of row 1 may turn
    // green. The changes are reported as these two rectangles, in either order, and not as one
    // around both.
    EXPECT_EQ(pad.Redraw({{0, 0, 1, 1}, {3, 1, 2, 1}}, fillGreen), (Picture{"GRRRR", "RRRGG"}));
    EXPECT_THAT(pad.GetChanged(),
                testing::UnorderedElementsAre(Platform::PixelRect{0, 0, 1, 1}, Platform::PixelRect{3, 1, 2, 1}));
}

TEST_P(RendererPixelSuite, FrameFollowsANewViewport)
{
    Sketchpad pad(2, 1, GetParam());
    pad.Draw([](LRenderer& renderer) { renderer.SetViewport({0, 0, 3, 2}); });
    EXPECT_EQ(pad.Draw([](LRenderer& renderer) {
        // This pixel lies outside the pad's first size of 2 x 1, so it shows that the viewport set
        // in the frame before is in force.
        renderer.FillRect({2, 1, 1, 1}, kRed, true);
    }),
              (Picture{"...", "..R"}));
}

TEST_P(RendererPixelSuite, TextFillsTheBoxItWasMeasuredFor)
{
    Sketchpad pad(160, 50, GetParam());
    const auto font = LFont::Get(L"Liberation Sans", 15, FontStyle::kRegular);
    const LRectF measured = pad.GetRenderer().MeasureString(L"Hold ägy", *font);
    FontMetrics metrics;
    pad.GetRenderer().GetFontMetrics(*font, metrics);
    EXPECT_NEAR(metrics.lineHeight, 23, 1);
    // The ascent is negative because it is measured upwards from the baseline: 18 above and 5
    // below make the line height of 23.
    EXPECT_NEAR(metrics.ascent, -18, 1);
    EXPECT_NEAR(metrics.descent, 5, 1);

    pad.Draw([&](LRenderer& renderer) {
        const CAutoClip moved(renderer, {10, 5, 150, 45}, kEverywhere.ToDouble());
        // The area's origin and the text's position add up, so the text box starts at {20, 10}.
        renderer.DrawString(L"Hold ägy", *font, {10, 5}, kWhite);
    });
    const LIntRect ink = pad.GetInkBounds();
    // The ink starts a little inside the box, to the right of 20 and below 10. The tails of g and
    // y take it down to the bottom of the line, about 10 + 23 = 33.
    EXPECT_NEAR(ink.x, 22, 2);
    EXPECT_NEAR(ink.Right(), 20 + measured.width, 2);
    EXPECT_NEAR(ink.y, 13, 2);
    EXPECT_NEAR(ink.Bottom(), 10 + metrics.lineHeight, 2);
}

} // namespace

} // namespace Testing
