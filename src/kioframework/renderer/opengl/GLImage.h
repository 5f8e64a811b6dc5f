#pragma once

#include "kioframework/renderer/opengl/OpenGL.h"
#include "kioframework/utilities/storage/Geometry.h"

#include <memory>

namespace Platform {
class Image;
}

namespace Kio {

/// Pixels, described for OpenGL. They are borrowed until a conversion replaces them by pixels of the image's own.
class LGLImage {
public:
    struct Layout {
        LIntPoint size;
        int rowBytes = 0;
        int bytesPerPixel = 1;
        GLenum format = GL_ALPHA;
        GLenum type = GL_UNSIGNED_BYTE;
    };

    LGLImage() = default;
    explicit LGLImage(const Platform::Image& image);
    LGLImage(LGLImage&& other) noexcept { *this = std::move(other); }
    LGLImage& operator=(LGLImage&& other) noexcept;

    void SetExternal(const void* pixels, const Layout& layout);
    void Clear() { SetExternal(nullptr, {}); }

    const Layout& GetLayout() const { return mLayout; }
    const std::uint8_t* GetData() const { return mPixels; }

    /// Turns pixels of 32 bits into alpha alone: the darker, the more opaque, except that 0 stays 0. Pixels of another
    /// size are left as they are.
    void ConvertToAlpha();

    // These two need a current context.

    void Scale(const LIntPoint& size);
    /// Into the top left corner of the bound texture or, with `mipmaps`, as all its levels.
    void Upload(GLenum target, GLint internalFormat, bool mipmaps) const;

private:
    static LGLImage Allocate(const LIntPoint& size, int bytesPerPixel, GLenum format, GLenum type);

    void DescribeRowsToGL() const;

    Layout mLayout;
    const std::uint8_t* mPixels = nullptr;
    std::unique_ptr<std::uint8_t[]> mOwnPixels;
};

} // namespace Kio
