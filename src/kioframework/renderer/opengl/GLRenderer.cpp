/*
 * Runs the frames of the OpenGL renderer and keeps the state that its drawing shares. RenderStart
 * sets mContext, drawing calls then go through BeginDrawing, which activates that context, and
 * RenderFinish shows the result and lets go of the GL context. Clip and origin changes go to the
 * base class first and then to OpenGL, or to the base alone outside a frame. Display lists and
 * textures outlive the frames and are purged only when no frame is open.
 */
#include "kioframework/renderer/opengl/GLRenderer.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/renderer/RendererHost.h"
#include "kioframework/renderer/TextPadding.h"
#include "kioframework/renderer/fontrenderer/FontRenderer.h"
#include "kioframework/renderer/opengl/GLDisplayList.h"
#include "kioframework/renderer/opengl/GLRenderContextInfo.h"
#include "kioframework/renderer/opengl/GLTexture.h"

namespace Kio {

namespace {

const wchar_t* GetOpenGLMessageKey(Platform::OpenGLError::Step step)
{
    using Step = Platform::OpenGLError::Step;
    switch (step) {
    case Step::ChooseFormat:
        return L"GL_ERROR_MESSAGE_CHOOSE_PIXEL_FORMAT";
    case Step::CreateContext:
        return L"GL_ERROR_MESSAGE_CREATE_CONTEXT";
    case Step::CreateSurface:
        return L"GL_ERROR_MESSAGE_SET_PIXEL_FORMAT";
    default:
        return L"GL_ERROR_MESSAGE_MAKE_CONTEXT_CURRENT";
    }
}

// Returns what `make` returns. An OpenGLError becomes a message, if there is a host to show it,
// and then a runtime error in either case, so callers never get a half-made object. `where`
// defaults to the caller's place, not this one.
template <class Make>
auto MakeOrTellUser(Make make, SourceLocation where = SourceLocation::current())
{
    try {
        return make();
    } catch (const Platform::OpenGLError& error) {
        if (RendererHost* host = RendererHost::Find())
            host->ShowOpenGLError(GetOpenGLMessageKey(error.GetStep()));
        ThrowRuntimeError(error.what(), where);
    }
}

} // namespace

LGLRenderer::ListCache::ListCache() : HandleCache<LGLDisplayList>(kListCapacity) {}

LGLRenderer::LGLRenderer(RCPtr<LFontRenderer> fontRenderer, PurgeTimer purgeTimer)
    : mGLContext(MakeOrTellUser(&Platform::OpenGLContext::Create)),
      mFontRenderer(std::move(fontRenderer)),
      mTextures(kTextureCapacity),
      mPurgeTimer(std::move(purgeTimer))
{
}

// Textures and lists keep the GL context alive and make it current to delete themselves.
LGLRenderer::~LGLRenderer() = default;

Result LGLRenderer::CreateRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen,
                                            RCPtr<LRenderContextInfo>& context)
{
    // The surface is made inside the lambda so that the driver's refusal reaches the user too.
    context = MakeOrTellUser([&] { return MakeRC<LGLRenderContextInfo>(mGLContext, viewport, window, offscreen); });
    return S_OK;
}

LGLRenderContextInfo* LGLRenderer::AsOwnContext(LRenderContextInfo* context) const
{
    auto* glContext = dynamic_cast<LGLRenderContextInfo*>(context);
    // A context of another OpenGL renderer passes the cast but belongs to a different GL context,
    // so it is refused as well.
    return glContext && glContext->BelongsTo(*mGLContext) ? glContext : nullptr;
}

Result LGLRenderer::RenderStart(const RCPtr<LRenderContextInfo>& context)
{
    mContext = StartOwnFrame(context, AsOwnContext(context.Get()));
    return S_OK;
}

Result LGLRenderer::RenderFinish(const RCPtr<LRenderContextInfo>& context)
{
    // The base goes first, so that GetCurrentContext() below no longer names the finished context
    // but the one to go on with, or null.
    LRenderer::RenderFinish(context);
    // Runs last, even if EndFrame throws. An enclosing frame loses the GL context too, but gets it
    // back with its next BeginDrawing.
    const ScopeExit release(&Platform::OpenGLContext::ReleaseCurrent);
    if (LGLRenderContextInfo* finished = std::exchange(mContext, AsOwnContext(GetCurrentContext())))
        finished->EndFrame();
    // The timer is not asked while a frame is still open, so a purge that falls due then waits for
    // the last RenderFinish.
    if (!GetCurrentContext() && mPurgeTimer.TakeDue())
        PurgeCaches();
    return S_OK;
}

void LGLRenderer::PurgeCaches()
{
    for (ListCache& lists : mLists)
        lists.Purge();
    mTextures.Purge();
}

bool LGLRenderer::BeginDrawing()
{
    if (mContext)
        mContext->Activate();
    return mContext != nullptr;
}

void LGLRenderer::SetClipRect(const LRect& clip)
{
    LRenderer::SetClipRect(clip);
    if (mContext)
        mContext->ApplyClip();
}

void LGLRenderer::Translate(const LPoint& offset)
{
    LRenderer::Translate(offset);
    // A zero offset leaves the origin alone, which saves the OpenGL calls.
    if (mContext && offset != LPoint{})
        mContext->ApplyOrigin();
}

Result LGLRenderer::GetFontMetrics(const LFont& font, FontMetrics& metrics)
{
    return mFontRenderer ? mFontRenderer->GetFontMetrics(font, metrics) : E_FAIL;
}

LRectF LGLRenderer::MeasureString(const String& text, const LFont& font)
{
    if (!mFontRenderer || text.IsEmpty())
        return {};
    LRectF box = mFontRenderer->MeasureString(text, font);
    // DrawString shifts the text by the same kGlyphOffset, so the box has to be wider by that much
    // to hold it.
    box.width += kGlyphOffset.x; // The padding on the right is the font renderer's.
    return box;
}

void LGLRenderer::DrawString(const String& text, const LFont& font, const LIntPoint& position, const LColor& color)
{
    LGlyphProcessor* processor = mFontRenderer ? mFontRenderer->GetGlyphProcessor().Get() : nullptr;
    if (!processor || text.IsEmpty() || !BeginDrawing())
        return;
    UseGLColor(color);
    const LPoint corner = position.ToDouble() + kGlyphOffset.ToDouble();
    // The text is rendered at 0, 0 under a moved origin. The origin has to be moved back even if
    // rendering throws, or later drawing would be displaced.
    Translate(corner);
    const ScopeExit moveBack([&] { Translate(-corner); });
    mFontRenderer->RenderString(text, font, *processor, 0, 0, TextFlags::kDraw);
}

} // namespace Kio
