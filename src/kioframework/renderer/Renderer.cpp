/*
 * Keeps the stack of frames in progress and the drawing state of the innermost one, as the common
 * base of the device renderers. RenderStart pushes a context, RenderFinish pops it, and the state
 * operations work on the context last pushed. Saved states live in that context, so a nested frame
 * neither sees nor changes those of the frame around it. RestoreState goes back through the
 * virtual operations, which in this class only record their values.
 */
#include "kioframework/renderer/Renderer.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/renderer/D3D9Renderer.h"
#include "kioframework/renderer/fontrenderer/FreetypeFontRenderer.h"
#include "kioframework/renderer/gdi/GDIRenderer.h"
#include "kioframework/renderer/opengl/GLGlyphRenderer.h"
#include "kioframework/renderer/opengl/GLRenderer.h"

namespace Kio {

RCPtr<LRenderer> LRenderer::Create(RendererKind kind, const LIntRect&, Platform::FrameTarget*)
{
    switch (kind) {
    case RendererKind::OpenGL:
        return MakeRC<LGLRenderer>(MakeRC<LFreetypeFontRenderer>(MakeRC<LGLGlyphRenderer>()));
    case RendererKind::GDI:
        return MakeRC<LGDIRenderer>();
    case RendererKind::Direct3D9:
        return MakeRC<LD3D9Renderer>();
    default:
        ThrowDomainError();
    }
}

Result LRenderer::RenderStart(const RCPtr<LRenderContextInfo>& context)
{
    if (!context)
        ThrowRuntimeError("Render context is NULL");
    // The whole stack is searched, not just its top, so starting A, B, A is refused as well: both
    // frames of A would share one state and one dirty region.
    if (std::find(mContexts.begin(), mContexts.end(), context) != mContexts.end())
        ThrowRuntimeError("Render context reentered.");
    mContexts.push_back(context);
    return S_OK;
}

Result LRenderer::RenderFinish(const RCPtr<LRenderContextInfo>& context)
{
    if (mContexts.empty() || mContexts.back() != context)
        ThrowRuntimeError("RenderFinish context does not match RenderStart context");
    mContexts.pop_back();
    return S_OK;
}

Result LRenderer::SetViewport(const LIntRect& viewport)
{
    if (LRenderContextInfo* context = GetCurrentContext())
        context->SetViewport(viewport);
    return S_OK;
}

void LRenderer::FillAndDrawRect(const LIntRect& rect, const LColor& fill, const LColor& frame, float lineWidth)
{
    if (fill.alpha > 0)
        FillRect(rect, fill, true);
    if (frame.alpha > 0)
        DrawRect(rect, frame, lineWidth);
}

void LRenderer::SaveState()
{
    if (LRenderContextInfo* context = GetCurrentContext())
        context->mSavedStates.push_back(context->mState);
}

void LRenderer::RestoreState()
{
    LRenderContextInfo* context = GetCurrentContext();
    if (!context || context->mSavedStates.empty())
        return;
    const RenderState saved = std::move(context->mSavedStates.back());
    context->mSavedStates.pop_back();

    // Through the virtual operations, so that the device follows.
    RenderState& state = context->mState;
    // The origin goes first, because the saved clip is in coordinates of the saved origin. From a
    // present origin of 30 to a saved one of 10 the step is -20.
    Translate(saved.origin - state.origin);
    state.alpha = saved.alpha;
    SetClipRect(saved.clip);
    SetStencil(saved.stencil);
    // The base SetStencil leaves this flag alone, so it is put back separately.
    state.stencilSet = saved.stencilSet;
}

void LRenderer::PushOrigin(const LPoint& point)
{
    LRenderContextInfo* context = GetCurrentContext();
    if (!context || context->mSavedStates.empty())
        return;
    LPoint offset = point;
    offset.RoundInPlace();

    SaveState();
    Translate(offset);
    // Cancels the move for the clip. With the origin at 10 and the clip at 5, the clip starts at
    // 15 on the surface; after a push by 3 they are 13 and 2, which is 15 again.
    context->mState.clip = context->mState.clip.Translated(-offset);
}

void LRenderer::PushArea(const LRect& area, const LRect& clip, const ConstRCPtr<LStencil>& stencil, bool nested)
{
    LRenderContextInfo* context = GetCurrentContext();
    if (!context)
        return;
    RenderState& state = context->mState;
    // With the origin at 20 and the area at 50, a nested push moves by 50 and ends at 70, any
    // other moves by 30 and ends at 50.
    LPoint offset = nested ? area.Origin() : area.Origin() - state.origin;
    offset.RoundInPlace();

    SaveState();
    // Must precede Translate: when nested, the area, the clip and the state's clip are all still
    // in the coordinates of the old origin.
    SetClipRect((nested ? clip.Intersection(area).Intersection(state.clip) : clip).Normalized());
    Translate(offset);
    if (nested)
        state.clip = state.clip.Translated(-offset);
    if (stencil)
        PushStencil(stencil);
}

/// Only the outermost stencil is used itself; those inside it are stand-ins of the same size.
void LRenderer::PushStencil(const ConstRCPtr<LStencil>& stencil)
{
    // SaveState has already copied the old flag, so the matching RestoreState makes the next
    // stencil count as outermost again.
    if (std::exchange(GetState().stencilSet, true))
        SetStencil(LStencil::Create(stencil->GetSize()));
    else
        SetStencil(stencil);
}

void LRenderer::SetClipRect(const LRect& clip)
{
    if (LRenderContextInfo* context = GetCurrentContext())
        context->mState.clip = clip;
}

void LRenderer::Translate(const LPoint& offset)
{
    if (LRenderContextInfo* context = GetCurrentContext())
        context->mState.origin += offset;
}

Result LRenderer::SetStencil(const ConstRCPtr<LStencil>& stencil)
{
    if (LRenderContextInfo* context = GetCurrentContext())
        context->mState.stencil = stencil;
    return S_OK;
}

} // namespace Kio
