/*
 * Polygons are split up by GLU and sent straight to the current OpenGL context. One tessellator,
 * set up at the first call, serves all later ones. Its callbacks are the OpenGL functions
 * themselves, plus AddCrossingPoint for vertices that the polygon does not have.
 */
#include "kioframework/renderer/opengl/GLPolygon.h"

#include "kioframework/renderer/opengl/OpenGL.h"

#include <array>
#include <deque>
#include <memory>

namespace Kio {

namespace {

using Tessellator = std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)>;

/// The tessellator keeps the addresses of the vertices until the polygon ends, and a deque does not move them.
using TessellatorVertices = std::deque<std::array<GLdouble, 3>>;

// GLU calls this where edges cross. The new point joins the corners in the deque, so it lives as
// long as they do. No exception may pass through the C code of GLU, hence noexcept.
void AddCrossingPoint(GLdouble position[3], void* [4], GLfloat[4], void** vertex, void* vertices) noexcept
{
    auto& all = *static_cast<TessellatorVertices*>(vertices);
    *vertex = all.emplace_back(std::array{position[0], position[1], position[2]}).data();
}

Tessellator MakeTessellator()
{
    Tessellator tessellator(gluNewTess(), &gluDeleteTess);
    if (!tessellator)
        throw std::bad_alloc();
    const auto setCallback = [&](GLenum event, auto* function) {
        gluTessCallback(tessellator.get(), event, reinterpret_cast<_GLUfuncptr>(function));
    };
    // All points have z 0, so the normal is known and GLU need not work it out.
    gluTessNormal(tessellator.get(), 0, 0, 1);
    gluTessProperty(tessellator.get(), GLU_TESS_TOLERANCE, 1);
    setCallback(GLU_TESS_BEGIN, &glBegin);
    setCallback(GLU_TESS_VERTEX, &glVertex3dv);
    setCallback(GLU_TESS_END, &glEnd);
    // The DATA form of the callback also receives the pointer given to gluTessBeginPolygon, here
    // the deque.
    setCallback(GLU_TESS_COMBINE_DATA, &AddCrossingPoint);
    return tessellator;
}

} // namespace

void CGLPolygon::Tessellate(const PolylineT<float>& polygon)
{
    static const Tessellator tessellator = MakeTessellator();

    TessellatorVertices vertices;
    for (const LPointF& point : polygon.GetPoints()) {
        // Checked before the polygon is begun, so that returning leaves none open in the shared
        // tessellator.
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return;
        vertices.push_back({point.x, point.y, 0});
    }

    gluTessBeginPolygon(tessellator.get(), &vertices);
    gluTessBeginContour(tessellator.get());
    // The first pointer is the position for GLU, the second is what it hands to glVertex3dv.
    for (auto& vertex : vertices)
        gluTessVertex(tessellator.get(), vertex.data(), vertex.data());
    gluTessEndContour(tessellator.get());
    gluTessEndPolygon(tessellator.get());
}

} // namespace Kio
