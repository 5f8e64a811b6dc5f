#pragma once

#include "kioframework/renderer/Font.h"
#include "kioframework/renderer/fontrenderer/GlyphProcessor.h"
#include "kioframework/utilities/storage/PurgableObjectCache.h"

namespace Kio {

/// Draws glyphs as quads from one atlas texture a font, in the current colour and with the top of the line at the
/// origin, and measures them. It keeps the fonts used last. Only drawing needs a current context, always the same.
class LGLGlyphRenderer final : public LGlyphProcessor {
public:
    static constexpr std::uint32_t kFontCapacity = 16;

    LGLGlyphRenderer();
    ~LGLGlyphRenderer() override;

    void BeginFont(const LFont& font, std::uint32_t flags) override;
    void EndFont() override;
    std::uint16_t GetGlyph(GlyphRecord& record) override;
    /// A glyph that is wider than the atlas is measured, but not drawn.
    void RenderGlyph(const GlyphRecord& record) override;
    LRectF GetBounds() const override { return mBounds; }

private:
    class LCachedFont;

    static constexpr unsigned kHashBits = 8;
    static std::int32_t GetFontKey(const LFont& font) { return font.GetUniqueID(); }

    PurgableObjectCache<LCachedFont, LFont, std::int32_t, &GetFontKey, kHashBits, &GetBits<kHashBits, 0, int>> mFonts;
    RCPtr<LCachedFont> mCurrentFont; ///< Null outside BeginFont and EndFont.
    LRectF mBounds;
    std::uint32_t mFlags = 0;
};

} // namespace Kio
