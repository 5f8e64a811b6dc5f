#pragma once

#include "platform/graphics/Path.h"
#include "platform/graphics/Pixels.h"

#include <memory>
#include <span>
#include <vector>

struct _cairo;
struct _cairo_surface;

namespace Platform {

class Image;
class ShapedText;

/// Draws on an image, blending over what is there. Coordinates are the image's pixels. Text is smoothed; shapes are
/// not, and images are scaled to the nearest pixel. A pixel's result never depends on the clip it was drawn under.
class Canvas {
public:
    /// `target` must outlive the canvas.
    explicit Canvas(Image& target);

    /// Confines all further drawing to these rectangles, which must not overlap, whatever the clip.
    void LimitTo(std::span<const PixelRect> areas);

    /// Replaces the clip. Costs nothing until something is drawn.
    void SetClip(const PixelRect& clip) { mClip = clip; }

    void FillRect(const PixelRect& area, Argb color);
    /// Sets the pixels, alpha included, without blending and without regard to the clip.
    void ReplaceRect(const PixelRect& area, Argb color);

    /// A whole coordinate names a pixel, so a line of width 1 along it covers exactly one row or column.
    void StrokePath(const Path& path, const Placement& placement, Argb color, double lineWidth);
    void FillPath(const Path& path, const Placement& placement, Argb color);

    /// Draws the `source` part of `image` unscaled with its top left corner at (x, y).
    void DrawImage(const Image& image, const PixelRect& source, int x, int y);
    void StretchImage(const Image& image, const PixelRect& source, const PixelRect& destination);
    void TileImage(const Image& image, const PixelRect& source, const PixelRect& destination);

    /// Draws `text` with the start of its baseline at (x, y).
    void DrawText(const ShapedText& text, int x, int y, Argb color);

    /// True once any drawing has failed, which in practice means that memory ran out.
    [[nodiscard]] bool HasFailed() const;

private:
    struct ContextDeleter {
        void operator()(_cairo* context) const;
    };

    /// The smallest rectangle around what may be drawn of `area`.
    [[nodiscard]] PixelRect VisibleBounds(const PixelRect& area) const;
    /// Makes what may be drawn of `area` the current path; false when that is nothing.
    bool TraceVisibleParts(const PixelRect& area);
    void FillWithSurface(_cairo_surface* surface, int x, int y, bool repeated, const PixelRect& area);
    template <typename Draw>
    void DrawClipped(const PixelRect& area, Argb color, Draw draw);

    Image& mTarget;
    std::unique_ptr<_cairo, ContextDeleter> mContext;
    PixelRect mBounds;
    PixelRect mClip;
    std::vector<PixelRect> mLimits;
};

} // namespace Platform
