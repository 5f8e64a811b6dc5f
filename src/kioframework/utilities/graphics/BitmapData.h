#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "kioframework/utilities/graphics/IPixelBuffer.h"

#include <vector>

namespace Kio {

/// The pixels that a bitmap showed when this was made, as 0xAARRGGBB with straight alpha.
class LBitmapData final : public IPixelBuffer<std::uint32_t>, public LRefCountedObject {
public:
    /// Reading through another buffer is not supported: a `delegate` throws a domain error.
    explicit LBitmapData(const LBitmap& bitmap, const IPixelBuffer* delegate = nullptr);

    int GetWidth() const override { return mBitmap->GetWidth(); }
    int GetHeight() const override { return mBitmap->GetHeight(); }
    int GetStride() const override { return GetWidth() * Platform::Image::kBytesPerPixel; }
    const std::uint32_t* GetData() const override { return mPixels.data(); }
    const std::uint32_t* GetPixelAddress(int x, int y) const override;

private:
    ConstRCPtr<LBitmap> mBitmap;
    std::vector<std::uint32_t> mPixels;
};

} // namespace Kio
