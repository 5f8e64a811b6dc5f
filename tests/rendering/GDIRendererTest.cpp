/*
 * Draws with the software renderer and compares pixels, ink bounds and cache counts. A drawing
 * test hands a function to a Sketchpad, which runs it inside a frame and returns the frame as
 * letters: a dot is a pixel left as the pad prepared it, a blank a transparent one, and a question
 * mark a colour without a letter. Text tests use one font size and look at the bounds of the ink,
 * or ask the current measuring renderer. The suite shared between renderers is run here for the
 * GDI kind as well.
 */
#include "kioframework/renderer/gdi/GDIRenderer.h"

#include "kioframework/renderer/AutoClip.h"
#include "kioframework/renderer/gdi/GDIRenderContextInfo.h"
#include "kioframework/renderer/gdi/ShapedTextCache.h"
#include "kioframework/utilities/graphics/Colorizer.h"
#include "support/rendering/RendererPixelSuite.h"

#include <climits>

namespace Testing {

using namespace Kio;

INSTANTIATE_TEST_SUITE_P(Software, RendererPixelSuite, testing::Values(RendererKind::GDI), NameRendererKind);

namespace {

ConstRCPtr<LFont> Sans(int style = FontStyle::kRegular)
{
    return LFont::Get(L"Liberation Sans", 15, style);
}

// Draws on a fixed pad at (10, 20), so the bounds are in pad coordinates and include that offset.
LIntRect InkOf(const String& text, const LFont& font)
{
    Sketchpad pad(120, 50);
    pad.Draw([&](LRenderer& renderer) { renderer.DrawString(text, font, {10, 20}, kWhite); });
    return pad.GetInkBounds();
}

// Called while the renderer is inside another frame: the second RenderStart nests, and its
// RenderFinish leaves the outer frame running. The context returned keeps the drawn pixels.
RCPtr<LRenderContextInfo> MakeOffscreen(LRenderer& renderer, const Picture& picture)
{
    const auto bitmap = MakeBitmap(picture);
    RCPtr<LRenderContextInfo> context;
    renderer.CreateRenderContextInfo(bitmap->GetSourceRect(), nullptr, true, context);
    renderer.RenderStart(context);
    renderer.DrawBitmap(*bitmap, bitmap->GetSourceRect(), ResizeType::Stretch);
    renderer.RenderFinish(context);
    return context;
}

TEST(GDIRenderer, FillWithoutBlendingReplacesSurfacePixelsWhateverOriginAndClip)
{
    Sketchpad pad(4, 1);
    const Picture picture = pad.Draw([](LRenderer& renderer) {
        // Origin and clip both point at the last pixel, yet the fills land at x 0 and 1. The first
        // spans x -9 to 1 on the surface and clears pixel 0; the second puts its half-transparent
        // red in pixel 1 unblended.
        const CAutoClip moved(renderer, {3, 0, 1, 1}, {3, 0, 1, 1});
        renderer.FillRect({-9, -9, 10, 99}, LColor(), false);
        renderer.FillRect({1, 0, 1, 1}, LColor(0x80FF0000), false);
    });
    EXPECT_EQ(picture, Picture{" ?.."});
    EXPECT_EQ(pad.GetFrame().GetPixel(1, 0), 0x80FF0000);
}

TEST(GDIRenderer, WhollyDirtyFrameStartsBlankOnTheSameImage)
{
    Sketchpad pad(2, 1);
    pad.Draw([](LRenderer&) {});
    const Platform::Image* first = &pad.GetFrame();
    // A partly dirty frame keeps its pixels, while a wholly dirty one starts transparent.
    EXPECT_EQ(pad.Redraw({{0, 0, 1, 1}}, [](LRenderer&) {}), Picture{".."});
    EXPECT_EQ(pad.Redraw({{0, 0, 2, 1}}, [](LRenderer&) {}), Picture{"  "});
    EXPECT_EQ(&pad.GetFrame(), first);
}

TEST(GDIRenderer, ResizedSubBitmapStaysInsideItsDestinationAndShowsNoNeighbours)
{
    const auto sheet = MakeBitmap({"WWWWW", "WRGBW", "WWWWW"});
    const auto part = sheet->CreateSubBitmap(1, 1, 3, 1);
    // Reaches one column past the right edge of the sheet. That column draws nothing, which leaves
    // the end of the stretched result bare and makes a gap in each tile.
    const auto overhanging = sheet->CreateSubBitmap(3, 1, 3, 1);
    const struct {
        const LBitmap& bitmap;
        ResizeType type;
        int width;
        std::string expected;
    } cases[] = {
        {*part, ResizeType::Stretch, 6, ".RRGGBB.."},        {*part, ResizeType::Stretch, 1, ".G......."},
        {*part, ResizeType::Tile, 7, ".RGBRGBR."},           {*part, ResizeType::Tile, 2, ".RG......"},
        {*part, ResizeType::Center, 6, "..RGB...."},         {*part, ResizeType::Center, 1, ".G......."},
        {*part, ResizeType::Stretch, 0, "........."},        {*part, ResizeType::Tile, -3, "........."},
        {*overhanging, ResizeType::Stretch, 6, ".BBWW...."}, {*overhanging, ResizeType::Tile, 7, ".BW.BW.B."},
    };
    for (const auto& [bitmap, type, width, expected] : cases) {
        const LIntRect destination{1, 0, width, 1};
        Sketchpad pad(9, 1);
        const auto draw = [&, &bitmap = bitmap, type = type](LRenderer& renderer) {
            renderer.DrawBitmap(bitmap, destination, type);
        };
        EXPECT_EQ(pad.Draw(draw), Picture{expected});
    }
}

TEST(GDIRenderer, PartialRepaintsGiveThePixelsOfAWholeOne)
{
    const auto bitmap = MakeBitmap({"RGBWRGB", "GBWRGBW", "BWRGBWR"});
    const auto scene = [&](LRenderer& renderer) {
        // The destinations reach far beyond the frame, so a piece comes out right only if its
        // pixels are computed from the whole destination and not from the visible part.
        renderer.DrawBitmap(*bitmap, {-3, -2, 154, 300}, ResizeType::Stretch);
        renderer.DrawBitmap(*bitmap, {-100003, 40, 200000, 30}, ResizeType::Tile);
        renderer.DrawLine({3, 5}, {140, 61}, kBlack, 2);
        renderer.DrawString(L"Favorite jÅ", *Sans(FontStyle::kItalic), {5, 9}, kBlack);
    };
    Sketchpad whole(150, 70);
    whole.Draw(scene);
    Sketchpad pieces(150, 70);
    // Repaints strips 13 wide, each as three dirty rectangles: the upper 21 rows, and the lower 49
    // split into 6 and 7 columns. Together they cover the frame, and the last strip runs past its
    // edge.
    for (int x = 0; x < 150; x += 13)
        pieces.Redraw({{x, 0, 13, 21}, {x, 21, 6, 49}, {x + 6, 21, 7, 49}}, scene);
    for (int y = 0; y < 70; ++y)
        ASSERT_TRUE(std::ranges::equal(pieces.GetFrame().Row(y), whole.GetFrame().Row(y))) << "row " << y;
}

TEST(GDIRenderer, ExtremeCoordinatesDoNotSpoilTheFrame)
{
    const auto bitmap = MakeBitmap({"GG"});
    Sketchpad pad(2, 1);
    const Picture picture = pad.Draw([&](LRenderer& renderer) {
        // Adding a width of INT_MAX to these positions overflows an int in some cases.
        for (const int far : {INT_MIN, -100'000'000, INT_MAX}) {
            for (const ResizeType type : {ResizeType::Stretch, ResizeType::Tile, ResizeType::Center})
                renderer.DrawBitmap(*bitmap, {far, far, INT_MAX, INT_MAX}, type);
            renderer.DrawString(L"far", *Sans(), {far, far}, kGreen);
            renderer.DrawRect({far, far, INT_MAX, INT_MAX}, kGreen, 1e30f);
        }
        renderer.DrawLine({NAN, 0}, {INFINITY, 0}, kGreen, NAN);
        // Covers both pixels and whatever was drawn before, so "RR" shows that the frame still
        // takes drawing.
        renderer.FillRect({-1, -1, INT_MAX, INT_MAX}, kRed, true);
    });
    EXPECT_EQ(picture, Picture{"RR"});
}

TEST(GDIRenderer, DrawBitmapNeedsAFrameAndAKnownResizeType)
{
    const auto bitmap = MakeBitmap({"R"});
    Sketchpad pad(2, 1);
    // A fill outside a frame passes without effect, whereas drawing a bitmap there throws.
    pad.GetRenderer().FillRect({0, 0, 2, 1}, kRed, true);
    EXPECT_THROW(pad.GetRenderer().DrawBitmap(*bitmap, {0, 0, 1, 1}, ResizeType::Tile), std::runtime_error);
    const Picture picture = pad.Draw([&](LRenderer& renderer) {
        const auto unknown = static_cast<ResizeType>(3);
        EXPECT_THROW(renderer.DrawBitmap(*bitmap, {0, 0, 2, 1}, unknown), std::invalid_argument);
        // At its own size the bitmap needs no resizing, so the unknown type is not looked at.
        renderer.DrawBitmap(*bitmap, {0, 0, 1, 1}, unknown);
    });
    EXPECT_EQ(picture, Picture{"R."});
}

TEST(GDIRenderer, ResizedBitmapIsKeptUntilItChangesOrGoesUnusedForAPurgeInterval)
{
    // Stands in for the clock. It is declared before the renderer, whose timer refers to it, and
    // so outlives it.
    PurgeTimer::TimePoint now;
    const auto renderer = MakeRC<LGDIRenderer>(PurgeTimer([&] { return now; }));
    Sketchpad pad(3, 1, renderer);
    const auto bitmap = MakeBitmap({"R"});
    const auto draw = [&](int width) {
        return pad.Draw([&](LRenderer&) { renderer->DrawBitmap(*bitmap, {0, 0, width, 1}, ResizeType::Stretch); });
    };

    draw(2);
    // Width 2 was the first miss and width 3 is the second; the second round finds width 3 kept.
    // Meanwhile width 2 goes unused and is purged, so drawing it again below is the third miss.
    for (int purge = 0; purge < 2; ++purge) {
        now += PurgeTimer::kInterval + std::chrono::milliseconds(1);
        draw(3);
    }
    EXPECT_EQ(renderer->GetBitmapMissCount(), 2);
    draw(3);
    draw(2);
    EXPECT_EQ(renderer->GetBitmapMissCount(), 3);

    const LColorizer green(L"green", ColorType::SolidFill, kGreen);
    // Changes the pixels of the bitmap, so the red copy kept at width 2 must not be used again.
    LBitmap::ApplyColorizer(bitmap.Get(), &green, 1);
    EXPECT_EQ(draw(2), Picture{"GG."});
}

TEST(GDIRenderer, OffscreenContextCanBeDrawnMovedAndNested)
{
    Sketchpad pad(4, 2);
    RCPtr<LRenderContextInfo> source;
    const Picture picture = pad.Draw([&](LRenderer& renderer) {
        source = MakeOffscreen(renderer, {"RGB", "WWW"});
        const CAutoClip moved(renderer, {1, 1, 9, 9}, {1, 1, 9, 9});
        // Takes G and B from the source's top row and puts them at (1, 0) from the moved origin,
        // which is (2, 1) on the pad.
        EXPECT_EQ(renderer.DrawContextPart(source, {1, 0}, {1, 0, 2, 1}), S_OK);
        EXPECT_EQ(renderer.DrawContextPart(pad.GetContext(), {}, {0, 0, 1, 1}), E_INVALIDARG);
        EXPECT_EQ(renderer.DrawContextPart(nullptr, {}, {0, 0, 1, 1}), E_INVALIDARG);
    });
    EXPECT_EQ(picture, (Picture{"....", "..GB"}));

    EXPECT_EQ(pad.GetRenderer().DrawContext(pad.GetContext(), {1, 0}), E_INVALIDARG);
    // Outside a frame this shifts the context's own pixels by one to the left and one down. "GB"
    // arrives in the second row, the old second row drops out, and uncovered pixels turn
    // transparent.
    EXPECT_EQ(pad.GetRenderer().DrawContext(source, {-1, 1}), S_OK);
    EXPECT_EQ(ToPicture(RCPtrDynamicCast<LGDIRenderContextInfo>(source)->GetSurface()), (Picture{"   ", "GB "}));
}

TEST(GDIRendererText, WidthCountsTrailingBlanksAndPadding)
{
    LMeasurementRenderer& renderer = LMeasurementRenderer::GetCurrent();
    const auto width = [&](const String& text) { return renderer.MeasureString(text, *Sans()).width; };
    EXPECT_EQ(renderer.MeasureString(L"", *Sans()), LRectF{});
    // An H is 14 wide and a blank 6, with 3 added once for a text. So "H" and two blanks measure
    // 14 + 12 + 3 = 29, while an empty text gets no padding.
    EXPECT_EQ(renderer.MeasureString(L"H", *Sans()), (LRectF{0, -19, 14 + 3, 23}));
    EXPECT_EQ(width(L"HH"), 2 * 14 + 3);
    EXPECT_EQ(width(L"H  "), 14 + 2 * 6 + 3);
}

TEST(GDIRendererText, CaretAfterAPrefixLiesBetweenItsCharacterAndTheNext)
{
    // The 10 is where InkOf starts its text. With the widths above, the caret is at 10 + 45 - 1 =
    // 54.
    const float caret = 10 + LMeasurementRenderer::GetCurrent().MeasureString(L"HHH", *Sans()).width - 1;
    // The right edge of four letters less the ink of one is the left edge of the fourth.
    const int nextInk = InkOf(L"HHHH", *Sans()).Right() - InkOf(L"H", *Sans()).width;
    EXPECT_GE(caret, InkOf(L"HHH", *Sans()).Right());
    EXPECT_LT(caret, nextInk);
}

TEST(GDIRendererText, LineStartsOnePixelAboveItsPositionAndStylesShow)
{
    const LIntRect plain = InkOf(L"Ill", *Sans());
    // The ascent is negative, so subtracting it moves down from the top of the line to the
    // baseline, where letters without descenders end.
    EXPECT_EQ(plain.Bottom(), 20 - 1 - Sans()->GetAscent());
    EXPECT_GT(InkOf(L"Ill", *Sans(FontStyle::kBold)).width, plain.width);
    EXPECT_GT(InkOf(L"I", *Sans(FontStyle::kItalic)).width, InkOf(L"I", *Sans()).width);
    // Blanks leave no ink of their own, so what is found is the underline.
    EXPECT_GT(InkOf(L"  ", *Sans(FontStyle::kUnderline)).y, plain.Bottom() - 1);
    EXPECT_LT(InkOf(L"..", *Sans(FontStyle::kStrikeout)).y, InkOf(L"..", *Sans()).y);
}

TEST(GDIRendererText, MissingFaceIsMeasuredAndDrawnAsSansSerif)
{
    const auto missing = LFont::Get(L"No Such Face", 15, FontStyle::kRegular);
    const auto fallback = LFont::Get(L"sans-serif", 15, FontStyle::kRegular);
    // Checked first, since two heights of zero would also be equal.
    EXPECT_GT(missing->GetLineHeight(), 0);
    EXPECT_EQ(missing->GetLineHeight(), fallback->GetLineHeight());
    EXPECT_EQ(missing->GetAscent(), fallback->GetAscent());
    EXPECT_EQ(InkOf(L"Lumet", *missing), InkOf(L"Lumet", *fallback));
}

TEST(GDIRendererText, TextIsShapedOnceForMeasuringAndAllDrawing)
{
    // The word must not have been shaped with this font earlier in the process, or the count would
    // not rise.
    const std::size_t before = ShapedTextCache::Get().GetMissCount();
    LMeasurementRenderer::GetCurrent().MeasureString(L"once", *Sans());
    EXPECT_EQ(InkOf(L"once", *Sans()), InkOf(L"once", *Sans()));
    EXPECT_EQ(ShapedTextCache::Get().GetMissCount(), before + 1);
}

} // namespace

} // namespace Testing
