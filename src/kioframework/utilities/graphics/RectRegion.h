#pragma once

#include "kioframework/utilities/graphics/RectNodePool.h"
#include "kioframework/utilities/storage/Geometry.h"

#include <forward_list>

namespace Kio {

/// An area made of rectangles that do not overlap; iterate it to get them, newest first. Every rectangle, here as
/// elsewhere, is x, y, width and height. The owner of a region serialises access to it.
class RectRegion {
    using RectList = std::forward_list<LIntRect, RectNodeAllocator<LIntRect>>;

public:
    using value_type = LIntRect;
    using const_iterator = RectList::const_iterator;
    using NodePool = RectNodePool;

    RectRegion() = default;
    explicit RectRegion(const LIntRect& rect) { AddRect(rect); }

    const_iterator begin() const { return mRects.begin(); }
    const_iterator end() const { return mRects.end(); }
    bool IsEmpty() const { return mRects.empty(); }
    int GetCount() const;

    /// The bounding box; false and all zero for an empty region.
    bool GetBounds(LIntRect& bounds) const;

    bool IntersectsRect(const LIntRect& rect) const;
    /// For `rect` moved by `offset`, cut to non-negative coordinates and rounded.
    bool IntersectsRectD(const LRect& rect, const LPoint& offset = {}) const;

    /// Adds the rectangle whole, cutting it out of those already there. An empty one changes nothing.
    void AddRect(const LIntRect& rect);
    /// Adds a half to each of the four values and drops the fraction.
    void AddRectD(const LRect& rect);
    /// Adds the rectangles of `other` in reverse order, without looking for overlaps.
    void AppendCopy(const RectRegion& other);

    /// These remove an area; the pieces that were in it go to `removed`.
    void SubtractRect(const LIntRect& rect, RectRegion* removed = nullptr);
    void ExtractInside(const RectRegion& other, RectRegion* removed = nullptr);

    void Intersect(const RectRegion& other);
    void Offset(int dx, int dy);
    void Clear() { mRects.clear(); }

    /// Merges pieces that touch, first side by side and then one above the other.
    void Coalesce();

    /// Calls `target.Reset()`, then `target.AddRect(rect)` for each rectangle.
    template <class Target>
    void RenderTo(Target& target) const
    {
        target.Reset();
        for (const LIntRect& rect : mRects)
            target.AddRect(rect);
    }

    /// True for the same rectangles in the same order.
    bool operator==(const RectRegion&) const = default;

private:
    void CutIntoBands();
    void MergeWithinBands();
    void MergeAcrossBands();

    RectList mRects;
};

} // namespace Kio
