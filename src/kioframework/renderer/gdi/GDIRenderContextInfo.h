#pragma once

#include "kioframework/renderer/RenderContextInfo.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Image.h"

#include <memory>
#include <optional>
#include <thread>

namespace Kio {

/// A context whose picture is an image in main memory. A window shares that image rather than copying it.
class LGDIRenderContextInfo final : public LRenderContextInfo {
public:
    LGDIRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen);

    LIntPoint GetMaxSurfaceSize() const override;

    /// Of the viewport's size, but at least one pixel.
    Platform::Image& GetSurface();
    const Platform::Image& GetSurface() const;

    /// Starts on a blank surface when the viewport has another size or is wholly dirty. Since the window serves
    /// exposures from this same surface, its frame is confined to the dirty rectangles, if any are given.
    void BeginFrame();
    /// Between BeginFrame and EndFrame only.
    Platform::Canvas& GetCanvas() { return *mCanvas; }
    /// Tells the window what has changed.
    void EndFrame();

    /// What the picture uncovers is transparent. False when drawing failed.
    bool MovePicture(const LIntPoint& offset);

private:
    LIntPoint GetWantedSurfaceSize() const;
    void MakeSurface();
    void WaitForMemory() const;

    std::shared_ptr<Platform::Image> mSurface;
    /// Gets a window's first surface its memory while the window is made.
    mutable std::jthread mReserving;
    std::optional<Platform::Canvas> mCanvas;
};

} // namespace Kio
