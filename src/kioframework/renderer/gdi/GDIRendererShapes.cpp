/*
 * Rectangles, lines and polylines are turned into fills and strokes on the canvas. The polyline
 * methods go through StrokePath or FillPolygon, and both take the converted path from GetPath,
 * which keeps it in mPaths and builds it again when there is none or another form is wanted.
 * Offset, scale, colour and line width are passed with each call and are no part of the kept path,
 * so changing them costs no conversion. Without a canvas or context nothing is drawn.
 */
#include "kioframework/renderer/gdi/GDIRenderContextInfo.h"
#include "kioframework/renderer/gdi/GDIRenderer.h"
#include "kioframework/utilities/graphics/ColorRectList.h"
#include "kioframework/utilities/graphics/PixelConversion.h"

namespace Kio {

namespace {

constexpr LPointF kUnscaled{1, 1};

Platform::Vertex ToVertex(const LPointF& point)
{
    return {point.x, point.y};
}

} // namespace

void LGDIRenderer::FillRect(const LIntRect& rect, const LColor& color, bool blend)
{
    if (!mContext)
        return;
    if (blend)
        mContext->GetCanvas().FillRect(ToSurface(rect), color.ToARGB());
    else
        mContext->GetCanvas().ReplaceRect(ToPixelRect(rect), color.ToARGB());
}

void LGDIRenderer::FillColorRects(const ColorRectListT<float>& rects, const LPoint& offset, bool)
{
    // The origin is moved for the whole list and moved back afterwards, so the rectangles can be
    // passed on in the list's own coordinates. They are blended, so their order decides the result
    // where they overlap.
    Translate(offset);
    rects.PaintBackToFront([this](const LIntRect& rect, const LColor& color) { FillRect(rect, color, true); });
    Translate(-offset);
}

void LGDIRenderer::DrawRect(const LIntRect& rect, const LColor& color, float lineWidth)
{
    Platform::Canvas* canvas = GetCanvas();
    // A side of 0 passes and gives an outline collapsed to a line or a point.
    if (!canvas || rect.width < 0 || rect.height < 0)
        return;
    const LRect r = rect.ToDouble();
    // The `true` closes the figure, which gives the fourth side. A rectangle at (10, 20) of 30 by
    // 40 has the corners (10, 20), (40, 20), (40, 60) and (10, 60).
    const Platform::Figure outline{{{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}}, true};
    canvas->StrokePath({outline}, ToSurface({}, kUnscaled), color.ToARGB(), lineWidth);
}

void LGDIRenderer::DrawLine(const LPointF& from, const LPointF& to, const LColor& color, float lineWidth)
{
    if (Platform::Canvas* canvas = GetCanvas()) {
        const Platform::Figure line{{ToVertex(from), ToVertex(to)}};
        canvas->StrokePath({line}, ToSurface({}, kUnscaled), color.ToARGB(), lineWidth);
    }
}

LGDIRenderer::LGraphicsPath::LGraphicsPath(const PolylineT<float>& polyline, PathForm pathForm) : form(pathForm)
{
    const std::span<const LPointF> points = polyline.GetPoints();
    if (form == PathForm::Segments) {
        // Each pair of points becomes a figure of its own, so nothing joins one segment to the
        // next. A last point without a partner is dropped: 5 points give the segments 0-1 and 2-3,
        // and a single point gives an empty path.
        for (std::size_t end = 1; end < points.size(); end += 2)
            path.push_back({{ToVertex(points[end - 1]), ToVertex(points[end])}});
    } else {
        Platform::Figure& figure = path.emplace_back();
        std::ranges::transform(points, std::back_inserter(figure.points), ToVertex);
        figure.closed = form == PathForm::Polygon;
    }
}

ConstRCPtr<LGDIRenderer::LGraphicsPath> LGDIRenderer::GetPath(const PolylineT<float>& polyline, PathForm form,
                                                              bool cache)
{
    // This refers to the slot in the cache, so the assignment below stores the new path. A slot
    // holds one form at a time: drawing one polyline in turn as a line and as a polygon converts
    // it each time.
    RCPtr<LGraphicsPath>& path = mPaths.Get(polyline, polyline.TakeChanged());
    if (!path || path->form != form)
        path = MakeRC<LGraphicsPath>(polyline, form);
    // Without caching, the slot is emptied and its reference goes to the caller. A path kept by an
    // earlier call is still used this once, then given up.
    return cache ? path : std::exchange(path, nullptr);
}

void LGDIRenderer::StrokePath(const PolylineT<float>& polyline, PathForm form, const LColor& color,
                              const Platform::Placement& placement, bool cache)
{
    // The reference that GetPath returns lives until the end of this statement, which keeps an
    // uncached path alive while it is drawn.
    if (Platform::Canvas* canvas = GetCanvas())
        canvas->StrokePath(GetPath(polyline, form, cache)->path, placement, color.ToARGB(), polyline.GetLineWidth());
}

void LGDIRenderer::DrawPolyline(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                                const LPointF& scale, bool cache)
{
    StrokePath(points, PathForm::Segments, color, ToSurface(offset, scale), cache);
}

void LGDIRenderer::DrawPolyline2(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                                 const LPointF& scale, bool cache)
{
    StrokePath(points, PathForm::Line, color, ToSurface(offset, scale), cache);
}

void LGDIRenderer::DrawPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                               const LPointF& scale, bool cache)
{
    StrokePath(points, PathForm::Polygon, color, ToSurface(offset, scale), cache);
}

// Uses the same form as DrawPolygon, so filling and then outlining a cached polygon converts it
// once.
void LGDIRenderer::FillPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                               const LPointF& scale, bool cache)
{
    if (Platform::Canvas* canvas = GetCanvas())
        canvas->FillPath(GetPath(points, PathForm::Polygon, cache)->path, ToSurface(offset, scale), color.ToARGB());
}

} // namespace Kio
