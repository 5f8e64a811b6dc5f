/*
 * Text is measured and drawn through the shared ShapedTextCache, with font metrics kept in whole
 * pixels for each font id. Measuring gives a box relative to the baseline, with a negative ascent
 * as its top, while drawing takes the top of the line and works out the baseline from the same
 * metrics.
 */
#include "kioframework/renderer/TextPadding.h"
#include "kioframework/renderer/gdi/GDIRenderer.h"
#include "kioframework/renderer/gdi/ShapedTextCache.h"
#include "platform/graphics/Canvas.h"

#include <unordered_map>

namespace Kio {

namespace {

/// Rounds up, except for what is whole but for a rounding error.
int ToWholePixels(double length)
{
    // 12.0005 becomes 12, while 12.01 becomes 13.
    constexpr double kJustUnderHalf = 0.499;
    return RoundToInt(length + kJustUnderHalf);
}

/// Asked for every text, and the same for every renderer of this kind.
const FontMetrics& GetMetrics(const LFont& font)
{
    static std::unordered_map<std::int32_t, FontMetrics> known;
    FontMetrics& metrics = known[font.GetUniqueID()];
    // A negative line height marks an entry that the lookup has just inserted. Later insertions do
    // not move the entries, so references returned earlier stay valid.
    if (metrics.lineHeight < 0) {
        const Platform::FontExtents extents = Platform::GetFontExtents(ToFontRequest(font));
        metrics = {ToWholePixels(extents.lineSpacing), -ToWholePixels(extents.ascent), ToWholePixels(extents.descent)};
    }
    return metrics;
}

} // namespace

Result LGDIRenderer::GetFontMetrics(const LFont& font, FontMetrics& metrics)
{
    metrics = GetMetrics(font);
    return S_OK;
}

LRectF LGDIRenderer::MeasureString(const String& text, const LFont& font)
{
    if (text.IsEmpty())
        return {};
    const FontMetrics& metrics = GetMetrics(font);
    const int advance = ToWholePixels(ShapedTextCache::Get().Shape(text, font).Advance());
    // The padding is added to a positive advance only, so a text without any width stays at 0.
    return LIntRect{0, metrics.ascent, advance > 0 ? advance + kTextPadding : 0, metrics.lineHeight}.ToFloat();
}

void LGDIRenderer::DrawString(const String& text, const LFont& font, const LIntPoint& position, const LColor& color)
{
    Platform::Canvas* canvas = GetCanvas();
    if (!canvas || text.IsEmpty())
        return;
    // The ascent is negative, so subtracting it moves down: with -12 the baseline lies 12 pixels
    // below the top of the line, before kGlyphOffset is added.
    const LIntPoint toBaseline = kGlyphOffset - LIntPoint{0, GetMetrics(font).ascent};
    const LIntPoint pen = position.OffsetBy(GetState().origin + toBaseline.ToDouble());
    canvas->DrawText(ShapedTextCache::Get().Shape(text, font), pen.x, pen.y, color.ToARGB());
}

} // namespace Kio
