/*
 * Frames are drawn on an OpenGL surface that lasts from one to the next, then read back into a
 * picture for the window. BeginFrame fits the surface to the viewport and, when only part of it is
 * dirty, marks that part in the stencil. EndFrame reads back the areas in mFrameAreas and presents
 * the picture. In between, methods call Activate before they touch OpenGL, and it restores the
 * state kept in the members if the surface was not current.
 */
#include "kioframework/renderer/opengl/GLRenderContextInfo.h"

#include "kioframework/renderer/opengl/GLTexture.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/graphics/FrameTarget.h"

namespace Kio {

namespace {

constexpr GLint kStencilOutside = 0;
constexpr GLint kStencilInside = 1;

/// Texturing is switched on only while a texture is drawn.
void InitGLState()
{
    glClearColor(0, 0, 0, 0);
    for (const GLenum feature : {GL_LIGHTING, GL_DITHER, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_SMOOTH})
        glDisable(feature);
    for (const GLenum feature : {GL_BLEND, GL_ALPHA_TEST, GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_SCISSOR_TEST})
        glEnable(feature);
    for (const GLenum hint : {GL_LINE_SMOOTH_HINT, GL_PERSPECTIVE_CORRECTION_HINT, GL_POLYGON_SMOOTH_HINT})
        glHint(hint, GL_NICEST);
    glShadeModel(GL_SMOOTH);
    // Fragments with an alpha of 1/kMax or less are dropped.
    glAlphaFunc(GL_GREATER, 1.0f / Platform::Channels::kMax);
    // Pixels that ConfineTo has marked as inside pass. This has an effect only while ApplyState
    // keeps the stencil test on.
    glStencilFunc(GL_EQUAL, kStencilInside, kStencilInside);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void LoadGLOrigin(const LPoint& origin)
{
    glLoadIdentity();
    glTranslated(origin.x, origin.y, 0);
}

} // namespace

LGLRenderContextInfo::LGLRenderContextInfo(std::shared_ptr<Platform::OpenGLContext> glContext, const LIntRect& viewport,
                                           Platform::FrameTarget* window, bool offscreen)
    : LRenderContextInfo(viewport, window, offscreen), mGLContext(std::move(glContext))
{
    GLint largest[2] = {};
    const bool initialized = mGLContext->Run([&] {
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
        InitGLState();
    });
    // Without a current context the limits were never read, so the constructor stops before using
    // them.
    if (!initialized)
        throw Platform::OpenGLError(Platform::OpenGLError::Step::MakeCurrent);
    mMaxSurfaceSize = {largest[0], largest[1]};
    MakeSurface();
    Platform::OpenGLContext::ReleaseCurrent();
}

Platform::PixelRect LGLRenderContextInfo::GetWantedBounds() const
{
    const auto limit = [](int side, int largest) {
        // The lower limit of 1 gives even an empty viewport a surface. A side of 5000 with a
        // largest of 4096 becomes 4096, if kMaxSide allows that much.
        return std::clamp(std::min(side, largest), 1, Platform::Image::kMaxSide);
    };
    return {0, 0, limit(GetViewport().width, mMaxSurfaceSize.x), limit(GetViewport().height, mMaxSurfaceSize.y)};
}

void LGLRenderContextInfo::MakeSurface()
{
    const Platform::PixelRect bounds = GetWantedBounds();
    mSurface = std::make_unique<Platform::OpenGLSurface>(mGLContext, Platform::PixelSize{bounds.width, bounds.height});
    // The old picture has the size of the old surface, so EndFrame has to make a new one.
    mShownPicture.reset();
    // Must be set before Clear, which stays within these areas.
    mFrameAreas = {bounds};
    Clear(bounds);
}

void LGLRenderContextInfo::BeginFrame()
{
    const Platform::PixelRect bounds = GetWantedBounds();
    // Areas left from a confined frame would limit the clearing below, so they are replaced first.
    mFrameAreas = {bounds};
    if (bounds != mSurface->Bounds())
        MakeSurface();
    else if (IsWhollyDirty())
        Clear(bounds);

    mClip = GetClipPixels();
    // Drawing is confined only for a window that is partly dirty. Offscreen, or with an empty or
    // complete dirty region, all of the surface can be drawn on.
    mIsConfined = !IsOffscreen() && !GetDirtyRegion().IsEmpty() && !IsWhollyDirty();
    Activate();
    if (mIsConfined)
        ConfineTo(GetDirtyPixels());
    // Needed even right after Activate, which does nothing if the surface was current already, and
    // because ConfineTo has moved the scissor.
    ApplyState();
}

void LGLRenderContextInfo::ConfineTo(std::vector<Platform::PixelRect> areas)
{
    const auto mark = [this](const Platform::PixelRect& area, GLint value) {
        ApplyScissor(area);
        glClearStencil(value);
        glClear(GL_STENCIL_BUFFER_BIT);
    };
    mFrameAreas = std::move(areas);
    // glClear obeys the scissor but not the stencil test, so each area can be set by clearing. The
    // whole surface goes first, or it would wipe out the marks. Areas may overlap, since the value
    // is set and not added.
    mark(mSurface->Bounds(), kStencilOutside);
    for (const Platform::PixelRect& area : mFrameAreas)
        mark(area, kStencilInside);
}

void LGLRenderContextInfo::EndFrame()
{
    Activate();
    DrainGLErrors();
    glFlush();
    if (!GetWindow() || IsOffscreen())
        return;
    if (!mShownPicture)
        mShownPicture = std::make_shared<Platform::Image>(mSurface->Bounds().width, mSurface->Bounds().height);
    // Only the areas open to drawing in this frame are read. The rest of the picture keeps what
    // earlier frames left there.
    mSurface->ReadInto(*mShownPicture, mFrameAreas);
    GetWindow()->Present(mShownPicture, GetDirtyPixels());
}

void LGLRenderContextInfo::Activate()
{
    // A current surface is taken to have its state in place, so a method that changes the origin
    // or the clip must also apply it itself.
    if (mSurface->IsCurrent())
        return;
    mSurface->MakeCurrent();
    ApplyState();
}

/// One unit is one pixel, and y grows downwards.
void LGLRenderContextInfo::ApplyState() const
{
    const Platform::PixelRect bounds = mSurface->Bounds();
    glViewport(0, 0, bounds.width, bounds.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing the height as the bottom and 0 as the top is what turns the y axis round.
    gluOrtho2D(0, bounds.width, bounds.height, 0);
    glMatrixMode(GL_MODELVIEW);
    LoadGLOrigin(GetState().origin);
    ApplyScissor(mClip);
    if (mIsConfined)
        glEnable(GL_STENCIL_TEST);
    else
        glDisable(GL_STENCIL_TEST);
}

void LGLRenderContextInfo::ApplyOrigin()
{
    Activate();
    LoadGLOrigin(GetState().origin);
}

void LGLRenderContextInfo::ApplyClip()
{
    mClip = GetClipPixels();
    Activate();
    ApplyScissor(mClip);
}

void LGLRenderContextInfo::ApplyScissor(const Platform::PixelRect& area) const
{
    // glScissor counts y from the lower edge, hence the flip. Cutting to the surface comes first,
    // while both rectangles still count from the top.
    const Platform::PixelRect box = mSurface->Flip(area.Intersection(mSurface->Bounds()));
    glScissor(box.x, box.y, box.width, box.height);
}

LRect LGLRenderContextInfo::GetVisibleRect() const
{
    // The clip is in surface pixels, and taking off the origin gives the caller's coordinates:
    // with an origin of 20, a clip that starts at 50 starts at 30.
    return ToIntRect(mClip).ToDouble().Translated(-GetState().origin);
}

void LGLRenderContextInfo::Clear(const Platform::PixelRect& area)
{
    Activate();
    // Clearing ignores the stencil, so a confined frame is respected by going through its areas
    // one by one. The scissor of the clip is put back at the end.
    for (const Platform::PixelRect& frameArea : mFrameAreas) {
        ApplyScissor(area.Intersection(frameArea));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ApplyScissor(mClip);
}

Platform::Image LGLRenderContextInfo::ReadPicture()
{
    const Platform::PixelRect bounds = mSurface->Bounds();
    Platform::Image picture(bounds.width, bounds.height);
    Activate();
    mSurface->ReadInto(picture, {&bounds, 1});
    return picture;
}

void LGLRenderContextInfo::MovePicture(const LIntPoint& offset)
{
    // The copy has to be taken before the surface is cleared. In a frame that is not confined, an
    // offset of (0, -10) moves everything up by 10 and leaves the lowest 10 rows empty.
    const Platform::Image picture = ReadPicture();
    LGLTexture texture;
    texture.Create(LGLImage(picture), GL_RGBA8, TextureFlags::kNearest);

    Clear(picture.Bounds());
    // Clear ends with the scissor at the clip, which would cut off the moved picture.
    ApplyScissor(picture.Bounds());
    LoadGLOrigin(offset.ToDouble());
    UseGLImageColors();
    const LRect whole = ToIntRect(picture.Bounds()).ToDouble();
    texture.DrawQuad(whole, whole);
    // Brings back the origin and the clip that were replaced for the move.
    ApplyState();
}

} // namespace Kio
