/*
 * A block of pixels is described to OpenGL, converted, scaled and uploaded. Everything reads
 * through mPixels, which points either to borrowed memory or into mOwnPixels. ConvertToAlpha and
 * Scale fill a new image from Allocate and move it into this one, so borrowed pixels are never
 * written to. Scale and Upload call DescribeRowsToGL first, since OpenGL must know how far apart
 * the rows are.
 */
#include "kioframework/renderer/opengl/GLImage.h"

#include "platform/graphics/Image.h"

#include <bit>
#include <cstring>

namespace Kio {

namespace {

constexpr int kOwnRowAlignment = 4;

std::uint8_t DarknessOf(Platform::Argb pixel)
{
    constexpr double kRedShare = 0.3;
    constexpr double kGreenShare = 0.59;
    constexpr double kBlueShare = 0.11;
    const auto channels = Platform::Channels::Of(pixel);
    const double brightness = channels.green * kGreenShare + channels.red * kRedShare + channels.blue * kBlueShare;
    // Alpha counts only in the test for 0: opaque black has brightness 0 and gives kMax, while a
    // pixel that is 0 throughout stays transparent.
    return pixel == 0 ? 0 : static_cast<std::uint8_t>(Platform::Channels::kMax - static_cast<unsigned>(brightness));
}

} // namespace

LGLImage::LGLImage(const Platform::Image& image)
{
    // Nothing is copied, so the picture must outlive this image or its first conversion.
    SetExternal(
        image.Row(0).data(),
        {{image.Width(), image.Height()}, image.Stride(), Platform::Image::kBytesPerPixel, GL_BGRA, GL_UNSIGNED_BYTE});
}

LGLImage& LGLImage::operator=(LGLImage&& other) noexcept
{
    mLayout = std::exchange(other.mLayout, {});
    mPixels = std::exchange(other.mPixels, nullptr);
    // The block itself stays where it is, so the address already taken over in mPixels remains
    // right.
    mOwnPixels = std::move(other.mOwnPixels);
    return *this;
}

void LGLImage::SetExternal(const void* pixels, const Layout& layout)
{
    mLayout = layout;
    mPixels = static_cast<const std::uint8_t*>(pixels);
    mOwnPixels.reset();
}

LGLImage LGLImage::Allocate(const LIntPoint& size, int bytesPerPixel, GLenum format, GLenum type)
{
    // Rows are rounded up to a multiple of 4 bytes: 3 pixels of 3 bytes take 12 instead of 9.
    // Scale relies on this when it sets the pack alignment.
    const int rowBytes = (size.x * bytesPerPixel + kOwnRowAlignment - 1) / kOwnRowAlignment * kOwnRowAlignment;
    LGLImage image;
    image.mLayout = {size, rowBytes, bytesPerPixel, format, type};
    image.mOwnPixels = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(rowBytes) * size.y);
    image.mPixels = image.mOwnPixels.get();
    return image;
}

void LGLImage::ConvertToAlpha()
{
    if (mLayout.bytesPerPixel != sizeof(Platform::Argb))
        return;
    LGLImage alpha = Allocate(mLayout.size, 1, GL_ALPHA, GL_UNSIGNED_BYTE);
    for (std::ptrdiff_t y = 0; y < mLayout.size.y; ++y) {
        for (std::ptrdiff_t x = 0; x < mLayout.size.x; ++x) {
            Platform::Argb pixel;
            // Copying the bytes works at any address, also where a row is not aligned for a 32-bit
            // read.
            std::memcpy(&pixel, mPixels + y * mLayout.rowBytes + x * mLayout.bytesPerPixel, sizeof pixel);
            alpha.mOwnPixels[y * alpha.mLayout.rowBytes + x] = DarknessOf(pixel);
        }
    }
    *this = std::move(alpha);
}

void LGLImage::DescribeRowsToGL() const
{
    // OpenGL takes the row length in whole pixels, so bytes left over must come from the
    // alignment. With rows of 16 bytes and 3 bytes a pixel, the length is 5 and 1 byte is left.
    // The alignment becomes 2, which rounds 15 up to 16.
    const auto padding = static_cast<unsigned>(mLayout.rowBytes % mLayout.bytesPerPixel);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, mLayout.rowBytes / mLayout.bytesPerPixel);
    glPixelStorei(GL_UNPACK_ALIGNMENT, static_cast<GLint>(std::bit_ceil(padding + 1)));
}

void LGLImage::Scale(const LIntPoint& size)
{
    LGLImage scaled = Allocate(size, mLayout.bytesPerPixel, mLayout.format, mLayout.type);
    DescribeRowsToGL();
    glPixelStorei(GL_PACK_ALIGNMENT, kOwnRowAlignment);
    gluScaleImage(mLayout.format, mLayout.size.x, mLayout.size.y, mLayout.type, mPixels, size.x, size.y, mLayout.type,
                  scaled.mOwnPixels.get());
    DrainGLErrors();
    *this = std::move(scaled);
}

void LGLImage::Upload(GLenum target, GLint internalFormat, bool mipmaps) const
{
    const auto [width, height] = mLayout.size;
    DescribeRowsToGL();
    // Building mipmaps defines the levels of the texture, whereas glTexSubImage2D writes into a
    // level that must exist already, and internalFormat is not used.
    if (mipmaps)
        gluBuild2DMipmaps(target, internalFormat, width, height, mLayout.format, mLayout.type, mPixels);
    else
        glTexSubImage2D(target, 0, 0, 0, width, height, mLayout.format, mLayout.type, mPixels);
    DrainGLErrors();
}

} // namespace Kio
