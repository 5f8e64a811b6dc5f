#pragma once

#include "kioframework/renderer/Renderer.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "platform/graphics/FrameTarget.h"
#include "support/rendering/Printers.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

/// Pixels as text, a string a row: 'R', 'G', 'B' and 'W' are opaque red, green, blue and white, '.' is opaque black,
/// ' ' is transparent and '?' is anything else.
using Picture = std::vector<std::string>;

inline const Kio::LColor kRed{1, 0, 0, 1};
inline const Kio::LColor kGreen{0, 1, 0, 1};
inline const Kio::LColor kBlue{0, 0, 1, 1};
inline const Kio::LColor kWhite{1, 1, 1, 1};
inline const Kio::LColor kBlack{0, 0, 0, 1};

Picture ToPicture(const Platform::Image& image);
Platform::Image MakeImage(const Picture& picture);
Kio::RCPtr<Kio::LBitmap> MakeBitmap(const Picture& picture);

/// A renderer with a window that only keeps what it is shown.
class Sketchpad : public Platform::FrameTarget {
public:
    using Drawing = std::function<void(Kio::LRenderer&)>;

    Sketchpad(int width, int height, Kio::RendererKind kind = Kio::RendererKind::GDI);
    Sketchpad(int width, int height, Kio::RCPtr<Kio::LRenderer> renderer);

    /// Draws a whole new frame on black.
    Picture Draw(const Drawing& drawing);
    /// Draws a frame for these dirty rectangles over the previous one.
    Picture Redraw(const std::vector<Kio::LIntRect>& dirty, const Drawing& drawing);

    Kio::LRenderer& GetRenderer() { return *mRenderer; }
    const Kio::RCPtr<Kio::LRenderContextInfo>& GetContext() const { return mContext; }

    /// The last frame, and what the renderer said had changed in it.
    const Platform::Image& GetFrame() const { return *mFrame; }
    const std::vector<Platform::PixelRect>& GetChanged() const { return mChanged; }

    /// The box around the pixels of the last frame that are not black.
    Kio::LIntRect GetInkBounds() const;

private:
    void Present(std::shared_ptr<const Platform::Image> frame, std::span<const Platform::PixelRect> changed) override;

    Kio::RCPtr<Kio::LRenderer> mRenderer;
    Kio::RCPtr<Kio::LRenderContextInfo> mContext;
    std::shared_ptr<const Platform::Image> mFrame;
    std::vector<Platform::PixelRect> mChanged;
};

} // namespace Testing
