#include "kioframework/renderer/fontrenderer/FontRenderer.h"

namespace Kio {

LRectF LFontRenderer::MeasureString(const String& text, const LFont& font)
{
    // When the font does not open, the processor still holds the bounds of an earlier text.
    const bool measured = mProcessor && RenderString(text, font, *mProcessor, 0, 0, TextFlags::kMeasure) != 0;
    const LRectF bounds = measured ? GetBounds() : LRectF{};
    return LRectF::FromEdges(bounds.x, std::min(bounds.y, static_cast<float>(font.GetAscent())), bounds.Right() + 1,
                             std::max(bounds.Bottom(), static_cast<float>(font.GetDescent())));
}

LRectF LFontRenderer::GetBounds() const
{
    return mProcessor ? mProcessor->GetBounds() : LRectF{};
}

} // namespace Kio
