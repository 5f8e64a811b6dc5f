#pragma once

#include "kioframework/utilities/graphics/IPixelBuffer.h"
#include "kioframework/utilities/storage/IBuffer.h"

#include <cstring>
#include <utility>

namespace Kio {

/// Rows of pixels in one block of memory, such as the image of a glyph. Width, height and stride are not negative.
template <class T>
class LPixelBuffer final : public IPixelBuffer<T>, public virtual LRefCountedObject {
public:
    /// Copies `stride` x `height` bytes from `source`. Without a source the pixels are zero, and a stride of 0 stands
    /// for a row rounded up to a multiple of 16 bytes.
    LPixelBuffer(int width, int height, int stride = 0, const T* source = nullptr)
        : mWidth(width),
          mHeight(height),
          mStride(stride != 0 || source ? stride : GetAlignedStride(width)),
          mPixels(LIBuffer::Create(GetRowOffset(height)))
    {
        if (source && mPixels->GetSize() != 0)
            std::memcpy(mPixels->GetData(), source, mPixels->GetSize());
    }

    int GetWidth() const override { return mWidth; }
    int GetHeight() const override { return mHeight; }
    int GetStride() const override { return mStride; }
    const T* GetData() const override { return static_cast<const T*>(mPixels->GetData()); }

    const T* GetPixelAddress(int x, int y) const override
    {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
            return nullptr;
        return static_cast<const T*>(mPixels->GetDataAt(GetRowOffset(y) + x * sizeof(T)));
    }

    T* GetPixelAddress(int x, int y) { return const_cast<T*>(std::as_const(*this).GetPixelAddress(x, y)); }

    /// Keeps the rows that remain; new ones are zero.
    void SetHeight(int height)
    {
        mPixels = mPixels->Clone(GetRowOffset(height));
        mHeight = height;
    }

private:
    static int GetAlignedStride(int width)
    {
        constexpr int kAlignment = 16;
        return (width * static_cast<int>(sizeof(T)) + kAlignment - 1) / kAlignment * kAlignment;
    }

    std::size_t GetRowOffset(int y) const { return static_cast<std::size_t>(mStride) * y; }

    int mWidth;
    int mHeight;
    int mStride;
    RCPtr<LIBuffer> mPixels;
};

} // namespace Kio
