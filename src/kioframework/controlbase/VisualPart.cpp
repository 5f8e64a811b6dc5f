/*
 * Draws a part and tells which colour it shows at a point, so that hits on see-through areas can
 * be told from hits on painted ones. The constructor settles the form for good: either a bitmap
 * with any tint already worked in, or a plain fill colour computed on demand. `Draw` and the
 * colour queries both try the bitmap first and fall back to the colour. A query for a drawn size
 * maps the point back to the part's own pixels according to the resize type, then asks the query
 * for own pixels.
 */
#include "kioframework/controlbase/VisualPart.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/renderer/Renderer.h"

namespace Kio {

namespace {

bool IsInside(const LPointF& point, const LPointF& size)
{
    return LRectF::FromOriginAndSize({}, size).Contains(point);
}

bool IsNearlyEqual(const LPointF& a, const LPointF& b)
{
    // The tolerance is absolute, about 0.0000012. From 16 upwards neighbouring floats lie further
    // apart than that, so there two sizes must be equal to pass.
    constexpr float kTolerance = 10 * std::numeric_limits<float>::epsilon();
    return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}

/// In whole pixels; an odd rest goes to the far side.
LIntRect Center(const LIntPoint& size, const LIntPoint& room)
{
    // Truncation works towards zero: a part 7 wide in a room of 10 starts at 1 and leaves 2 on the
    // right; one 10 wide in a room of 7 starts at -1.
    const LPoint rest = room.ToDouble() - size.ToDouble();
    return LIntRect::FromOriginAndSize(LPoint{std::trunc(rest.x / 2), std::trunc(rest.y / 2)}.Round(), size);
}

} // namespace

LVisualPart::LVisualPart(String name, ConstRCPtr<LBitmap> bitmap, ResizeType resizeType,
                         ConstRCPtr<LColorizer> colorizer, const LIntPoint& size, float colorizerAlphaMod,
                         const LBitmap* mask)
    : mName(std::move(name)),
      mBitmap(std::move(bitmap)),
      mSize(mBitmap ? mBitmap->GetSize() : size),
      mResizeType(resizeType),
      mColorizer(std::move(colorizer)),
      mColorizerAlphaMod(colorizerAlphaMod)
{
    // A solid fill with neither bitmap nor mask stays a colour, since it needs no pixels. Anything
    // else is rendered here once, and the size is then taken from the result.
    if (mColorizer && (mBitmap || mask || mColorizer->GetColorType() != ColorType::SolidFill)) {
        mBitmap = LBitmap::GetColorizedBitmap(*mColorizer, mColorizerAlphaMod, mSize, mBitmap.Get(), mask);
        mSize = mBitmap->GetSize();
    }
}

RCPtr<LVisualPart> LVisualPart::Create(const String& name, const ConstRCPtr<LBitmap>& bitmap, ResizeType resizeType,
                                       const ConstRCPtr<LColorizer>& colorizer, float colorizerAlphaMod)
{
    if (!bitmap)
        return nullptr;
    return MakeRC<LVisualPart>(name, bitmap, resizeType, colorizer, bitmap->GetSize(), colorizerAlphaMod);
}

Result LVisualPart::Draw(LRenderer& renderer, const LPointF& size) const
{
    const LIntRect area = LIntRect::FromOriginAndSize({}, size.Round());
    // The bitmap already contains the tint, so the colorizer must not be applied again.
    if (mBitmap) {
        renderer.DrawBitmap(*mBitmap, area, mResizeType);
        return S_OK;
    }
    if (!mColorizer)
        ThrowRuntimeError();

    if (const LColor color = GetFillColor(); color.alpha > 0)
        renderer.FillRect(mResizeType == ResizeType::Center ? Center(mSize, area.Size()) : area, color, true);
    return S_OK;
}

LColor LVisualPart::GetFillColor() const
{
    return mColorizer->GetColor().WithAlphaScaledBy(mColorizerAlphaMod);
}

std::uint32_t LVisualPart::GetColorAtPoint(const LPointF& point) const
{
    if (!IsInside(point, mSize.ToFloat()))
        return kTransparentColor;
    // The cast drops the fraction, so 3.9 falls in pixel 3; the test above has ruled out points
    // outside the part.
    if (mBitmap)
        return mBitmap->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)).ToARGB();

    // The constructor has turned any colorizer other than a solid fill into a bitmap.
    if (!mColorizer)
        ThrowRuntimeError();
    return GetFillColor().ToARGB();
}

std::uint32_t LVisualPart::GetColorAtPoint(const LPointF& point, const LPointF& drawnSize) const
{
    const LPointF ownSize = mSize.ToFloat();
    if (IsNearlyEqual(drawnSize, ownSize))
        return GetColorAtPoint(point);
    // An empty part has to stop here, because tiling takes a remainder by its size.
    if (!IsInside(point, drawnSize) || mSize.x < 1 || mSize.y < 1)
        return kTransparentColor;

    switch (mResizeType) {
    case ResizeType::Stretch:
        return GetStretchedColor(point, drawnSize);
    case ResizeType::Tile:
        return GetTiledColor(point);
    case ResizeType::Center: {
        // For a part 10 wide drawn at 20, point 7 becomes 2, while point 3 becomes -2 and is
        // transparent as part of the margin.
        const LPointF rest = drawnSize - ownSize;
        return GetColorAtPoint(point - LPointF{rest.x / 2, rest.y / 2});
    }
    }
    ThrowRuntimeError();
}

std::uint32_t LVisualPart::GetTiledColor(const LPointF& point) const
{
    // With tiles 8 wide, point 19.2 rounds to 19 and lands on pixel 3 of its tile.
    const LIntPoint pixel = point.Round();
    return GetColorAtPoint(LIntPoint{pixel.x % mSize.x, pixel.y % mSize.y}.ToFloat());
}

std::uint32_t LVisualPart::GetStretchedColor(const LPointF& point, const LPointF& drawnSize) const
{
    const LPointF ownSize = mSize.ToFloat();
    // Own pixels per drawn pixel: a part 30 wide drawn at 10 has scale 3, so point 2 starts at
    // source pixel 6 and covers three pixels.
    const LPointF scale{ownSize.x / drawnSize.x, ownSize.y / drawnSize.y};
    const LPointF source{scale.x * point.x, scale.y * point.y};
    if (scale.x <= 1 && scale.y <= 1)
        return GetColorAtPoint(source);

    // Shrunk, so the point stands for a block of pixels. Those of a plain colour are all alike.
    const LPointF blockSize = mBitmap ? LPointF{std::max(scale.x, 1.0f), std::max(scale.y, 1.0f)} : LPointF{1, 1};
    // An axis that is not shrunk still has a block one pixel long, so the loops have something to
    // visit. Pixels past the part's edge come back transparent and are passed over.
    const LIntRect block = LRectF::FromOriginAndSize(source, blockSize).Normalized().ToIntRect();
    for (std::int32_t y = block.y; y < block.Bottom(); ++y) {
        for (std::int32_t x = block.x; x < block.Right(); ++x) {
            if (const std::uint32_t color = GetColorAtPoint(LIntPoint{x, y}.ToFloat()); !IsTransparent(color))
                return color;
        }
    }
    return kTransparentColor;
}

} // namespace Kio
