#pragma once

#include <vector>

namespace Platform {

/// A position in pixels; y grows downwards.
struct Vertex {
    double x = 0;
    double y = 0;
};

/// Points joined by straight lines.
struct Figure {
    std::vector<Vertex> points;
    bool closed = false;
};

/// What a canvas strokes or fills in one go. Filling follows the even-odd rule.
using Path = std::vector<Figure>;

/// Where a path is drawn: its points are scaled first, then moved. The width of a stroke is not scaled.
struct Placement {
    Vertex offset;
    Vertex scale{1, 1};
};

} // namespace Platform
