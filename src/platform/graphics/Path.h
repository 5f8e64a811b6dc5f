#pragma once

#include "platform/graphics/Pixels.h"

#include <vector>

namespace Platform {

/// Points joined by straight lines.
struct Figure {
    std::vector<Point> points;
    bool closed = false;
};

/// What a canvas strokes or fills in one go. Filling follows the even-odd rule.
using Path = std::vector<Figure>;

/// Where a path is drawn: its points are scaled first, then moved. The width of a stroke is not scaled.
struct Placement {
    Point offset;
    Point scale{1, 1};
};

} // namespace Platform
