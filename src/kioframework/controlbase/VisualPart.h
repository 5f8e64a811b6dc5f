#pragma once

#include "kioframework/renderer/ResizeType.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "kioframework/utilities/graphics/Colorizer.h"

#include <cstdint>

namespace Kio {

class LRenderer;

/// What a colour query answers where nothing is painted, as 0xAARRGGBB.
inline constexpr std::uint32_t kTransparentColor = 0x00FFFFFF;

constexpr bool IsTransparent(std::uint32_t argb)
{
    constexpr std::uint32_t kAlphaMask = 0xFF000000;
    return (argb & kAlphaMask) == 0;
}

/// Something to paint a rectangle with: an image, tinted or not, or a plain colour.
class LVisualPart : public LRefCountedObject {
public:
    /// A part with a bitmap takes the bitmap's size. A colorizer tints the bitmap or the mask; throws a domain error
    /// for both together and for a gradient.
    LVisualPart(String name, ConstRCPtr<LBitmap> bitmap, ResizeType resizeType, ConstRCPtr<LColorizer> colorizer = {},
                const LIntPoint& size = {}, float colorizerAlphaMod = 1, const LBitmap* mask = nullptr);

    /// A part that shows a bitmap; null without one.
    static RCPtr<LVisualPart> Create(const String& name, const ConstRCPtr<LBitmap>& bitmap, ResizeType resizeType,
                                     const ConstRCPtr<LColorizer>& colorizer = {}, float colorizerAlphaMod = 1);

    /// Paints (0, 0, size) at the renderer's origin. Throws a runtime error without a bitmap and a colorizer.
    virtual Result Draw(LRenderer& renderer, const LPointF& size) const;

    /// The colour, as 0xAARRGGBB, of one of the part's own pixels. Throws like `Draw`.
    std::uint32_t GetColorAtPoint(const LPointF& point) const;

    /// The colour at a point of the part as drawn at `drawnSize`. Where several pixels shrink into one, it is the
    /// first that is not transparent.
    std::uint32_t GetColorAtPoint(const LPointF& point, const LPointF& drawnSize) const;

    const String& GetName() const { return mName; }
    const LIntPoint& GetSize() const { return mSize; }

    /// As it is drawn, tint included; null for a plain colour.
    const ConstRCPtr<LBitmap>& GetBitmap() const { return mBitmap; }
    const ConstRCPtr<LColorizer>& GetColorizer() const { return mColorizer; }

    /// The colorizer's colour with the part's alpha factor applied. Requires a colorizer.
    LColor GetFillColor() const;

private:
    std::uint32_t GetTiledColor(const LPointF& point) const;
    std::uint32_t GetStretchedColor(const LPointF& point, const LPointF& drawnSize) const;

    String mName;
    ConstRCPtr<LBitmap> mBitmap;
    LIntPoint mSize;
    ResizeType mResizeType;
    ConstRCPtr<LColorizer> mColorizer;
    float mColorizerAlphaMod;
};

} // namespace Kio
