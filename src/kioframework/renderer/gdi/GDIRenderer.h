#pragma once

#include "kioframework/renderer/PurgeTimer.h"
#include "kioframework/renderer/Renderer.h"
#include "kioframework/utilities/graphics/Polyline.h"
#include "kioframework/utilities/storage/PurgableObjectCache.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Path.h"

namespace Platform {
class Canvas;
}

namespace Kio {

class LGDIRenderContextInfo;

/// The software renderer, on which the editor runs. It draws into an image that survives from frame to frame, and
/// needs neither a window nor a display. Outside a frame DrawBitmap throws a runtime error and other drawing does
/// nothing.
class LGDIRenderer final : public LRenderer {
public:
    explicit LGDIRenderer(PurgeTimer purgeTimer = PurgeTimer());

    Result GetFontMetrics(const LFont& font, FontMetrics& metrics) override;
    LRectF MeasureString(const String& text, const LFont& font) override;
    RendererKind GetRendererType() const override { return RendererKind::GDI; }

    Result CreateRenderContextInfo(const LIntRect& viewport, Platform::FrameTarget* window, bool offscreen,
                                   RCPtr<LRenderContextInfo>& context) override;
    Result RenderStart(const RCPtr<LRenderContextInfo>& context) override;
    Result RenderFinish(const RCPtr<LRenderContextInfo>& context) override;

    void DrawString(const String& text, const LFont& font, const LIntPoint& position, const LColor& color) override;
    void DrawRect(const LIntRect& rect, const LColor& color, float lineWidth) override;
    /// Without `blend`, `rect` is in pixels of the surface and is not clipped.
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
    /// Throws an invalid argument for an unknown resize type, unless the bitmap has the destination's size.
    void DrawBitmap(const LBitmap& bitmap, const LIntRect& destination, ResizeType resizeType) override;
    Result DrawContextPart(const RCPtr<LRenderContextInfo>& source, const LIntPoint& destination,
                           const LIntRect& sourceRect) override;
    Result DrawContext(const RCPtr<LRenderContextInfo>& context, const LIntPoint& offset) override;

    void SetClipRect(const LRect& clip) override;

    /// How many resized bitmaps had to be made for the cache so far.
    std::size_t GetBitmapMissCount() const { return mBitmapMissCount; }

private:
    static constexpr std::uint32_t kCacheCapacity = 256;
    static constexpr unsigned kHashBits = 8;

    /// What a resized bitmap depends on. It names the pixels by their handle, so the cache keeps no image alive.
    struct CashableBitmapDescriptor {
        std::int32_t image = 0;
        LIntRect source;
        LIntPoint size;
        ResizeType resizeType = ResizeType::Stretch;

        static std::uint32_t GetHashBits(const CashableBitmapDescriptor& descriptor);
        bool operator==(const CashableBitmapDescriptor&) const = default;
    };

    struct LCachedBitmap final : LRefCountedObject {
        explicit LCachedBitmap(const LIntPoint& size) : image(size.x, size.y) {}

        Platform::Image image;
    };

    enum class PathForm { Segments, Line, Polygon };

    struct LGraphicsPath final : LRefCountedObject {
        LGraphicsPath(const PolylineT<float>& polyline, PathForm pathForm);

        PathForm form;
        Platform::Path path;
    };

    static std::int32_t GetPathKey(const PolylineT<float>& polyline) { return polyline.GetHandle(); }

    using BitmapCache =
        PurgableObjectCache<LCachedBitmap, CashableBitmapDescriptor, CashableBitmapDescriptor,
                            &GetSelf<CashableBitmapDescriptor>, kHashBits, &CashableBitmapDescriptor::GetHashBits>;
    using PathCache = PurgableObjectCache<LGraphicsPath, PolylineT<float>, std::int32_t, &GetPathKey, kHashBits,
                                          &GetBits<kHashBits, 0, int>>;

    /// Null outside a frame.
    Platform::Canvas* GetCanvas() const;
    Platform::PixelRect ToSurface(const LIntRect& rect);
    Platform::Placement ToSurface(const LPointF& offset, const LPointF& scale);

    const Platform::Image& GetResizedBitmap(const LBitmap& bitmap, const LIntPoint& size, ResizeType resizeType);
    ConstRCPtr<LGraphicsPath> GetPath(const PolylineT<float>& polyline, PathForm form, bool cache);
    void StrokePath(const PolylineT<float>& polyline, PathForm form, const LColor& color,
                    const Platform::Placement& placement, bool cache);

    LGDIRenderContextInfo* mContext = nullptr; ///< The current context, which the base keeps alive.
    BitmapCache mBitmaps{kCacheCapacity};
    std::size_t mBitmapMissCount = 0;
    PathCache mPaths{kCacheCapacity};
    PurgeTimer mPurgeTimer;
};

} // namespace Kio
