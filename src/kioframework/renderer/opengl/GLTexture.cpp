/*
 * Uploads images as OpenGL textures with sides that are powers of two, and draws parts of them as
 * quads. Create picks the texture size, scales the image only where it must, and notes both the
 * size given and the size uploaded. DrawQuad uses the two to turn image pixels into texels, then
 * has QuadBands cut each axis and DrawTextureGrid send the pieces.
 */
#include "kioframework/renderer/opengl/GLTexture.h"

#include "kioframework/utilities/graphics/Bitmap.h"
#include "platform/opengl/OpenGLContext.h"

#include <array>
#include <bit>
#include <span>

namespace Kio {

namespace {

// The next power of two: 300 gives 512. An empty side gives 1, and one above the limit gives the
// limit, which Create then scales the image down to.
int GetTextureSide(int imageSide)
{
    constexpr int kMaxTextureSide = 16384;
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(imageSide, 1, kMaxTextureSide))));
}

// Acts on the texture that is bound. The minifying filter must always be set, because OpenGL's
// default expects mipmaps and a texture without them would not be usable.
void SetTextureSampling(std::uint32_t flags)
{
    const bool nearest = flags & TextureFlags::kNearest;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapFilter = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, flags & TextureFlags::kMipmaps ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    const GLint wrap = flags & TextureFlags::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// One axis of a textured quad, cut into bands. Linear filtering mixes in the neighbours of a magnified source, so its
/// outer half texels are bands of their own, in which the sample stands still.
class QuadBands {
public:
    struct Range {
        double start;
        double length;
    };

    struct Edge {
        double coordinate; ///< In the texture, from 0 to 1.
        double position;
    };

    /// `shown` is the part of `source` that exists; both are in texels.
    QuadBands(const Range& source, const Range& shown, const Range& destination, int textureSide)
    {
        const auto add = [&](double sampled, double placed) {
            // Measured from `source`, not `shown`, so a source that overhangs the image keeps its
            // scale. For a source from -2 to 6 on a destination from 0 to 80, an image from 0 to 4
            // covers 20 to 60.
            const double position = destination.start + (placed - source.start) * destination.length / source.length;
            mEdges[mCount++] = {sampled / textureSide, position};
        };
        const double end = shown.start + shown.length;
        // Four texels drawn 40 wide get a margin of 0.5 and edges at 0, 5, 35 and 40. The outer
        // bands sample only at texel 0.5 or 3.5, the centres of the end texels. If less than one
        // texel is shown, the margins meet in its middle. Without magnification there is a single
        // band.
        const double margin = destination.length > source.length ? std::min(1.0, shown.length) / 2 : 0;
        add(shown.start + margin, shown.start);
        if (margin > 0) {
            add(shown.start + margin, shown.start + margin);
            add(end - margin, end - margin);
        }
        add(end - margin, end);
    }

    std::span<const Edge> GetEdges() const { return {mEdges.data(), mCount}; }

private:
    std::array<Edge, 4> mEdges{};
    std::size_t mCount = 0;
};

void DrawTextureGrid(std::span<const QuadBands::Edge> columns, std::span<const QuadBands::Edge> rows)
{
    // One strip for each pair of neighbouring rows, so four edges on both axes make nine quads.
    for (std::size_t lower = 1; lower < rows.size(); ++lower) {
        glBegin(GL_QUAD_STRIP);
        for (const QuadBands::Edge& column : columns) {
            for (const QuadBands::Edge& row : {rows[lower - 1], rows[lower]}) {
                glTexCoord2d(column.coordinate, row.coordinate);
                glVertex2d(column.position, row.position);
            }
        }
        glEnd();
    }
}

} // namespace

LGLTexture::LGLTexture() = default;

LGLTexture::~LGLTexture()
{
    // There is no context, and no name to delete, if Create was never called.
    if (mContext)
        mContext->Run([this] { glDeleteTextures(1, &mName); });
}

