#pragma once

#include "kioframework/renderer/PurgeTimer.h"
#include "kioframework/renderer/Renderer.h"
#include "kioframework/utilities/graphics/CacheableShape.h"
#include "kioframework/utilities/storage/PurgableObjectCache.h"

#include <array>
#include <memory>

namespace Platform {
class OpenGLContext;
}

namespace Kio {

class LFontRenderer;
class LGLDisplayList;
class LGLRenderContextInfo;
class LGLTexture;

/// The OpenGL renderer. Each has a GL context of its own, which is current only during its frames, and needs neither a
/// window nor a display. Outside a frame drawing does nothing.
///
/// When the driver refuses the GL context, or the surface of a new render context, the user is told through the
/// RendererHost and a runtime error is thrown.
class LGLRenderer final : public LRenderer {
public:
    static constexpr std::uint32_t kListCapacity = 256; ///< For each way of drawing a shape.
    static constexpr std::uint32_t kTextureCapacity = 64;

    /// Without a font renderer, text is neither drawn nor measured.
    explicit LGLRenderer(RCPtr<LFontRenderer> fontRenderer, PurgeTimer purgeTimer = PurgeTimer());
    ~LGLRenderer() override;

    Result GetFontMetrics(const LFont& font, FontMetrics& metrics) override;
    LRectF MeasureString(const String& text, const LFont& font) override;
    RendererKind GetRendererType() const override { return RendererKind::OpenGL; }

    Result CreateRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen,
                                   RCPtr<LRenderContextInfo>& context) override;
    Result RenderStart(const RCPtr<LRenderContextInfo>& context) override;
    Result RenderFinish(const RCPtr<LRenderContextInfo>& context) override;

    void DrawString(const String& text, const LFont& font, const LIntPoint& position, const LColor& color) override;
    void DrawRect(const LIntRect& rect, const LColor& color, float lineWidth) override;
    /// Without `blend`, the rectangle becomes transparent, whatever the colour and the clip.
    void FillRect(const LIntRect& rect, const LColor& color, bool blend) override;
    void FillColorRects(const ColorRectListT<float>& rects, const LPoint& offset, bool cache) override;
    void DrawLine(const LPointF& from, const LPointF& to, const LColor& color, float lineWidth) override;
    void DrawPolyline(const PolylineT<float>& points, const LColor& color, const LPointF& offset, const LPointF& scale,
                      bool cache) override;
    void DrawPolyline2(const PolylineT<float>& points, const LColor& color, const LPointF& offset, const LPointF& scale,
                       bool cache) override;
    void DrawPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset, const LPointF& scale,
                     bool cache) override;
    void FillPolygon(const PolylineT<float>& points, const LColor& color, const LPointF& offset, const LPointF& scale,
                     bool cache) override;
    /// Tiles and a centred bitmap are drawn whole, beyond the destination if need be. Throws a logic error for an
    /// unknown resize type, unless the bitmap has the destination's size.
    void DrawBitmap(const LBitmap& bitmap, const LIntRect& destination, ResizeType resizeType) override;
    Result DrawContextPart(const RCPtr<LRenderContextInfo>& source, const LIntPoint& destination,
                           const LIntRect& sourceRect) override;
    Result DrawContext(const RCPtr<LRenderContextInfo>& context, const LIntPoint& offset) override;

    void SetClipRect(const LRect& clip) override;
    void Translate(const LPoint& offset) override;

private:
    enum class ShapeForm { Segments, Line, Outline, Filled, ColorRects, Count };

    static constexpr unsigned kHashBits = 8;

    /// Keyed by the handle of a shape or bitmap.
    template <class Object>
    using HandleCache = PurgableObjectCache<Object, std::int32_t, std::int32_t, &GetSelf<std::int32_t>, kHashBits,
                                            &GetBits<kHashBits, 0, int>>;

    struct ListCache : HandleCache<LGLDisplayList> {
        ListCache();
    };

    /// Null for a context that another renderer made.
    LGLRenderContextInfo* AsOwnContext(LRenderContextInfo* context) const;
    /// False outside a frame.
    bool BeginDrawing();
    void PurgeCaches();

    void DrawShape(const LCacheableShape& shape, ShapeForm form, bool cache, const std::function<void()>& draw);
    void DrawPoints(const PolylineT<float>& points, ShapeForm form, const LColor& color, const LPointF& offset,
                    const LPointF& scale, bool cache);
    const LGLTexture& GetTexture(const LBitmap& bitmap);

    std::shared_ptr<Platform::OpenGLContext> mGLContext;
    LGLRenderContextInfo* mContext = nullptr; ///< The current context, which the base keeps alive.
    RCPtr<LFontRenderer> mFontRenderer;
    std::array<ListCache, static_cast<std::size_t>(ShapeForm::Count)> mLists;
    HandleCache<LGLTexture> mTextures;
    PurgeTimer mPurgeTimer;
};

} // namespace Kio
