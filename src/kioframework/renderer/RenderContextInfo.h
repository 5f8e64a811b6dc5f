#pragma once

#include "kioframework/renderer/Stencil.h"
#include "kioframework/utilities/graphics/RectRegion.h"
#include "platform/graphics/Pixels.h"

#include <vector>

namespace Platform {
class FrameTarget;
}

namespace Kio {

/// Where drawing lands and what it is clipped to.
struct RenderState {
    static constexpr LRect kUnlimitedClip{-5e15f, -5e15f, 1e16f, 1e16f};

    LPoint origin;               ///< Of the local coordinates, in pixels of the context.
    LRect clip = kUnlimitedClip; ///< In local coordinates.
    float alpha = 1;             ///< Carried along for the controls; no renderer applies it.
    bool stencilSet = false;
    ConstRCPtr<LStencil> stencil;

    bool operator==(const RenderState&) const = default;
};

/// What a renderer draws into: one for each window. Its picture and its states last from frame to frame.
class LRenderContextInfo : public LRefCountedObject {
public:
    /// The largest viewport the context supports.
    virtual LIntPoint GetMaxSurfaceSize() const = 0;

    /// Null for a context that is shown nowhere.
    Platform::FrameTarget* GetWindow() const { return mWindow; }
    /// An offscreen context is only drawn into and used as a source for other contexts.
    bool IsOffscreen() const { return mOffscreen; }

    /// What the next frame repaints; the window fills it before RenderStart.
    RectRegion& GetDirtyRegion() { return mDirtyRegion; }
    const RectRegion& GetDirtyRegion() const { return mDirtyRegion; }
    std::vector<Platform::PixelRect> GetDirtyPixels() const;
    /// True when the dirty region is the viewport as one rectangle.
    bool IsWhollyDirty() const { return mDirtyRegion == RectRegion(mViewport); }

    /// A new size takes effect, and loses the picture, at the next RenderStart.
    const LIntRect& GetViewport() const { return mViewport; }
    void SetViewport(const LIntRect& viewport) { mViewport = viewport; }

    RenderState& GetState() { return mState; }
    const RenderState& GetState() const { return mState; }
    /// Not 0 while a control tree is being drawn.
    std::size_t GetSavedStateCount() const { return mSavedStates.size(); }

    /// The state's clip under its present origin, in whole pixels and cut to the viewport's size.
    Platform::PixelRect GetClipPixels() const;

protected:
    LRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen)
        : mWindow(window), mOffscreen(offscreen), mViewport(viewport)
    {
    }

private:
    friend class LRenderer;

    Platform::FrameTarget* mWindow;
    bool mOffscreen;
    RectRegion mDirtyRegion;
    LIntRect mViewport;
    RenderState mState;
    std::vector<RenderState> mSavedStates;
};

} // namespace Kio
