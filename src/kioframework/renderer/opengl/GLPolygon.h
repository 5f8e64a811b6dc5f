#pragma once

#include "kioframework/utilities/graphics/Polyline.h"

namespace Kio {

/// Fills polygons of any shape through the GLU tessellator, which all share. For the UI thread.
class CGLPolygon {
public:
    /// Sends the triangles to the current context. Where edges cross, the even-odd rule holds. A polygon with a point
    /// that is not finite draws nothing.
    static void Tessellate(const PolylineT<float>& polygon);
};

} // namespace Kio
