/*
 * Runs the frames of the software renderer and copies or moves the pictures of offscreen contexts.
 * RenderStart sets mContext, whose canvas then takes the drawing, and RenderFinish ends that frame
 * and returns to the context that the base still has as current. During a frame the state's origin
 * is added to positions to get surface pixels.
 */
#include "kioframework/renderer/gdi/GDIRenderer.h"

#include "kioframework/renderer/gdi/GDIRenderContextInfo.h"
#include "kioframework/utilities/graphics/PixelConversion.h"

namespace Kio {

namespace {

LGDIRenderContextInfo* AsOffscreenContext(const RCPtr<LRenderContextInfo>& context)
{
    // Null for a missing context, one that belongs to a window and one of another renderer; the
    // callers answer each with E_INVALIDARG.
    return context && context->IsOffscreen() ? dynamic_cast<LGDIRenderContextInfo*>(context.Get()) : nullptr;
}

} // namespace

LGDIRenderer::LGDIRenderer(PurgeTimer purgeTimer) : mPurgeTimer(std::move(purgeTimer)) {}

Result LGDIRenderer::CreateRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen,
                                             RCPtr<LRenderContextInfo>& context)
{
    try {
        // If the allocation throws, the assignment never happens and `context` keeps its old
        // value.
        context = MakeRC<LGDIRenderContextInfo>(viewport, window, offscreen);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_FAIL;
    }
}

Result LGDIRenderer::RenderStart(const RCPtr<LRenderContextInfo>& context)
{
    mContext = StartOwnFrame(context, dynamic_cast<LGDIRenderContextInfo*>(context.Get()));
    return S_OK;
}

Result LGDIRenderer::RenderFinish(const RCPtr<LRenderContextInfo>& context)
{
    // The base must finish first, so that GetCurrentContext already names the context that
    // remains, or null, when mContext is exchanged.
    LRenderer::RenderFinish(context);
    if (auto* finished = std::exchange(mContext, dynamic_cast<LGDIRenderContextInfo*>(GetCurrentContext())))
        finished->EndFrame();
    if (mPurgeTimer.TakeDue())
        mBitmaps.Purge();
    return S_OK;
}

void LGDIRenderer::SetClipRect(const LRect& clip)
{
    LRenderer::SetClipRect(clip);
    if (mContext)
        mContext->GetCanvas().SetClip(mContext->GetClipPixels());
}

Platform::Canvas* LGDIRenderer::GetCanvas() const
{
    return mContext ? &mContext->GetCanvas() : nullptr;
}

Platform::PixelRect LGDIRenderer::ToSurface(const LIntRect& rect)
{
    // Rectangles land on whole pixels: an origin of 10.4 puts x = 5 at 15. The overload for paths
    // keeps the fraction and gives 15.4.
    return ToPixelRect(rect.Translated(GetState().origin.Round()));
}

Platform::Placement LGDIRenderer::ToSurface(const LPointF& offset, const LPointF& scale)
{
    const LPoint& origin = GetState().origin;
    return {{origin.x + offset.x, origin.y + offset.y}, {scale.x, scale.y}};
}

Result LGDIRenderer::DrawContextPart(const RCPtr<LRenderContextInfo>& source, const LIntPoint& destination,
                                     const LIntRect& sourceRect)
{
    const LGDIRenderContextInfo* from = AsOffscreenContext(source);
    if (!from)
        return E_INVALIDARG;
    Platform::Canvas* canvas = GetCanvas();
    if (!canvas)
        return E_FAIL;

    const Platform::Image& picture = from->GetSurface();
    // The part keeps its size, so only the position of this rectangle is used.
    const Platform::PixelRect target = ToSurface(LIntRect::FromOriginAndSize(destination, sourceRect.Size()));
    if (from == mContext) // It would read pixels that it has just written.
        canvas->DrawImage(picture.Copy(picture.Bounds()), ToPixelRect(sourceRect), target.x, target.y);
    else
        canvas->DrawImage(picture, ToPixelRect(sourceRect), target.x, target.y);
    return canvas->HasFailed() ? E_FAIL : S_OK;
}

Result LGDIRenderer::DrawContext(const RCPtr<LRenderContextInfo>& context, const LIntPoint& offset)
{
    LGDIRenderContextInfo* moved = AsOffscreenContext(context);
    if (!moved)
        return E_INVALIDARG;
    // Nothing is drawn into the current frame: the context's own picture moves, so no canvas is
    // needed.
    return moved->MovePicture(offset) ? S_OK : E_FAIL;
}

} // namespace Kio
