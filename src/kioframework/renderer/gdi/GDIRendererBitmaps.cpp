/*
 * Draws a bitmap into the current frame in one of three ways. A centred bitmap, or one that
 * already has the destination's size, is copied unscaled; a large target is resized straight onto
 * the surface; a smaller one is resized once into the cache and copied from there. The cache key
 * holds the image's handle, the source part, the size and the resize type, so a change in one of
 * them makes a new entry.
 */
#include "kioframework/objectbase/Exception.h"
#include "kioframework/renderer/gdi/GDIRenderer.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/graphics/Canvas.h"

namespace Kio {

namespace {

/// A larger picture is resized straight onto the surface: the work of blending it outweighs that of resizing it, and a
/// cached copy would cost much memory.
constexpr std::int64_t kMaxCachedPixels = 128 * 128;

void DrawCentered(Platform::Canvas& canvas, const LBitmap& bitmap, const Platform::PixelRect& target)
{
    // The margin is negative for a bitmap larger than the target: 100 pixels in 60 give -20. The
    // part shown is then 0 to 60, and the source starts 20 pixels into the bitmap's own source
    // rectangle.
    const LIntPoint margin{(target.width - bitmap.GetWidth()) / 2, (target.height - bitmap.GetHeight()) / 2};
    const LIntRect placed = LIntRect::FromOriginAndSize(margin, bitmap.GetSize());
    const LIntRect shown = placed.Intersection({0, 0, target.width, target.height});
    const LIntRect source = shown.Translated(-margin).Translated(bitmap.GetSourceRect().Origin());
    const LIntRect onSurface = shown.Translated({target.x, target.y});
    canvas.DrawImage(bitmap.GetImage(), ToPixelRect(source), onSurface.x, onSurface.y);
}

void DrawResized(Platform::Canvas& canvas, const LBitmap& bitmap, const Platform::PixelRect& target,
                 ResizeType resizeType)
{
    const Platform::PixelRect source = ToPixelRect(bitmap.GetSourceRect());
    if (resizeType == ResizeType::Tile)
        canvas.TileImage(bitmap.GetImage(), source, target);
    else
        canvas.StretchImage(bitmap.GetImage(), source, target);
}

} // namespace

std::uint32_t LGDIRenderer::CashableBitmapDescriptor::GetHashBits(const CashableBitmapDescriptor& descriptor)
{
    constexpr std::uint32_t kPrime = 31;
    std::uint32_t hash = 0;
    // The source's size and the resize type are left out. Descriptors that differ only there share
    // a hash, and operator== tells them apart. Negative values are harmless, as unsigned
    // arithmetic wraps.
    for (const int value :
         {descriptor.image, descriptor.source.x, descriptor.source.y, descriptor.size.x, descriptor.size.y})
        hash = hash * kPrime + static_cast<std::uint32_t>(value);
    return hash % (1u << kHashBits);
}

const Platform::Image& LGDIRenderer::GetResizedBitmap(const LBitmap& bitmap, const LIntPoint& size,
                                                      ResizeType resizeType)
{
    // A reference to the cache's own slot, so filling it below stores the new bitmap. The caller
    // should use the image before it looks up another.
    RCPtr<LCachedBitmap>& cached = mBitmaps.Get({bitmap.GetHandle(), bitmap.GetSourceRect(), size, resizeType});
    if (!cached) {
        cached = MakeRC<LCachedBitmap>(size);
        Platform::Canvas canvas(cached->image);
        DrawResized(canvas, bitmap, cached->image.Bounds(), resizeType);
        ++mBitmapMissCount;
    }
    return cached->image;
}

void LGDIRenderer::DrawBitmap(const LBitmap& bitmap, const LIntRect& destination, ResizeType resizeType)
{
    Platform::Canvas* canvas = GetCanvas();
    if (!canvas)
        ThrowRuntimeError();
    const bool unscaled = resizeType == ResizeType::Center || bitmap.GetSize() == destination.Size();
    // Checked before the empty destination, so a wrong type throws even when there is nothing to
    // draw.
    if (!unscaled && resizeType != ResizeType::Stretch && resizeType != ResizeType::Tile)
        ThrowInvalidArgument("Invalid ResizeType passed to DrawBitmap.");
    if (destination.IsEmpty())
        return;

    const Platform::PixelRect target = ToSurface(destination);
    if (unscaled) {
        DrawCentered(*canvas, bitmap, target);
    } else if (std::int64_t{target.width} * target.height > kMaxCachedPixels) {
        // 128 x 128 is 16384 pixels and still cached, while 129 x 128 comes here. The product is
        // taken in 64 bits, as two large sides would overflow an int.
        DrawResized(*canvas, bitmap, target, resizeType);
    } else {
        const Platform::Image& resized = GetResizedBitmap(bitmap, destination.Size(), resizeType);
        canvas->DrawImage(resized, resized.Bounds(), target.x, target.y);
    }
}

} // namespace Kio
