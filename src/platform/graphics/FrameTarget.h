#pragma once

#include "platform/graphics/Pixels.h"

#include <memory>
#include <span>

namespace Platform {

class Image;

/// Where a renderer shows its finished frames: a window, as far as drawing is concerned.
class FrameTarget {
public:
    virtual ~FrameTarget() = default;

    /// Called at the end of each frame; `changed` is where `frame` differs from the one before. The target keeps
    /// `frame` and serves every exposure from it. It stays the same image until the viewport's size changes.
    virtual void Present(std::shared_ptr<const Image> frame, std::span<const PixelRect> changed) = 0;
};

} // namespace Platform
