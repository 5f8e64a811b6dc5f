/*
 * Checks text from the font renderer, which places glyphs and passes them to a processor, to the
 * atlas that stores them and the texture drawn from it. Many tests write the same text twice, or
 * on two pads, since a glyph must look alike whether it is new or comes from the atlas. Measuring
 * fills the atlas as well, so the order of measuring and drawing matters. Others count textures to
 * show when atlases are freed.
 */
#include "OpenGLTesting.h"
#include "kioframework/renderer/TextPadding.h"
#include "kioframework/renderer/fontrenderer/FontFileInfo.h"
#include "kioframework/renderer/fontrenderer/FreetypeFontRenderer.h"
#include "kioframework/renderer/opengl/GLGlyphRenderer.h"
#include "kioframework/renderer/opengl/GlyphAtlas.h"

namespace Testing {
namespace {

using namespace Kio;

const LFont& Sans(float size, int style = FontStyle::kRegular)
{
    return *LFont::Get(L"Liberation Sans", size, style);
}

Picture Write(Sketchpad& pad, const String& text, const LFont& font)
{
    return pad.Draw([&](LRenderer& renderer) { renderer.DrawString(text, font, {}, kWhite); });
}

/// Asks for every glyph, and keeps them.
struct GlyphRecorder final : LGlyphProcessor {
    void BeginFont(const LFont&, std::uint32_t) override { glyphs.clear(); }
    void EndFont() override { ++finishedTexts; }
    std::uint16_t GetGlyph(GlyphRecord&) override { return GlyphNeeds::kEverything; }
    void RenderGlyph(const GlyphRecord& record) override { glyphs.push_back(record); }
    LRectF GetBounds() const override { return {}; }

