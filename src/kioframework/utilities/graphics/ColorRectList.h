#pragma once

#include "kioframework/utilities/graphics/CacheableShape.h"
#include "kioframework/utilities/storage/Geometry.h"

#include <span>
#include <vector>

namespace Kio {

/// Rectangles that each have their own colour. The first one is drawn on top.
template <class T>
class ColorRectListT : public LCacheableShape {
public:
    struct Entry {
        RectT<T> rect;
        std::uint32_t argb;
    };

    /// Positions and sizes are multiplied by `scale` when they are drawn.
    explicit ColorRectListT(const LPointF& scale = {1, 1}) : mScale(scale) {}

    std::span<const Entry> GetEntries() const { return mEntries; }
    const LPointF& GetScale() const { return mScale; }

    void Add(const RectT<T>& rect, std::uint32_t argb)
    {
        mEntries.push_back({rect, argb});
        MarkChanged();
    }

private:
    std::vector<Entry> mEntries;
    LPointF mScale;
};

} // namespace Kio
