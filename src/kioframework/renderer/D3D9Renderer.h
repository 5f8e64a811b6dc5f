#pragma once

#include "kioframework/renderer/Renderer.h"

namespace Kio {

class LD3D9RenderContextInfo final : public LRenderContextInfo {
public:
    LD3D9RenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen)
        : LRenderContextInfo(viewport, window, offscreen)
    {
    }

    LIntPoint GetMaxSurfaceSize() const override { return {}; }
};

/// A renderer that measures and draws nothing, under which the rest of the framework runs without output. It never
/// has a current context, and leaves fonts unresolved.
class LD3D9Renderer final : public LRenderer {
public:
    Result GetFontMetrics(const LFont&, FontMetrics&) override { return S_OK; }
    LRectF MeasureString(const String&, const LFont&) override { return {}; }
    RendererKind GetRendererType() const override { return RendererKind::Direct3D9; }

    Result CreateRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen,
                                   RCPtr<LRenderContextInfo>& context) override
    {
        context = MakeRC<LD3D9RenderContextInfo>(viewport, window, offscreen);
        return S_OK;
    }

    Result RenderStart(const RCPtr<LRenderContextInfo>&) override { return S_OK; }
    Result RenderFinish(const RCPtr<LRenderContextInfo>&) override { return S_OK; }

    void DrawString(const String&, const LFont&, const LIntPoint&, const LColor&) override {}
    void DrawRect(const LIntRect&, const LColor&, float) override {}
    void FillRect(const LIntRect&, const LColor&, bool) override {}
    void FillColorRects(const ColorRectListT<float>&, const LPoint&, bool) override {}
    void DrawLine(const LPointF&, const LPointF&, const LColor&, float) override {}
    void DrawPolyline(const PolylineT<float>&, const LColor&, const LPointF&, const LPointF&, bool) override {}
    void DrawPolyline2(const PolylineT<float>&, const LColor&, const LPointF&, const LPointF&, bool) override {}
    void DrawPolygon(const PolylineT<float>&, const LColor&, const LPointF&, const LPointF&, bool) override {}
    void FillPolygon(const PolylineT<float>&, const LColor&, const LPointF&, const LPointF&, bool) override {}
    void DrawBitmap(const LBitmap&, const LIntRect&, ResizeType) override {}

    Result DrawContextPart(const RCPtr<LRenderContextInfo>&, const LIntPoint&, const LIntRect&) override
    {
        return E_NOTIMPL;
    }

    Result DrawContext(const RCPtr<LRenderContextInfo>&, const LIntPoint&) override { return E_NOTIMPL; }
};

} // namespace Kio
