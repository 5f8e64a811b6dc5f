#pragma once

#include "kioframework/renderer/MeasurementRenderer.h"
#include "kioframework/renderer/RenderContextInfo.h"
#include "kioframework/renderer/ResizeType.h"
#include "kioframework/utilities/graphics/Color.h"

#include <vector>

namespace Kio {

class LBitmap;
template <class T>
class ColorRectListT;
template <class T>
class PolylineT;

enum class RendererKind { OpenGL, GDI, Direct3D9 };

/// Everything the framework draws goes through a renderer, on the UI thread, into the context of the innermost frame
/// that RenderStart has begun. Coordinates are local: relative to the origin of that context's state. Outside a frame
/// the state operations do nothing.
class LRenderer : public LMeasurementRenderer {
public:
    /// Throws a domain error for an unknown kind. `window` may be null; no renderer needs the client rectangle.
    static RCPtr<LRenderer> Create(RendererKind kind, const LIntRect& clientRect = {},
                                   Platform::FrameTarget* window = nullptr);

    virtual RendererKind GetRendererType() const = 0;

    // Frames

    /// `window`, which may be null, must outlive the frames that are drawn into the context.
    virtual Result CreateRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen,
                                           RCPtr<LRenderContextInfo>& context) = 0;

    /// Frames of different contexts may nest. Throws a runtime error for null and for a context already started.
    virtual Result RenderStart(const RCPtr<LRenderContextInfo>& context);
    /// Shows the dirty rectangles in the window. Throws a runtime error unless `context` is the one last started.
    virtual Result RenderFinish(const RCPtr<LRenderContextInfo>& context);

    /// Null outside a frame.
    LRenderContextInfo* GetCurrentContext() const { return mContexts.empty() ? nullptr : mContexts.back().Get(); }
    virtual Result SetViewport(const LIntRect& viewport);

    // Drawing

    /// Draws one line whose top left corner is `position`.
    virtual void DrawString(const String& text, const LFont& font, const LIntPoint& position, const LColor& color) = 0;

    /// The outline runs through the pixels at x and x + width, y and y + height.
    virtual void DrawRect(const LIntRect& rect, const LColor& color, float lineWidth) = 0;
    /// Without `blend` the pixels are replaced, and renderers differ in what they ignore: origin and clip, or colour.
    virtual void FillRect(const LIntRect& rect, const LColor& color, bool blend) = 0;
    void FillAndDrawRect(const LIntRect& rect, const LColor& fill, const LColor& frame, float lineWidth);
    /// Here and below, `cache` allows the renderer to keep the geometry for the next call.
    virtual void FillColorRects(const ColorRectListT<float>& rects, const LPoint& offset, bool cache) = 0;

    virtual void DrawLine(const LPointF& from, const LPointF& to, const LColor& color, float lineWidth) = 0;
    /// Takes the points two by two, as separate segments.
    virtual void DrawPolyline(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                              const LPointF& scale, bool cache) = 0;
    /// Takes the points as one connected line.
    virtual void DrawPolyline2(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                               const LPointF& scale, bool cache) = 0;
    virtual void DrawPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                             const LPointF& scale, bool cache) = 0;
    virtual void FillPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset,
                             const LPointF& scale, bool cache) = 0;

    virtual void DrawBitmap(const LBitmap& bitmap, const LIntRect& destination, ResizeType resizeType) = 0;

    /// Draws a part of another context's picture. E_INVALIDARG unless that is an offscreen context of this kind.
    virtual Result DrawContextPart(const RCPtr<LRenderContextInfo>& source, const LIntPoint& destination,
                                   const LIntRect& sourceRect) = 0;
    /// Moves the picture of an offscreen context within itself; needs no frame. Results as for DrawContextPart.
    virtual Result DrawContext(const RCPtr<LRenderContextInfo>& context, const LIntPoint& offset) = 0;

    // State; CAutoClip pairs a push with its RestoreState

    /// The current context's state; outside a frame, one that nothing reads.
    RenderState& GetState() { return mContexts.empty() ? mIdleState : mContexts.back()->GetState(); }

    void SaveState();
    /// Does nothing while no state is saved.
    void RestoreState();

    /// Saves the state and moves the origin by the rounded point; the clip stays where it is on the surface. Does
    /// nothing while no state is saved.
    void PushOrigin(const LPoint& point);

    /// Saves the state, sets `clip` and moves the origin to the area's corner. When `nested`, both rectangles are in
    /// the present local coordinates and the clip is also cut to the area and to the present clip. Otherwise the area
    /// is in pixels of the context and the clip is taken as it is.
    void PushArea(const LRect& area, const LRect& clip, const ConstRCPtr<LStencil>& stencil, bool nested);

    /// Replaces the clip, which then stays where it is on the surface when the origin moves.
    virtual void SetClipRect(const LRect& clip);
    virtual void Translate(const LPoint& offset);
    virtual Result SetStencil(const ConstRCPtr<LStencil>& stencil);

protected:
    /// Starts the frame, then has `own`, the context as this kind of renderer knows it (null for a context of another
    /// kind), begin its work. When that throws, the frame is ended again. Returns `own`.
    template <class OwnContext>
    OwnContext* StartOwnFrame(const RCPtr<LRenderContextInfo>& context, OwnContext* own)
    {
        LRenderer::RenderStart(context);
        try {
            if (own)
                own->BeginFrame();
        } catch (...) {
            LRenderer::RenderFinish(context);
            throw;
        }
        return own;
    }

private:
    void PushStencil(const ConstRCPtr<LStencil>& stencil);

    std::vector<RCPtr<LRenderContextInfo>> mContexts;
    RenderState mIdleState;
};

} // namespace Kio
