#pragma once

#include "platform/graphics/Pixels.h"

#include <memory>
#include <span>

struct _cairo_surface;

namespace Platform {

/// A block of 32-bit pixels in main memory: a decoded picture, or the retained surface of a window. Needs no display.
class Image {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr int kBytesPerPixel = sizeof(PremultipliedArgb);

    /// A transparent image. Throws `std::length_error` unless both sides are 1 to `kMaxSide`, or `std::bad_alloc`.
    Image(int width, int height);

    /// For the platform layer: takes over a Cairo image surface of 32 bits a pixel.
    explicit Image(_cairo_surface* surface);

    [[nodiscard]] int Width() const { return mWidth; }
    [[nodiscard]] int Height() const { return mHeight; }
    [[nodiscard]] PixelRect Bounds() const { return {0, 0, mWidth, mHeight}; }

    /// The distance between two rows in bytes. Rows follow each other without padding.
    [[nodiscard]] int Stride() const { return mWidth * kBytesPerPixel; }

    /// The stored pixels of row `y`, which must exist.
    [[nodiscard]] std::span<const PremultipliedArgb> Row(int y) const;
    [[nodiscard]] std::span<PremultipliedArgb> Row(int y);

    /// The colour at a position; 0 outside the image.
    [[nodiscard]] Argb GetPixel(int x, int y) const;

    /// Replaces the pixels of `area`, alpha included. What lies outside the image is ignored.
    void Fill(const PixelRect& area, Argb color);

    /// A new image with the pixels of `area`; transparent where that lies outside this image.
    [[nodiscard]] Image Copy(const PixelRect& area) const;

    /// Has the system give the pixels their memory now rather than page by page as they are first written. May run on
    /// another thread while no other uses the image. Does nothing where the system cannot.
    void ReserveMemory() const;

    /// For the platform layer: the Cairo surface over the pixels, still owned by the image.
    [[nodiscard]] _cairo_surface* NativeSurface() const { return mSurface.get(); }

private:
    struct SurfaceDeleter {
        void operator()(_cairo_surface* surface) const;
    };

    std::unique_ptr<_cairo_surface, SurfaceDeleter> mSurface;
    PremultipliedArgb* mPixels;
    int mWidth;
    int mHeight;
};

} // namespace Platform
