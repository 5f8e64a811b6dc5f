/*
 * Draws rectangles, lines and polygons with immediate calls, vertex arrays and display lists. Each
 * operation begins with BeginDrawing, places itself through a GLPlacement and then sends its
 * vertices. Shapes that may be cached go through DrawShape, which records their vertices once for
 * each form and replays them. Whatever may differ between two drawings of a shape's points, such
 * as colour, offset and scale, is therefore set outside the recording.
 */
#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/renderer/opengl/GLDisplayList.h"
#include "kioframework/renderer/opengl/GLPolygon.h"
#include "kioframework/renderer/opengl/GLRenderContextInfo.h"
#include "kioframework/renderer/opengl/GLRenderer.h"
#include "kioframework/renderer/opengl/OpenGL.h"
#include "kioframework/utilities/graphics/ColorRectList.h"
#include "kioframework/utilities/graphics/PixelConversion.h"

namespace Kio {

namespace {

/// Lines run through the middle of the pixels that their points name.
constexpr LPoint kToPixelCentre{0.5, 0.5};

/// Moves and scales what is drawn while it lives.
class GLPlacement {
public:
    // A point p lands at offset + p * scale: with an offset of 10 and a scale of 2, 3 goes to 16.
    // The offset itself is not scaled.
    explicit GLPlacement(const LPoint& offset, const LPointF& scale = {1, 1})
    {
        glPushMatrix();
        glTranslated(offset.x, offset.y, 0);
        glScalef(scale.x, scale.y, 1);
    }

