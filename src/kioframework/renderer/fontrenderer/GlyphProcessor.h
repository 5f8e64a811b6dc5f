#pragma once

#include "kioframework/renderer/fontrenderer/PixelBuffer.h"
#include "kioframework/utilities/storage/Geometry.h"

namespace Kio {

class LFont;

/// How much of each pixel a glyph covers, from 0 to 255.
using GlyphBitmap = LPixelBuffer<unsigned char>;

/// What a glyph processor is to do with a text.
namespace TextFlags {
inline constexpr std::uint32_t kBounds = 2; ///< Accumulate the bounds.
inline constexpr std::uint32_t kUpload = 4; ///< Keep the device's copy of the glyphs up to date.
inline constexpr std::uint32_t kPaint = 8;
inline constexpr std::uint32_t kMeasure = kBounds;
inline constexpr std::uint32_t kDraw = kBounds | kUpload | kPaint;
} // namespace TextFlags

/// The parts of a glyph that a font renderer is asked to produce.
namespace GlyphNeeds {
inline constexpr std::uint16_t kNothing = 0;
inline constexpr std::uint16_t kAdvance = 1; ///< With the glyph's index.
inline constexpr std::uint16_t kBox = 2;
inline constexpr std::uint16_t kBitmap = 4;
inline constexpr std::uint16_t kEverything = kAdvance | kBox | kBitmap;
} // namespace GlyphNeeds

/// Font measures come in 64ths of a pixel or point.
inline constexpr int kFontFractionBits = 6;
inline constexpr float kFontUnitsPerWhole = 1 << kFontFractionBits;

/// What is the same wherever a glyph of one font stands.
struct GlyphMetrics {
    std::uint32_t index = 0; ///< In the face; 0 when it has no glyph for the character.
    LIntRect box;            ///< In pixels from the pen, y growing downwards.
    LIntPoint advance;       ///< In 64ths of a pixel.
};

/// One character on its way from a font renderer to a glyph processor.
struct GlyphRecord {
    std::uint32_t position = 0; ///< In the text.
    std::uint32_t character = 0;
    LPointF pen; ///< From the start of the baseline.
    GlyphMetrics metrics;
    RCPtr<GlyphBitmap> bitmap; ///< Of the box's size. Null unless the processor asked for it.
};

/// Draws or measures the glyphs that a font renderer produces. A text is BeginFont, then GetGlyph and RenderGlyph for
/// each character, then EndFont. RenderGlyph is left out for a character that has no glyph.
class LGlyphProcessor : public virtual LRefCountedObject {
public:
    /// `flags` is made of TextFlags.
    virtual void BeginFont(const LFont& font, std::uint32_t flags) = 0;
    virtual void EndFont() = 0;
    /// The GlyphNeeds for the record's character. A processor that needs nothing fills in the metrics itself.
    virtual std::uint16_t GetGlyph(GlyphRecord& record) = 0;
    virtual void RenderGlyph(const GlyphRecord& record) = 0;
    /// What has accumulated since BeginFont, seen from the start of the baseline, which it always contains.
    virtual LRectF GetBounds() const = 0;
};

} // namespace Kio
