#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/renderer/opengl/GLImage.h"

namespace Platform {
class OpenGLContext;
}

namespace Kio {

class LBitmap;

namespace TextureFlags {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kNearest = 1; ///< Instead of linear filtering.
inline constexpr std::uint32_t kRepeat = 2;
inline constexpr std::uint32_t kMipmaps = 4;
} // namespace TextureFlags

/// A texture of the context that is current when it is first created. That context must be current for every
/// operation but the destructor, which may run at any time.
class LGLTexture : public LRefCountedObject {
public:
    LGLTexture();
    ~LGLTexture() override;

    LGLTexture(const LGLTexture&) = delete;
    LGLTexture& operator=(const LGLTexture&) = delete;

    /// Replaces the contents. An image that is too large for the driver is scaled down. `flags` is made of
    /// TextureFlags, and `scale` is the number of pixels to a logical unit.
    void Create(LGLImage image, GLint internalFormat, std::uint32_t flags, float scale = 1);
    /// From the whole image that the bitmap is a part of. The pixels are premultiplied.
    void CreateFromBitmap(const LBitmap& bitmap);

    bool IsValid() const { return glIsTexture(mName); }
    /// Powers of two.
    const LIntPoint& GetTextureSize() const { return mTextureSize; }
    const LPointF& GetLogicalSize() const { return mLogicalSize; }

    /// `source` is in pixels of the image as it was given. Nothing is drawn where it leaves an image that does not
    /// repeat, and the pixels around it never show.
    void DrawQuad(const LRect& source, const LRect& destination) const;

    /// The size, halved as often as it takes for the driver to accept it.
    static LIntPoint FitToDriver(LIntPoint size, GLint internalFormat);

private:
    std::shared_ptr<Platform::OpenGLContext> mContext;
    GLuint mName = 0;
    bool mRepeats = false;
    LIntPoint mTextureSize;
    LIntPoint mImageSize;
    LIntPoint mUploadedSize; ///< What the image takes of the texture.
    LPointF mLogicalSize;
    ConstRCPtr<LBitmap> mBitmap;
};

} // namespace Kio
