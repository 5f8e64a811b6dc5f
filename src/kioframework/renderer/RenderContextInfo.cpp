/*
 * Turns a context's dirty region and its clip into whole-pixel rectangles for the platform layer.
 */
#include "kioframework/renderer/RenderContextInfo.h"

#include "kioframework/utilities/graphics/PixelConversion.h"

namespace Kio {

namespace {

struct PixelRectList {
    std::vector<Platform::PixelRect> rects;

    void Reset() { rects.clear(); }
    void AddRect(const LIntRect& rect) { rects.push_back(ToPixelRect(rect)); }
};

} // namespace

std::vector<Platform::PixelRect> LRenderContextInfo::GetDirtyPixels() const
{
    PixelRectList list;
    mDirtyRegion.RenderTo(list);
    return std::move(list.rects);
}

Platform::PixelRect LRenderContextInfo::GetClipPixels() const
{
    const LRect surface = LRect::FromOriginAndSize({}, mViewport.Size().ToDouble());
    // The cut comes before the rounding, since the edges of an unlimited clip lie far outside the
    // range of an int.
    const LRect clip = mState.clip.Translated(mState.origin).Intersection(surface);
    // Edges are rounded, not the width and height, so two clips that share an edge still meet.
    return ToPixelRect(LIntRect::FromEdges(RoundToInt(clip.x), RoundToInt(clip.y), RoundToInt(clip.Right()),
                                           RoundToInt(clip.Bottom())));
}

} // namespace Kio
