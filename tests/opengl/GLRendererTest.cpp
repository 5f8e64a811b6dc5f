/*
 * Draws tiny scenes through the OpenGL renderer and compares them with pictures written as
 * letters, one per pixel. A second concern is ownership: textures and display lists are counted in
 * the context after a frame, to show that caches reuse, evict and purge them and that destruction
 * leaves none. Further tests use the texture and display list classes directly, but inside Draw,
 * because they need a current context.
 */
#include "kioframework/renderer/opengl/GLRenderer.h"

#include "OpenGLTesting.h"
#include "kioframework/renderer/AutoClip.h"
#include "kioframework/renderer/fontrenderer/FontRenderer.h"
#include "kioframework/renderer/opengl/GLDisplayList.h"
#include "kioframework/renderer/opengl/GLTexture.h"
#include "kioframework/utilities/graphics/Polyline.h"
#include "platform/opengl/OpenGLContext.h"
#include "support/rendering/RendererPixelSuite.h"

namespace Testing {
namespace {

using namespace Kio;

INSTANTIATE_TEST_SUITE_P(OpenGL, RendererPixelSuite, testing::Values(kOpenGL), NameRendererKind);

PolylineT<float> MakeSquare(float side)
{
    return PolylineT<float>({{0, 0}, {side, 0}, {side, side}, {0, side}});
}

// The last argument asks for a cached display list. The cache goes by the polygon object rather
// than its points, so a new square of the same size takes a new list.
void FillCached(LRenderer& renderer, const PolylineT<float>& polygon)
{
    renderer.FillPolygon(polygon, kRed, {}, {1, 1}, true);
}

void DrawOnePixel(LRenderer& renderer, const LBitmap& bitmap)
{
    renderer.DrawBitmap(bitmap, {0, 0, 1, 1}, ResizeType::Stretch);
}

TEST(GLRenderer, PolygonWithCrossingEdgesIsFilled)
{
    // The edges cross at (4, 2), which is not among the points, so tessellation has to add a
    // vertex there. The second polygon has a coordinate that is not a number and must add nothing
    // to the picture.
    const PolylineT<float> bowTie({{0, 0}, {8, 4}, {8, 0}, {0, 4}});
    const PolylineT<float> broken({{0, 0}, {8, 0}, {NAN, 4}});
    const Picture picture = Sketchpad(8, 4, kOpenGL).Draw([&](LRenderer& renderer) {
        FillCached(renderer, bowTie);
        FillCached(renderer, broken);
    });
    EXPECT_EQ(picture, (Picture{"R......R", "RRR..RRR", "RRR..RRR", "R......R"}));
}

TEST(GLRenderer, ShapeIsCompiledOnceAndAChangeReachesEveryForm)
{
    Sketchpad pad(8, 8, kOpenGL);
    PolylineT<float> shape = MakeSquare(2);
    const auto drawBoth = [&](LRenderer& renderer) {
        renderer.DrawPolyline2(shape, kGreen, {}, {1, 1}, true);
        FillCached(renderer, shape);
    };
    pad.Draw(drawBoth);
    // One list for the outline and one for the filling. The shape was drawn in the frame before
    // too, so a renderer that compiled it again without reuse would show more.
    EXPECT_EQ(CountAfter(pad, drawBoth).lists, 2);

    shape = MakeSquare(6);
    // Row 4 lies outside the old square of side 2, so a stale list would leave it empty. The
    // filling covers columns 0 to 5 and leaves the outline visible at column 6.
    EXPECT_EQ(pad.Draw(drawBoth)[4], "RRRRRRG.");
    // Drawing without the cache also gives up the lists that the shape had from before.
    EXPECT_EQ(CountAfter(pad, [&](LRenderer& r) { r.FillPolygon(shape, kRed, {}, {1, 1}, false); }).lists, 0);
}

TEST(GLRenderer, FullCachesFreeWhatTheyEvict)
{
    Sketchpad pad(1, 1, kOpenGL);
    const auto first = MakeBitmap({"G"});
    const GLObjects objects = CountAfter(pad, [&](LRenderer& renderer) {
        DrawOnePixel(renderer, *first);
        // The loop makes new objects in each round. With the first bitmap that is kListCapacity +
        // 11 textures, so kTextureCapacity must stay below this number for the test to evict the
        // first one.
        for (std::uint32_t count = 0; count < LGLRenderer::kListCapacity + 10; ++count) {
            FillCached(renderer, MakeSquare(1));
            DrawOnePixel(renderer, *MakeBitmap({"B"}));
        }
    });
    EXPECT_EQ(objects, (GLObjects{LGLRenderer::kTextureCapacity, LGLRenderer::kListCapacity}));
    // The first bitmap has lost its texture by now and must get a new one.
    EXPECT_EQ(pad.Draw([&](LRenderer& renderer) { DrawOnePixel(renderer, *first); }), Picture{"G"});
}

TEST(GLRenderer, PurgeFreesWhatWasNotDrawnSinceTheLastOne)
{
    PurgeTimer::TimePoint now;
    // The purge timer reads the variable now, so the test moves time on without waiting.
    Sketchpad pad(1, 1, MakeRC<LGLRenderer>(nullptr, PurgeTimer([&] { return now; })));
    const auto kept = MakeBitmap({"GG"});
    const PolylineT<float> keptShape = MakeSquare(1);
    const auto drawKept = [&](LRenderer& renderer) {
        // Both halves share the texture of their parent, so together they count as one.
        DrawOnePixel(renderer, *kept->CreateSubBitmap(0, 0, 1, 1));
        DrawOnePixel(renderer, *kept->CreateSubBitmap(1, 0, 1, 1));
        FillCached(renderer, keptShape);
    };
    pad.Draw([](LRenderer& renderer) {
        DrawOnePixel(renderer, *MakeBitmap({"B"}));
        FillCached(renderer, MakeSquare(1));
    });
    // The first purge spares the blue bitmap and its square, as they were drawn since the start.
    // Nothing draws them again, so the second purge frees them and leaves one texture and one
    // list. The kept objects are drawn between the purges and survive both.
    for (const GLObjects expected : {GLObjects{2, 2}, GLObjects{1, 1}}) {
        EXPECT_EQ(CountAfter(pad, drawKept), (GLObjects{2, 2}));
        now += PurgeTimer::kInterval + std::chrono::seconds(1);
        EXPECT_EQ(CountAfter(pad, drawKept), expected);
    }
}

TEST(GLRenderer, DestructionFreesEverythingBeforeTheContext)
{
    std::shared_ptr<Platform::OpenGLContext> context;
    Sketchpad(9, 9, kOpenGL).Draw([&](LRenderer& renderer) {
        // Holding the context keeps it alive beyond the pad, which is a temporary and dies at the
        // end of this statement. Otherwise nothing would be left in which to count.
        context = Platform::OpenGLContext::GetCurrent();
        DrawOnePixel(renderer, *MakeBitmap({"B"}));
        FillCached(renderer, MakeSquare(1));
        renderer.DrawString(L"a", *LFont::Get(L"Liberation Sans", 9, 0), {}, kRed);
        // The textures are that of the bitmap and the glyph atlas; the list belongs to the square.
        EXPECT_EQ(GLObjects::Count(), (GLObjects{2, 1}));
    });
    EXPECT_EQ(Platform::OpenGLContext::GetCurrent(), nullptr);
    // The test is now the sole owner, so the renderer has let go of the context.
    EXPECT_EQ(context.use_count(), 1);
    EXPECT_TRUE(context->Run([] { EXPECT_EQ(GLObjects::Count(), GLObjects{}); }));
}

TEST(GLRenderer, FrameGoesOnWithItsOriginAndClipAfterOtherFrames)
{
    Sketchpad other(2, 2, kOpenGL);
    const Picture picture = Sketchpad(6, 1, kOpenGL).Draw([&](LRenderer& renderer) {
        const CAutoClip area(renderer, {1, 0, 4, 1}, {0, 0, 9, 9});
        RCPtr<LRenderContextInfo> offscreen;
        renderer.CreateRenderContextInfo({0, 0, 3, 2}, nullptr, true, offscreen);
        // A nested frame has its own target, origin and clip. The outer ones must be back after
        // RenderFinish, which the oversized red fill puts to the test.
        renderer.RenderStart(offscreen);
        renderer.DrawBitmap(*MakeBitmap({"WWW", "WG "}), {0, 0, 3, 2}, ResizeType::Stretch);
        renderer.RenderFinish(offscreen);
        renderer.FillRect({-9, 0, 99, 1}, kRed, true);

        // The fill goes to the outer renderer while the frame of another one is open. It must land
        // at the origin of the outer area, in column 1, and leave the other pad untouched.
        other.Draw([&](LRenderer&) { renderer.FillRect({0, 0, 1, 1}, kBlue, true); });
        // Takes two pixels from row 1 of the offscreen picture, green and transparent. The
        // transparent one leaves what is beneath it.
        EXPECT_EQ(renderer.DrawContextPart(offscreen, {1, 0}, {1, 1, 2, 1}), S_OK);
        // Starts one row below the single row of the frame, so it succeeds without a visible
        // effect.
        EXPECT_EQ(renderer.DrawContext(offscreen, {1, 1}), S_OK);
        EXPECT_EQ(renderer.DrawContextPart(offscreen, {2, 0}, {0, 1, 3, 1}), S_OK);

        // A context of another renderer is refused, and so is none at all.
        EXPECT_EQ(renderer.DrawContextPart(other.GetContext(), {}, {0, 0, 1, 1}), E_INVALIDARG);
        EXPECT_EQ(renderer.DrawContext(nullptr, {}), E_INVALIDARG);
    });
    EXPECT_EQ(picture, Picture{".BGRW."});
    EXPECT_EQ(ToPicture(other.GetFrame()), (Picture{"..", ".."}));
}

TEST(GLRenderer, NothingDrawnOutsideTheDirtyRectanglesShowsLater)
{
    Sketchpad pad(4, 2, kOpenGL);
    pad.Draw([](LRenderer&) {});
    pad.Redraw({{0, 0, 2, 1}}, [](LRenderer& renderer) {
        // The fill spans 4 by 2 pixels but just the first two of row 0 are dirty. Columns 2 and 3
        // and the whole of row 1 must keep the earlier frame, even when a later frame without
        // drawing is shown.
        renderer.FillRect({0, 0, 4, 2}, kRed, true);
        const CAutoClip area(renderer, {1, 0, 0, 0}, {});
        renderer.FillRect({0, 0, 3, 2}, kGreen, false);
    });
    EXPECT_EQ(pad.Redraw({}, [](LRenderer&) {}), (Picture{"R ..", "...."}));
}

TEST(GLRenderer, TranslucentDrawingOnNothingKeepsItsColourAndAlpha)
{
    Sketchpad pad(1, 1, kOpenGL);
    pad.Redraw({}, [](LRenderer& renderer) { renderer.FillRect({0, 0, 1, 1}, LColor(0x80FF0000), true); });
    // Ordinary blending onto transparent black would multiply by the alpha once more and leave
    // about 0x40 as alpha and 0x80 as red.
    EXPECT_EQ(pad.GetFrame().GetPixel(0, 0), 0x80FF0000);
}

TEST(GLRenderer, BitmapShowsNeitherItsNeighboursNorWhatIsBeyondItsImage)
{
    const auto sheet = MakeBitmap({"WWW", "WRG", "WWW"});
    const Picture picture = Sketchpad(10, 3, kOpenGL).Draw([&](LRenderer& renderer) {
        renderer.DrawBitmap(*sheet->CreateSubBitmap(1, 1, 1, 1), {0, 0, 4, 3}, ResizeType::Stretch);
        // The part is two pixels wide but starts in the last column of the sheet. Stretched to
        // six, its first half is green and the rest, beyond the image, stays background.
        renderer.DrawBitmap(*sheet->CreateSubBitmap(2, 1, 2, 1), {4, 0, 6, 3}, ResizeType::Stretch);
        EXPECT_THROW(renderer.DrawBitmap(*sheet, {0, 0, 1, 1}, static_cast<ResizeType>(3)), std::logic_error);
    });
    EXPECT_EQ(picture, Picture(3, "RRRRGGG..."));
}

TEST(GLRenderer, TilesAreWholeAndKeepTheirPhaseHoweverFarAwayTheyBegin)
{
    const auto tile = MakeBitmap({"RGB"});
    // A float near 300 million moves in steps of 32, so the phase must be computed in integers.
    // The number leaves 1 when divided by 3, hence column 0 shows the second colour of the tile.
    constexpr int kFar = 300'000'001;
    const Picture picture = Sketchpad(7, 2, kOpenGL).Draw([&](LRenderer& renderer) {
        renderer.DrawBitmap(*tile, {-kFar, -kFar, 2 * kFar, kFar + 1}, ResizeType::Tile);
        // A width of 4 is filled with two whole tiles of 3, so six columns are painted.
        renderer.DrawBitmap(*tile, {0, 1, 4, 1}, ResizeType::Tile);
    });
    EXPECT_EQ(picture, (Picture{"GBRGBRG", "RGBRGB."}));
}

TEST(GLTexture, OversizedImageIsReducedAndStillShowsTheRightPart)
{
    constexpr int kThird = 8000;
    std::vector<Platform::Argb> row;
    for (const LColor& color : {kRed, kGreen, kBlue})
        row.insert(row.end(), kThird, color.ToARGB());
    LGLImage image;
    image.SetExternal(row.data(), {{3 * kThird, 1}, 3 * kThird * 4, 4, GL_BGRA});
    const Picture picture = Sketchpad(4, 1, kOpenGL).Draw([&](LRenderer&) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        // Both sides shrink by the same factor of 4, which keeps the proportions.
        EXPECT_EQ(LGLTexture::FitToDriver({4 * largest, 8}, GL_RGBA8), (LIntPoint{largest, 2}));

        LGLTexture texture;
        texture.Create(std::move(image), GL_RGBA8, TextureFlags::kNearest);
        UseGLImageColors();
        // The source is given in pixels of the original image, 200 on either side of the border
        // between green and blue at 16,000. With a limit of 16,384, that border lies near texel
        // 10,923.
        texture.DrawQuad({2 * kThird - 200, 0, 400, 1}, {0, 0, 4, 1});
    });
    EXPECT_EQ(picture, Picture{"GGBB"});
}

TEST(GLTexture, IsPaddedUnlessItRepeatsAndTakesDarknessAsAlpha)
{
    const Platform::Image stripes = MakeImage({"RRRRRRGGGGGG"});
    const Platform::Image mask = MakeImage({".W . ."});
    const Picture picture = Sketchpad(6, 3, kOpenGL).Draw([&](LRenderer&) {
        LGLTexture texture;
        texture.Create(LGLImage(Platform::Image(300, 20)), GL_RGBA8, TextureFlags::kNone, 2);
        // Both sides are padded to the next power of two. The logical size leaves the padding out
        // and is divided by the scale of 2.
        EXPECT_EQ(texture.GetTextureSize(), (LIntPoint{512, 32}));
        EXPECT_EQ(texture.GetLogicalSize(), (LPointF{150, 10}));

        UseGLImageColors();
        texture.Create(LGLImage(stripes), GL_RGBA8, TextureFlags::kNearest | TextureFlags::kRepeat);
        // Three repetitions of 12 pixels shrink to six columns. Padding to 16 would put a gap into
        // each repetition.
        texture.DrawQuad({0, 0, 36, 1}, {0, 0, 6, 1});
        texture.Create(LGLImage(MakeImage({"BBBBB", "BBBBB"})), GL_RGBA8, TextureFlags::kMipmaps);
        // The image is shrunk, so the smaller mipmap levels are used, into which the padding must
        // not bleed.
        texture.DrawQuad({0, 0, 5, 2}, {0, 1, 2, 1});

        UseGLColor(kGreen);
        // Black becomes opaque, while white and transparent pixels become clear. The shape then
        // takes the current colour.
        texture.Create(LGLImage(mask), GL_ALPHA8, TextureFlags::kNearest);
        texture.DrawQuad({0, 0, 6, 1}, {0, 2, 6, 1});
    });
    EXPECT_EQ(picture, (Picture{"RGRGRG", "BB....", "G..G.G"}));
}

TEST(GLDisplayList, RefusesListsThatItDoesNotHave)
{
    Sketchpad(1, 1, kOpenGL).Draw([](LRenderer&) {
        EXPECT_EQ(LGLDisplayList::Create(0), LGLDisplayList::Create(0));
        EXPECT_EQ(LGLDisplayList::Create(0)->BeginRecord(0), E_FAIL);

        const RCPtr<LGLDisplayList> lists = LGLDisplayList::Create(2);
        EXPECT_EQ(lists->Call(0, 1), E_FAIL);
        EXPECT_EQ(lists->EndRecord(), E_FAIL);
        EXPECT_EQ(lists->BeginRecord(2), E_INVALIDARG);
        EXPECT_EQ(lists->BeginRecord(1), S_OK);
        EXPECT_EQ(lists->EndRecord(), S_OK);
        // List 0 was not recorded, yet calling it is no error once recording has taken place.
        EXPECT_EQ(lists->Call(0, 2), S_OK);
        // 1 + UINT32_MAX wraps round to 0, so a range check on the plain sum would let this pass.
        EXPECT_EQ(lists->Call(1, UINT32_MAX), E_INVALIDARG);
    });
}

} // namespace
} // namespace Testing
