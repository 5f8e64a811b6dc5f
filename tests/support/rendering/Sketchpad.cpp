/*
 * Turns images into rows of letters and back, and drives a renderer whose finished frames stay in
 * memory, so that drawings can be compared as text. Draw goes through Redraw, which sets the dirty
 * rectangles, runs the drawing between RenderStart and RenderFinish, and converts the frame that
 * Present has stored. GetInkBounds reads the same stored frame, so something must have been drawn
 * before it is called.
 */
#include "support/rendering/Sketchpad.h"

#include "kioframework/objectbase/Exception.h"

#include <map>

namespace Testing {

using namespace Kio;

namespace {

const std::map<char, Platform::Argb> kPalette{{'R', 0xFFFF0000}, {'G', 0xFF00FF00}, {'B', 0xFF0000FF},
                                              {'W', 0xFFFFFFFF}, {'.', 0xFF000000}, {' ', 0x00000000}};

char ToLetter(Platform::Argb color)
{
    // The match is exact: a blended pixel such as 0xFFFE0000 becomes '?', not 'R'.
    for (const auto& [letter, argb] : kPalette) {
        if (argb == color)
            return letter;
    }
    return '?';
}

} // namespace

Picture ToPicture(const Platform::Image& image)
{
    Picture picture(image.Height());
    for (int y = 0; y < image.Height(); ++y)
        std::ranges::transform(image.Row(y), std::back_inserter(picture[y]), ToLetter);
    return picture;
}

// The first row sets the width, so the picture needs at least one row, and all rows the same
// length. A letter outside the palette, '?' included, makes at() throw.
Platform::Image MakeImage(const Picture& picture)
{
    Platform::Image image(static_cast<int>(picture.front().size()), static_cast<int>(picture.size()));
    for (int y = 0; y < image.Height(); ++y)
        std::ranges::transform(picture[y], image.Row(y).begin(), [](char letter) { return kPalette.at(letter); });
    return image;
}

RCPtr<LBitmap> MakeBitmap(const Picture& picture)
{
    return MakeRC<LBitmap>(MakeImage(picture));
}

Sketchpad::Sketchpad(int width, int height, RendererKind kind) : Sketchpad(width, height, LRenderer::Create(kind)) {}

Sketchpad::Sketchpad(int width, int height, RCPtr<LRenderer> renderer) : mRenderer(std::move(renderer))
{
    ThrowIfFailed(mRenderer->CreateRenderContextInfo({0, 0, width, height}, this, false, mContext));
}

Picture Sketchpad::Draw(const Drawing& drawing)
{
    const LIntRect viewport = mContext->GetViewport();
    return Redraw({viewport}, [&](LRenderer& renderer) {
        renderer.FillRect(viewport, kBlack, true);
        drawing(renderer);
    });
}

Picture Sketchpad::Redraw(const std::vector<LIntRect>& dirty, const Drawing& drawing)
{
    // Rectangles left from an earlier frame would otherwise be drawn along with the ones asked
    // for.
    mContext->GetDirtyRegion().Clear();
    for (const LIntRect& rect : dirty)
        mContext->GetDirtyRegion().AddRect(rect);
    mRenderer->RenderStart(mContext);
    drawing(*mRenderer);
    mRenderer->RenderFinish(mContext);
    return ToPicture(*mFrame);
}

LIntRect Sketchpad::GetInkBounds() const
{
    LIntRect bounds;
    for (int y = 0; y < mFrame->Height(); ++y) {
        for (int x = 0; x < mFrame->Width(); ++x) {
            const LIntRect pixel{x, y, 1, 1};
            if (mFrame->GetPixel(x, y) != kPalette.at('.'))
                bounds = bounds.IsEmpty() ? pixel : bounds.Union(pixel);
        }
    }
    return bounds;
}

void Sketchpad::Present(std::shared_ptr<const Platform::Image> frame, std::span<const Platform::PixelRect> changed)
{
    mFrame = std::move(frame);
    mChanged.assign(changed.begin(), changed.end());
}

} // namespace Testing
