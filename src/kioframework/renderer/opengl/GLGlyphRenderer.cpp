/*
 * Glyph metrics and bitmaps are cached by font, then uploaded, drawn and measured as the flags of
 * BeginFont ask. For each character GetGlyph answers from the cache or asks for everything, and
 * RenderGlyph adds what was missing. The bounds grow with each glyph rendered and stay readable
 * after EndFont, until the next BeginFont clears them.
 */
#include "kioframework/renderer/opengl/GLGlyphRenderer.h"

#include "kioframework/renderer/opengl/GLTexture.h"
#include "kioframework/renderer/opengl/GlyphAtlas.h"

#include <unordered_map>

namespace Kio {

// The glyphs of one font, and at the same time the texture that their atlas is uploaded to.
class LGLGlyphRenderer::LCachedFont final : public LGLTexture {
public:
    struct SCachedGlyph {
        GlyphMetrics metrics;
        // Empty for a glyph without a bitmap or without room in the atlas. Its metrics still
        // count.
        std::optional<LIntPoint> placeInAtlas;
    };

    // The atlas gets the font size cut to a whole number and kept in range: 13.7 gives 13, and 0.5
    // gives 1.
    explicit LCachedFont(const LFont& font)
        : mFont(&font), mAtlas(std::clamp(RoundToInt(std::trunc(font.GetSize())), 1, GlyphAtlas::kWidth))
    {
    }

    const SCachedGlyph* Find(std::uint32_t character) const
    {
        const auto found = mGlyphs.find(character);
        return found == mGlyphs.end() ? nullptr : &found->second;
    }

    const SCachedGlyph& FindOrAdd(const GlyphRecord& record)
    {
        // The first record of a character wins, and a bitmap that comes with a later one is
        // ignored.
        if (const SCachedGlyph* known = Find(record.character))
            return *known;
        const auto place = record.bitmap ? mAtlas.AddGlyph(*record.bitmap) : std::nullopt;
        return mGlyphs[record.character] = {record.metrics, place};
    }

    void UploadAtlas()
    {
        // This runs for every glyph rendered with kUpload, so the texture is left alone unless the
        // atlas has changed.
        if (!mAtlas.TakeChanged())
            return;
        const GlyphBitmap& pixels = mAtlas.GetPixels();
        LGLImage image;
        image.SetExternal(pixels.GetData(), {{pixels.GetWidth(), pixels.GetHeight()}, pixels.GetStride()});
        Create(std::move(image), GL_ALPHA, TextureFlags::kNearest);
    }

    void Draw(const SCachedGlyph& glyph, const LPointF& pen) const
    {
        if (!glyph.placeInAtlas)
            return;
        const LRect box = glyph.metrics.box.ToDouble();
        // Glyph positions count upwards from the baseline, the quad downwards from the top of the
        // line. With an ascent of -12, a pen at y 0 moves the box down by 12, and one at y 3 by 9.
        const LPoint penFromTop{pen.x, -(static_cast<double>(mFont->GetAscent()) + pen.y)};
        DrawQuad(LRect::FromOriginAndSize(glyph.placeInAtlas->ToDouble(), box.Size()), box.Translated(penFromTop));
    }

private:
    ConstRCPtr<LFont> mFont;
    GlyphAtlas mAtlas;
    std::unordered_map<std::uint32_t, SCachedGlyph> mGlyphs;
};

LGLGlyphRenderer::LGLGlyphRenderer() : mFonts(kFontCapacity) {}

LGLGlyphRenderer::~LGLGlyphRenderer() = default;

void LGLGlyphRenderer::BeginFont(const LFont& font, std::uint32_t flags)
{
    mFlags = flags;
    mBounds = {};
    RCPtr<LCachedFont>& cached = mFonts.Get(font);
    if (!cached)
        cached = MakeRC<LCachedFont>(font);
    // This second reference keeps the font alive until EndFont, even if its cache slot is reused.
    mCurrentFont = cached;
}

void LGLGlyphRenderer::EndFont()
{
    mCurrentFont.Reset();
}

std::uint16_t LGLGlyphRenderer::GetGlyph(GlyphRecord& record)
{
    // The answer is the same as for a known glyph, but the metrics in the record are left
    // untouched.
    if (!mCurrentFont)
        return GlyphNeeds::kNothing;
    const LCachedFont::SCachedGlyph* glyph = mCurrentFont->Find(record.character);
    if (!glyph)
        return GlyphNeeds::kEverything;
    record.metrics = glyph->metrics;
    return GlyphNeeds::kNothing;
}

void LGLGlyphRenderer::RenderGlyph(const GlyphRecord& record)
{
    if (!mCurrentFont)
        return;
    const LCachedFont::SCachedGlyph& glyph = mCurrentFont->FindOrAdd(record);
    // The upload has to come before drawing, which reads the new glyph from the texture.
    if (mFlags & TextFlags::kUpload)
        mCurrentFont->UploadAtlas();
    if (mFlags & TextFlags::kPaint)
        mCurrentFont->Draw(glyph, record.pen);
    if (mFlags & TextFlags::kBounds) {
        const GlyphMetrics& metrics = glyph.metrics;
        // The width is the advance without its fraction bits, not that of the box, so a glyph with
        // nothing to draw, such as a space, can widen the bounds too.
        const LIntRect cell{0, metrics.box.y, metrics.advance.x >> kFontFractionBits, metrics.box.height};
        mBounds = mBounds.Union(cell.ToFloat().Translated(record.pen));
    }
}

} // namespace Kio
