#pragma once

#include "kioframework/utilities/graphics/CacheableShape.h"
#include "kioframework/utilities/storage/Geometry.h"

#include <span>
#include <vector>

namespace Kio {

/// Points that a renderer draws as separate segments, as one line or as a polygon.
template <class T>
class PolylineT : public LCacheableShape {
public:
    explicit PolylineT(std::vector<PointT<T>> points = {}, float lineWidth = 1)
        : mPoints(std::move(points)), mLineWidth(lineWidth)
    {
    }

    std::span<const PointT<T>> GetPoints() const { return mPoints; }
    float GetLineWidth() const { return mLineWidth; }

    void SetPoints(std::vector<PointT<T>> points)
    {
        mPoints = std::move(points);
        MarkChanged();
    }

private:
    std::vector<PointT<T>> mPoints;
    float mLineWidth;
};

} // namespace Kio