    // A copy would pop the matrix a second time.
    GLPlacement(const GLPlacement&) = delete;
    GLPlacement& operator=(const GLPlacement&) = delete;
    ~GLPlacement() { glPopMatrix(); }
};

float GetDrawnLineWidth(float width)
{
    // OpenGL rejects a width of 0 or less. Since fmax passes over a NaN, that gives 1 too.
    return std::fmax(width, 1.0f);
}

// While a display list is being recorded, glDrawArrays stores the points themselves, so the span
// need only live as long as this call.
void SendGLPoints(GLenum primitive, std::span<const LPointF> points)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(LPointF), points.data());
    glDrawArrays(primitive, 0, static_cast<GLsizei>(points.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
}

/// Clockwise from the top left, each moved outwards by `margin` or inwards as far as the middle.
std::array<LPoint, 4> GetRectCorners(const LIntRect& rect, double margin = 0)
{
    const LRect r = rect.ToDouble().Normalized();
    // Limits an inward margin to half the size, so that the corners meet instead of crossing. With
    // x = 10, a width of 6 and a margin of -5, growth is -3 and both sides end up at 13.
    const LPoint growth{std::max(margin, -r.width / 2), std::max(margin, -r.height / 2)};
    const LPoint first = r.Origin() - growth;
    const LPoint last = r.Origin() + r.Size() + growth;
    return {first, LPoint{last.x, first.y}, last, LPoint{first.x, last.y}};
}

void SendGLRect(const LIntRect& rect)
{
    glBegin(GL_QUADS);
    for (const LPoint& corner : GetRectCorners(rect))
        glVertex2d(corner.x, corner.y);
    glEnd();
}

/// As a ring of quads, since a loop of lines leaves gaps at the corners.
void SendGLRectOutline(const LIntRect& rect, double width)
{
    // The ring lies half inside and half outside the rectangle's edge: for 0 to 10 and a width of
    // 2, it runs from -1 to 11 outside and from 1 to 9 inside. If the width exceeds the rectangle,
    // the inner corners meet and the ring is filled.
    const auto outer = GetRectCorners(rect, width / 2);
    const auto inner = GetRectCorners(rect, -width / 2);
    glBegin(GL_QUAD_STRIP);
    // The first corner comes again to close the ring.
    for (const std::size_t corner : {0, 1, 2, 3, 0}) {
        glVertex2d(outer[corner].x, outer[corner].y);
        glVertex2d(inner[corner].x, inner[corner].y);
    }
    glEnd();
}

} // namespace

void LGLRenderer::FillRect(const LIntRect& rect, const LColor& color, bool blend)
{
    if (!BeginDrawing())
        return;
    if (blend) {
        UseGLColor(color);
        SendGLRect(rect);
    } else {
        // Clear takes surface pixels and ignores the matrix, so the origin is added by hand.
        mContext->Clear(ToPixelRect(rect.Translated(GetState().origin.Round())));
    }
}

void LGLRenderer::DrawRect(const LIntRect& rect, const LColor& color, float lineWidth)
{
    if (!BeginDrawing())
        return;
    const GLPlacement placement(kToPixelCentre);
    UseGLColor(color);
    SendGLRectOutline(rect, GetDrawnLineWidth(lineWidth));
}

void LGLRenderer::DrawLine(const LPointF& from, const LPointF& to, const LColor& color, float lineWidth)
{
    if (!BeginDrawing())
        return;
    const GLPlacement placement(kToPixelCentre);
    UseGLColor(color);
    glLineWidth(GetDrawnLineWidth(lineWidth));
    SendGLPoints(GL_LINES, std::array{from, to});
}

/// Through the shape's display list when it may be cached.
void LGLRenderer::DrawShape(const LCacheableShape& shape, ShapeForm form, bool cache, const std::function<void()>& draw)
{
    // The change is reported only once, but concerns the lists of every form.
    if (!cache || shape.TakeChanged()) {
        // Uncached drawing drops the lists as well, and leaves a pending change unread. The next
        // cached call then finds it and records afresh.
        for (ListCache& lists : mLists)
            lists.Remove(shape.GetHandle());
    }
    if (!cache)
        return draw();

    RCPtr<LGLDisplayList>& cached = mLists[static_cast<std::size_t>(form)].Get(shape.GetHandle());
    if (!cached) {
        const RCPtr<LGLDisplayList> list = LGLDisplayList::Create(1);
        // `draw` must not lead back to DrawShape, as OpenGL cannot record one list inside another.
        if (Failed(list->BeginRecord(0)))
            return draw();
        const ScopeExit endRecord([&] { list->EndRecord(); });
        draw();
        // Stored only once `draw` has returned, so a list cut short by an exception never gets
        // into the cache. The recording ends with this block, before the call below.
        cached = list;
    }
    cached->Call(0, 1);
}

void LGLRenderer::FillColorRects(const ColorRectListT<float>& rects, const LPoint& offset, bool cache)
{
    if (!BeginDrawing())
        return;
    const GLPlacement placement(offset);
    DrawShape(rects, ShapeForm::ColorRects, cache, [&] {
        // Always blended: vertices follow the placement when the list is replayed, whereas a Clear
        // works on fixed surface pixels.
        rects.PaintBackToFront([this](const LIntRect& rect, const LColor& color) { FillRect(rect, color, true); });
    });
}

void LGLRenderer::DrawPoints(const PolylineT<float>& points, ShapeForm form, const LColor& color, const LPointF& offset,
                             const LPointF& scale, bool cache)
{
    if (!BeginDrawing())
        return;
    // Lines are shifted to pixel centres, so a point at 2 is drawn at 2.5 when unscaled. A filled
    // area keeps its edges between the pixels.
    const GLPlacement placement(offset.ToDouble() + (form == ShapeForm::Filled ? LPoint{} : kToPixelCentre), scale);
    // Colour and line width stay out of the list, so that one recording serves them all.
    UseGLColor(color);
    glLineWidth(GetDrawnLineWidth(points.GetLineWidth()));
    DrawShape(points, form, cache, [&] {
        switch (form) {
        case ShapeForm::Segments:
            return SendGLPoints(GL_LINES, points.GetPoints());
        case ShapeForm::Line:
            return SendGLPoints(GL_LINE_STRIP, points.GetPoints());
        case ShapeForm::Outline:
            return SendGLPoints(GL_LINE_LOOP, points.GetPoints());
        default:
            return CGLPolygon::Tessellate(points);
        }
    });
}

// Takes the points in pairs: four points give two separate lines, where DrawPolyline2 gives three
// joined ones. An odd last point is ignored.
void LGLRenderer::DrawPolyline(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                               const LPointF& scale, bool cache)
{
    DrawPoints(points, ShapeForm::Segments, color, offset, scale, cache);
}

void LGLRenderer::DrawPolyline2(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                                const LPointF& scale, bool cache)
{
    DrawPoints(points, ShapeForm::Line, color, offset, scale, cache);
}

void LGLRenderer::DrawPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                              const LPointF& scale, bool cache)
{
    DrawPoints(points, ShapeForm::Outline, color, offset, scale, cache);
}

void LGLRenderer::FillPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                              const LPointF& scale, bool cache)
{
    DrawPoints(points, ShapeForm::Filled, color, offset, scale, cache);
}

} // namespace Kio
