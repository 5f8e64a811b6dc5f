#pragma once

#include "kioframework/renderer/RenderContextInfo.h"
#include "platform/graphics/Image.h"
#include "platform/opengl/OpenGLContext.h"

namespace Kio {

/// A context whose picture is an OpenGL surface. At the end of a frame, what has changed is read back into the image
/// that its window shows. The operations throw a Platform::OpenGLError when the driver refuses the surface.
class LGLRenderContextInfo final : public LRenderContextInfo {
public:
    LGLRenderContextInfo(std::shared_ptr<Platform::OpenGLContext> glContext, const LIntRect& viewport,
                         Platform::FrameTarget* window, bool offscreen);

    LIntPoint GetMaxSurfaceSize() const override { return mMaxSurfaceSize; }
    bool BelongsTo(const Platform::OpenGLContext& glContext) const { return mGLContext.get() == &glContext; }

    /// Starts on a blank surface when the viewport has another size or is wholly dirty. A window's frame is confined
    /// to the dirty rectangles, if any are given.
    void BeginFrame();
    /// Shows the window what has changed.
    void EndFrame();

    /// Sends OpenGL calls here, with this context's origin and clip. Cheap when they already go here, so every drawing
    /// operation begins with it: another context may have been used in between.
    void Activate();

    // These two make OpenGL follow the state.

    void ApplyOrigin();
    void ApplyClip();

    /// The pixels that drawing can reach at most, in local coordinates.
    LRect GetVisibleRect() const;

    /// Makes an area of the surface transparent, whatever the clip.
    void Clear(const Platform::PixelRect& area);

    Platform::Image ReadPicture();
    /// What the picture uncovers is transparent.
    void MovePicture(const LIntPoint& offset);

private:
    Platform::PixelRect GetWantedBounds() const;
    void MakeSurface();
    void ConfineTo(std::vector<Platform::PixelRect> areas);
    void ApplyScissor(const Platform::PixelRect& area) const;
    void ApplyState() const;

    std::shared_ptr<Platform::OpenGLContext> mGLContext;
    LIntPoint mMaxSurfaceSize;
    std::unique_ptr<Platform::OpenGLSurface> mSurface;
    std::shared_ptr<Platform::Image> mShownPicture; ///< Made for the first frame that a window shows at this size.
    std::vector<Platform::PixelRect> mFrameAreas;   ///< What the frame may change.
    bool mIsConfined = false;                       ///< Whether the stencil buffer marks these areas.
    Platform::PixelRect mClip;                      ///< On the surface, where it stays when the origin moves.
};

} // namespace Kio