LIntPoint LGLTexture::FitToDriver(LIntPoint size, GLint internalFormat)
{
    // Halving keeps powers of two: a refused 16384 by 4096 is tried next as 8192 by 2048. A size
    // of 1 by 1 is returned without asking, which ends the loop.
    while (size.x > 1 || size.y > 1) {
        // A proxy refuses by reporting a width of 0, not by an error.
        glTexImage2D(GL_PROXY_TEXTURE_2D, 0, internalFormat, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        GLint width = 0;
        glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        if (width == size.x)
            break;
        size = {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
    }
    return size;
}

void LGLTexture::Create(LGLImage image, GLint internalFormat, std::uint32_t flags, float scale)
{
    // A later call keeps the name and its context and replaces only the contents.
    if (!IsValid()) {
        mContext = Platform::OpenGLContext::GetCurrent();
        glGenTextures(1, &mName);
    }
    glBindTexture(GL_TEXTURE_2D, mName);
    SetTextureSampling(flags);

    const LGLImage::Layout& layout = image.GetLayout();
    mRepeats = flags & TextureFlags::kRepeat;
    mImageSize = layout.size;
    mLogicalSize = {static_cast<float>(mImageSize.x) / scale, static_cast<float>(mImageSize.y) / scale};
    mTextureSize = FitToDriver({GetTextureSide(mImageSize.x), GetTextureSide(mImageSize.y)}, internalFormat);

    const bool mipmaps = flags & TextureFlags::kMipmaps;
    // Otherwise the image lies unscaled in one corner, such as 300 by 200 in 512 by 256. The
    // unused rest would show up between repeats and bleed into the mipmaps, so in those cases the
    // image has to fill the texture.
    const bool tooLarge = mImageSize.x > mTextureSize.x || mImageSize.y > mTextureSize.y;
    if ((mRepeats || mipmaps || tooLarge) && mImageSize != mTextureSize)
        image.Scale(mTextureSize);
    if (internalFormat == GL_ALPHA8 || internalFormat == GL_ALPHA4)
        image.ConvertToAlpha();
    // Only after scaling is this the number of texels the image really takes, while mImageSize
    // keeps the size as given.
    mUploadedSize = layout.size;

    // Only reserves the storage, as the image may be smaller than the texture. The format is read
    // after the alpha conversion, which may change it.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, mTextureSize.x, mTextureSize.y, 0, layout.format, layout.type,
                 nullptr);
    image.Upload(GL_TEXTURE_2D, internalFormat, mipmaps);
}

void LGLTexture::CreateFromBitmap(const LBitmap& bitmap)
{
    // Keeps the bitmap alive along with the texture.
    mBitmap = &bitmap;
    Create(LGLImage(bitmap.GetImage()), GL_RGBA8, TextureFlags::kNone);
}

void LGLTexture::DrawQuad(const LRect& source, const LRect& destination) const
{
    const LRect image = LRect::FromOriginAndSize({}, mImageSize.ToDouble());
    const LRect shown = mRepeats ? source : source.Intersection(image);
    // Also guards the divisions by the image and source sizes below.
    if (image.IsEmpty() || shown.IsEmpty() || destination.IsEmpty())
        return;

    const auto cut = [&](Axis axis) {
        const auto along = [axis](const LRect& rect, double scale) {
            return QuadBands::Range{rect.Origin().Axis(axis) * scale, rect.Size().Axis(axis) * scale};
        };
        // 1 for an unscaled image; 300 pixels stretched to 512 texels give about 1.7.
        const double texelsPerPixel = static_cast<double>(mUploadedSize.Axis(axis)) / mImageSize.Axis(axis);
        return QuadBands(along(source, texelsPerPixel), along(shown, texelsPerPixel), along(destination, 1),
                         mTextureSize.Axis(axis));
    };
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mName);
    // The spans point into temporaries, which live until this call returns.
    DrawTextureGrid(cut(Axis::X).GetEdges(), cut(Axis::Y).GetEdges());
    // Left on, texturing would also affect the plain shapes drawn next.
    glDisable(GL_TEXTURE_2D);
}

} // namespace Kio
