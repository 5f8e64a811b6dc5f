#pragma once

#include "kioframework/utilities/graphics/CacheableShape.h"
#include "kioframework/utilities/graphics/Color.h"
#include "kioframework/utilities/storage/Geometry.h"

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

    void Add(const RectT<T>& rect, std::uint32_t argb)
    {
        mEntries.push_back({rect, argb});
        MarkChanged();
    }

    /// Calls `paint(LIntRect, LColor)` for each scaled rectangle, the bottom one first.
    template <class Paint>
    void PaintBackToFront(Paint paint) const
    {
        for (auto entry = mEntries.rbegin(); entry != mEntries.rend(); ++entry) {
            const auto& [x, y, width, height] = entry->rect;
            const LRectF scaled{x * mScale.x, y * mScale.y, width * mScale.x, height * mScale.y};
            paint(scaled.ToIntRect(), LColor(entry->argb));
        }
    }

private:
    std::vector<Entry> mEntries;
    LPointF mScale;
};

} // namespace Kio
