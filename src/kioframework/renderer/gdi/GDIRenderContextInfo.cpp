/*
 * Keeps a context's picture in main memory from frame to frame and shows it in the window, if
 * there is one. BeginFrame readies the surface and opens a canvas on it, and EndFrame closes the
 * canvas before presenting the changed pixels. A window's first surface gets its memory on a
 * second thread, so code that reaches the surface outside a frame waits for that thread first.
 */
#include "kioframework/renderer/gdi/GDIRenderContextInfo.h"

#include "platform/graphics/FrameTarget.h"

namespace Kio {

namespace {

constexpr int kMaxSurfaceSide = 4096;
constexpr Platform::Argb kTransparent = 0;

} // namespace

LGDIRenderContextInfo::LGDIRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen)
    : LRenderContextInfo(viewport, window, offscreen)
{
    MakeSurface();
    // The thread holds its own reference, so the image outlives the work on it.
    if (window && !offscreen)
        mReserving = std::jthread([surface = mSurface] { surface->ReserveMemory(); });
}

void LGDIRenderContextInfo::WaitForMemory() const
{
    // After the join the thread is no longer joinable, so later calls return at once.
    if (mReserving.joinable())
        mReserving.join();
}

Platform::Image& LGDIRenderContextInfo::GetSurface()
{
    WaitForMemory();
    return *mSurface;
}

const Platform::Image& LGDIRenderContextInfo::GetSurface() const
{
    WaitForMemory();
    return *mSurface;
}

LIntPoint LGDIRenderContextInfo::GetMaxSurfaceSize() const
{
    return {kMaxSurfaceSide, kMaxSurfaceSide};
}

LIntPoint LGDIRenderContextInfo::GetWantedSurfaceSize() const
{
    // An empty viewport still gives a valid image: 0 x 30 becomes 1 x 30.
    return {std::clamp(GetViewport().width, 1, Platform::Image::kMaxSide),
            std::clamp(GetViewport().height, 1, Platform::Image::kMaxSide)};
}

void LGDIRenderContextInfo::MakeSurface()
{
    const LIntPoint size = GetWantedSurfaceSize();
    mSurface = std::make_shared<Platform::Image>(size.x, size.y);
}

void LGDIRenderContextInfo::BeginFrame()
{
    WaitForMemory();
    if (GetWantedSurfaceSize() != LIntPoint{mSurface->Width(), mSurface->Height()})
        MakeSurface();
    else if (IsWhollyDirty())
        mSurface->Fill(mSurface->Bounds(), kTransparent);

    mCanvas.emplace(*mSurface);
    mCanvas->SetClip(GetClipPixels());
    if (!IsOffscreen() && !GetDirtyRegion().IsEmpty())
        mCanvas->LimitTo(GetDirtyPixels());
}

void LGDIRenderContextInfo::EndFrame()
{
    mCanvas.reset();
    if (GetWindow() && !IsOffscreen())
        GetWindow()->Present(mSurface, GetDirtyPixels());
}

bool LGDIRenderContextInfo::MovePicture(const LIntPoint& offset)
{
    WaitForMemory();
    // Drawn from a copy, since source and target overlap in the same image.
    const Platform::Image picture = mSurface->Copy(mSurface->Bounds());
    mSurface->Fill(mSurface->Bounds(), kTransparent);
    Platform::Canvas canvas(*mSurface);
    canvas.DrawImage(picture, picture.Bounds(), offset.x, offset.y);
    return !canvas.HasFailed();
}

} // namespace Kio
