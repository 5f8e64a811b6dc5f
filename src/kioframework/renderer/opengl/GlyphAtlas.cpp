/*
 * Packs glyphs into one picture of fixed width, in rows from left to right, and makes it taller as
 * needed. mChanged is set whenever the picture grows or receives pixels.
 */
#include "kioframework/renderer/opengl/GlyphAtlas.h"

#include <bit>

namespace Kio {

GlyphAtlas::GlyphAtlas(int firstRowHeight)
{
    // A cell without width takes no room, but sets a least height for the first row.
    Reserve({0, firstRowHeight});
}

LIntPoint GlyphAtlas::Reserve(const LIntPoint& cellSize)
{
    if (mNextCell.x + cellSize.x >= kWidth)
        mNextCell = {0, mNextCell.y + std::exchange(mRowHeight, 0)};
    mRowHeight = std::max(mRowHeight, cellSize.y);

    if (const int needed = mNextCell.y + cellSize.y; needed > mPixels.GetHeight()) {
        // Rounded up to a power of two, so 70 becomes 128 and growth stays rare.
        mPixels.SetHeight(static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed))));
        mChanged = true;
    }
    return std::exchange(mNextCell, {mNextCell.x + cellSize.x, mNextCell.y});
}

std::optional<LIntPoint> GlyphAtlas::AddGlyph(const GlyphBitmap& glyph)
{
    constexpr LIntPoint kBorder{1, 1};
    const LIntPoint size{glyph.GetWidth(), glyph.GetHeight()};
    const LIntPoint cellSize = kBorder + size + kBorder;
    if (cellSize.x > kWidth)
        return std::nullopt;

    const LIntPoint place = Reserve(cellSize) + kBorder;
    // A glyph without pixels still gets a place, but nothing is copied.
    for (int y = 0; size.x > 0 && y < size.y; ++y) {
        std::copy_n(glyph.GetPixelAddress(0, y), size.x, mPixels.GetPixelAddress(place.x, place.y + y));
        mChanged = true;
    }
    return place;
}

} // namespace Kio
