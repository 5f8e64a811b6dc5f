/*
 * Copies the pixels that a bitmap shows into an array, row by row without padding, once in the
 * constructor. Later tinting does not reach the array; width and height still come from the
 * bitmap, which is kept alive for that.
 */
#include "kioframework/utilities/graphics/BitmapData.h"

#include "kioframework/objectbase/Exception.h"

namespace Kio {

LBitmapData::LBitmapData(const LBitmap& bitmap, const IPixelBuffer* delegate) : mBitmap(&bitmap)
{
    if (delegate)
        ThrowDomainError();

    const Platform::Image& image = bitmap.GetImage();
    const LIntRect& rect = bitmap.GetSourceRect();
    mPixels.reserve(static_cast<std::size_t>(rect.width) * rect.height);
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        for (int x = rect.x; x < rect.Right(); ++x)
            mPixels.push_back(image.GetPixel(x, y));
    }
}

const std::uint32_t* LBitmapData::GetPixelAddress(int x, int y) const
{
    if (!LIntRect{0, 0, GetWidth(), GetHeight()}.Contains({x, y}))
        return nullptr;
    // In a bitmap 10 wide, (2, 1) is element 12.
    return &mPixels[static_cast<std::size_t>(y) * GetWidth() + x];
}

} // namespace Kio