    std::vector<GlyphRecord> glyphs;
    int finishedTexts = 0;
};

TEST(GLText, PairsAreKernedAlikeFromFreeTypeAndFromTheAtlas)
{
    Sketchpad pad(90, 50, kOpenGL);
    const auto width = [&](const String& text) {
        // MeasureString includes a padding, which would otherwise be counted twice when two widths
        // are added.
        return pad.GetRenderer().MeasureString(text, Sans(30)).width - kTextPadding;
    };
    // Written before anything is measured, so that these glyphs do not come from the atlas yet.
    const Picture fresh = Write(pad, L"AV", Sans(30));
    EXPECT_LE(width(L"AV"), width(L"A") + width(L"V") - 2);
    EXPECT_NEAR(pad.GetInkBounds().Right(), kGlyphOffset.x + width(L"AV"), 1);
    EXPECT_EQ(Write(pad, L"AV", Sans(30)), fresh);
    EXPECT_EQ(Write(pad, L"A\U0010FFFDV", Sans(30)), fresh) << "a character without a glyph takes no room";
}

TEST(GLText, GlyphsSurviveTheGrowthOfTheirOneAtlas)
{
    Sketchpad pad(120, 50, kOpenGL);
    const Picture before = Write(pad, L"Kiosk", Sans(24));
    String many;
    // Ends with U+017E, so the letters of "Žižka" are in the atlas before they are drawn. The
    // second pad draws them without that history.
    for (wchar_t character = L'!'; character < 0x17F; ++character)
        many += character;
    pad.GetRenderer().MeasureString(many, Sans(24));

    EXPECT_EQ(Write(pad, L"Kiosk", Sans(24)), before);
    Sketchpad unused(120, 50, kOpenGL);
    EXPECT_EQ(Write(pad, L"Žižka", Sans(24)), Write(unused, L"Žižka", Sans(24)));
    // Growth must replace the texture and free the old one.
    EXPECT_EQ(CountAfter(pad).textures, 1);
}

TEST(GLText, SmallTextHasNoSoftEdges)
{
    Sketchpad pad(60, 20, kOpenGL);
    const auto someRowHas = [](const char* letter) { return testing::Contains(testing::HasSubstr(letter)); };
    // A question mark stands for a colour without a letter of its own, here the grey of a smoothed
    // edge. Asking for white as well keeps an empty picture from passing.
    EXPECT_THAT(Write(pad, L"Sample", Sans(7.5f)), testing::AllOf(someRowHas("W"), testing::Not(someRowHas("?"))));
    EXPECT_THAT(Write(pad, L"Sample", Sans(8)), someRowHas("?"));
}

TEST(GLText, LargeGlyphIsDrawnWholeAndOneWiderThanTheAtlasOnlyAdvances)
{
    Sketchpad pad(800, 620, kOpenGL);
    const LFont& font = Sans(480);
    Write(pad, L"I", font);
    const LIntRect alone = pad.GetInkBounds();
    EXPECT_NEAR(alone.height, 440, 5);
    // The ascent is negative, so subtracting it leads down to the baseline, on which the letter
    // stands.
    EXPECT_EQ(alone.Bottom(), kGlyphOffset.y - font.GetAscent());

    Write(pad, L"WI", font);
    const int advance = RoundToInt(pad.GetRenderer().MeasureString(L"W", font).width - kTextPadding);
    EXPECT_GT(advance, GlyphAtlas::kWidth);
    EXPECT_EQ(pad.GetInkBounds(), alone.Translated({advance, 0}));
}

TEST(GLText, MeasuringFreesEvictedAtlasesEvenDuringAnotherRenderersFrame)
{
    Sketchpad pad(9, 9, kOpenGL);
    const auto forManyFonts = [](int style, auto use) {
        for (std::uint32_t index = 0; index < LGLGlyphRenderer::kFontCapacity + 3; ++index)
            use(Sans(static_cast<float>(8 + index), style));
    };
    forManyFonts(FontStyle::kRegular, [&](const LFont& font) { Write(pad, L"a", font); });
    // The three fonts beyond the capacity have pushed out three atlases.
    EXPECT_EQ(CountAfter(pad).textures, LGLGlyphRenderer::kFontCapacity);

    Sketchpad other(2, 1, kOpenGL);
    const auto bitmap = MakeBitmap({"G"});
    const Picture picture = other.Draw([&](LRenderer& renderer) {
        renderer.DrawBitmap(*bitmap, {0, 0, 1, 1}, ResizeType::Stretch);
        // Evicts the regular atlases while the context of the other pad is in use. Texture names
        // are numbers that can recur in both contexts, so deleting them in the wrong one could hit
        // the green bitmap.
        forManyFonts(FontStyle::kBold, [&](const LFont& font) { pad.GetRenderer().MeasureString(L"a", font); });
        renderer.FillRect({1, 0, 1, 1}, kRed, true);
    });
    EXPECT_EQ(picture, Picture{"GR"});
    // Measuring has replaced all the drawn atlases but uploads nothing itself.
    EXPECT_EQ(CountAfter(pad).textures, 0);
    EXPECT_EQ(CountAfter(other).textures, 1);
}

TEST(GLText, TwoRenderersCanBeClosedInEitherOrder)
{
    for (const std::size_t closedFirst : {0, 1}) {
        std::array<std::optional<Sketchpad>, 2> pads;
        for (auto& pad : pads)
            Write(pad.emplace(40, 20, kOpenGL), L"old", Sans(10));
        // The other pad has not used this font yet, so it has to load it after the first one has
        // closed.
        const Picture expected = Write(*pads[closedFirst], L"new", Sans(11, FontStyle::kItalic));
        ASSERT_FALSE(pads[closedFirst]->GetInkBounds().IsEmpty());

        pads[closedFirst].reset();
        EXPECT_EQ(Write(*pads[1 - closedFirst], L"new", Sans(11, FontStyle::kItalic)), expected);
        pads[1 - closedFirst].reset();
        // The registry goes with the last renderer, whichever that is.
        EXPECT_TRUE(LFontFileInfo::GetFilePathById(0).IsEmpty());
    }
}

TEST(FreetypeFontRenderer, NumbersTheGlyphsStartsInsideTheLineAndStopsAtTheWidth)
{
    LFreetypeFontRenderer renderer(nullptr);
    GlyphRecorder recorder;
    const LFont& font = Sans(30, FontStyle::kItalic);
    // The 5 is the position of the first character, so the third one gets 7. A width of 0 sets no
    // limit.
    ASSERT_EQ(renderer.RenderString(L"jam", font, recorder, 5, 0, TextFlags::kMeasure), 3);
    const std::vector<GlyphRecord> glyphs = recorder.glyphs;
    EXPECT_LT(glyphs[0].metrics.box.x, 0);
    // The j reaches to the left of its pen, which therefore starts far enough to the right for the
    // ink to begin at 0.
    EXPECT_EQ(glyphs[0].pen.x, -glyphs[0].metrics.box.x);
    EXPECT_EQ(glyphs[2].position, 7);

    // The limit ends one unit after the pen of the m, which does not fit and is left out.
    EXPECT_EQ(renderer.RenderString(L"jam", font, recorder, 0, glyphs[2].pen.x + 1, TextFlags::kMeasure), 2);
    EXPECT_EQ(recorder.glyphs.size(), 2);
    EXPECT_EQ(renderer.RenderString(L"", font, recorder, 0, 0, TextFlags::kMeasure), 0);
    // The empty text is finished too, though it has no glyphs.
    EXPECT_EQ(recorder.finishedTexts, 3);
}

TEST(GlyphAtlas, FillsRowsUpToItsLastColumnAndGrowsInPowersOfTwo)
{
    GlyphAtlas atlas(12);
    // The height of 12 is rounded up to a power of two.
    EXPECT_EQ(atlas.GetPixels().GetHeight(), 16);
    EXPECT_TRUE(atlas.TakeChanged());
    // A glyph has a free column and row on each side. Even an empty one takes a cell of 2 by 2, so
    // the next glyph starts at column 3.
    EXPECT_EQ(atlas.AddGlyph(GlyphBitmap(0, 0)), (LIntPoint{1, 1}));
    EXPECT_FALSE(atlas.TakeChanged());

    EXPECT_EQ(atlas.AddGlyph(GlyphBitmap(498, 13)), (LIntPoint{3, 1}));
    // The row above is 13 + 2 high, so the new one begins at 15 and its glyph at 16.
    EXPECT_EQ(atlas.AddGlyph(GlyphBitmap(8, 3)), (LIntPoint{1, 16})) << "its cell would reach the right edge";
    EXPECT_EQ(atlas.AddGlyph(GlyphBitmap(511, 1)), std::nullopt);
    // The refused glyph has taken no room. This one starts below 15 + 5 rows and needs 22, and the
    // resulting 42 rows make the atlas grow to 64.
    EXPECT_EQ(atlas.AddGlyph(GlyphBitmap(510, 20)), (LIntPoint{1, 21}));
    EXPECT_EQ(atlas.GetPixels().GetHeight(), 64);
}

} // namespace
} // namespace Testing
