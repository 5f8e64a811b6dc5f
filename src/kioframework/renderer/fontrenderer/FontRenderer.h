#pragma once

#include "kioframework/renderer/Font.h"
#include "kioframework/renderer/fontrenderer/GlyphProcessor.h"

namespace Kio {

/// The text engine of a renderer that draws text itself. It turns a text into glyphs and leaves the drawing and the
/// measuring to a glyph processor.
class LFontRenderer : public virtual LRefCountedObject {
public:
    /// May be null.
    const RCPtr<LGlyphProcessor>& GetGlyphProcessor() const { return mProcessor; }

    /// The box of one line, seen from the start of its baseline: one pixel wider than the text, and reaching at least
    /// from the font's ascent to its descent.
    virtual LRectF MeasureString(const String& text, const LFont& font);

    /// E_FAIL, with `metrics` unchanged, when the font cannot be opened.
    virtual Result GetFontMetrics(const LFont& font, FontMetrics& metrics) = 0;

    /// Hands the glyphs to `processor`, numbering the characters from `start`. With a positive `maxWidth` it stops at
    /// the first that would end beyond it. `flags` is made of TextFlags. Returns the number of characters consumed,
    /// which is 0 when the font cannot be opened.
    virtual std::size_t RenderString(const String& text, const LFont& font, LGlyphProcessor& processor,
                                     std::uint32_t start, float maxWidth, std::uint32_t flags) = 0;

    /// Those of the last text that went through the own processor.
    virtual LRectF GetBounds() const;

protected:
    explicit LFontRenderer(RCPtr<LGlyphProcessor> processor) : mProcessor(std::move(processor)) {}

private:
    RCPtr<LGlyphProcessor> mProcessor;
};

} // namespace Kio
