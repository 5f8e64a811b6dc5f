/*
 * Draws bitmaps and the pictures of offscreen contexts as textured quads. A bitmap's texture is
 * cached under its handle and filled on first use, while a context's picture is read back and
 * uploaded anew for each call. DrawContext differs from the rest: it shifts the picture inside the
 * given context and needs no frame.
 */
#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/renderer/opengl/GLRenderContextInfo.h"
#include "kioframework/renderer/opengl/GLRenderer.h"
#include "kioframework/renderer/opengl/GLTexture.h"
#include "kioframework/utilities/graphics/Bitmap.h"

namespace Kio {

namespace {

// Null for a null context, one that is not offscreen, or one of another kind of renderer. A
// context of another OpenGL renderer will do.
LGLRenderContextInfo* AsOffscreenGLContext(const RCPtr<LRenderContextInfo>& context)
{
    return context && context->IsOffscreen() ? dynamic_cast<LGLRenderContextInfo*>(context.Get()) : nullptr;
}

/// Leaves out the tiles that cannot be seen, however large the destination.
void DrawTextureTiles(const LGLTexture& texture, const LRect& tile, const LRect& destination, const LRect& visible)
{
    // A step of zero would divide by zero below and never end the loops.
    if (tile.IsEmpty())
        return;
    // Skips whole steps only, which keeps the tiles in phase with the destination. From 0 in steps
    // of 100, a visible start of 250 gives floor(2.5) = 2 steps, so 200; one of -30 gives -1,
    // which is raised to 0.
    const auto firstShown = [](double start, double visibleStart, double step) {
        return start + std::max(0.0, std::floor((visibleStart - start) / step)) * step;
    };
    const double right = std::min(destination.Right(), visible.Right());
    const double bottom = std::min(destination.Bottom(), visible.Bottom());
    for (double x = firstShown(destination.x, visible.x, tile.width); x < right; x += tile.width) {
        for (double y = firstShown(destination.y, visible.y, tile.height); y < bottom; y += tile.height)
            texture.DrawQuad(tile, {x, y, tile.width, tile.height});
    }
}

LRect CentreOnWholePixels(const LPoint& size, const LRect& area)
{
    // Half a pixel of margin would blur the bitmap under linear filtering. A width of 40 in 101
    // leaves 30.5, cut to 30; a width of 101 in 40 gives -30, and the bitmap sticks out on both
    // sides.
    const LPoint margin{std::trunc((area.width - size.x) / 2), std::trunc((area.height - size.y) / 2)};
    return LRect::FromOriginAndSize(area.Origin() + margin, size);
}

} // namespace

const LGLTexture& LGLRenderer::GetTexture(const LBitmap& bitmap)
{
    // A reference into the cache, so that a new texture is stored by assigning to it. The GL
    // context must be current, since IsValid asks OpenGL.
    RCPtr<LGLTexture>& texture = mTextures.Get(bitmap.GetHandle());
    if (!texture)
        texture = MakeRC<LGLTexture>();
    if (!texture->IsValid())
        texture->CreateFromBitmap(bitmap);
    return *texture;
}

void LGLRenderer::DrawBitmap(const LBitmap& bitmap, const LIntRect& destination, ResizeType resizeType)
{
    if (!BeginDrawing())
        return;
    const LGLTexture& texture = GetTexture(bitmap);
    const LRect source = bitmap.GetSourceRect().ToDouble();
    const LRect target = destination.ToDouble();
    UseGLImageColors();
    // At equal sizes every mode comes to one unscaled quad, so the mode is not even looked at.
    switch (source.Size() == target.Size() ? ResizeType::Stretch : resizeType) {
    case ResizeType::Stretch:
        return texture.DrawQuad(source, target);
    case ResizeType::Tile:
        return DrawTextureTiles(texture, source, target, mContext->GetVisibleRect());
    case ResizeType::Center:
        return texture.DrawQuad(source, CentreOnWholePixels(source.Size(), target));
    }
    ThrowLogicError("Invalid ResizeType passed to DrawBitmap!");
}

Result LGLRenderer::DrawContextPart(const RCPtr<LRenderContextInfo>& source, const LIntPoint& destination,
                                    const LIntRect& sourceRect)
{
    LGLRenderContextInfo* from = AsOffscreenGLContext(source);
    if (!from)
        return E_INVALIDARG;
    if (!mContext)
        return E_FAIL;

    // Reading comes before BeginDrawing, because it works on the source's surface. The other way
    // round, the quad could land there instead of in this frame.
    const Platform::Image picture = from->ReadPicture();
    BeginDrawing();
    LGLTexture texture;
    // Source and destination have the same size, so nearest sampling copies the pixels unchanged.
    texture.Create(LGLImage(picture), GL_RGBA8, TextureFlags::kNearest);
    UseGLImageColors();
    texture.DrawQuad(sourceRect.ToDouble(), LIntRect::FromOriginAndSize(destination, sourceRect.Size()).ToDouble());
    return S_OK;
}

Result LGLRenderer::DrawContext(const RCPtr<LRenderContextInfo>& context, const LIntPoint& offset)
{
    LGLRenderContextInfo* moved = AsOffscreenGLContext(context);
    if (!moved)
        return E_INVALIDARG;
    // No RenderFinish need follow, so the GL context is released here. Inside a frame, the next
    // BeginDrawing makes it current again.
    const ScopeExit release(&Platform::OpenGLContext::ReleaseCurrent);
    moved->MovePicture(offset);
    return S_OK;
}

} // namespace Kio
