#pragma once

#include "kioframework/renderer/fontrenderer/GlyphProcessor.h"

#include <optional>

namespace Kio {

/// The images of a font's glyphs side by side in one bitmap, row after row, each within a transparent border of one
/// pixel. It only grows, and its height is a power of two.
class GlyphAtlas {
public:
    static constexpr int kWidth = 512;

    explicit GlyphAtlas(int firstRowHeight);

    /// Where the glyph's top left pixel has gone; nothing for one that is too wide.
    std::optional<LIntPoint> AddGlyph(const GlyphBitmap& glyph);

    const GlyphBitmap& GetPixels() const { return mPixels; }
    /// Whether the pixels have changed since the last call.
    bool TakeChanged() { return std::exchange(mChanged, false); }

private:
    /// Gives the cell's top left corner.
    LIntPoint Reserve(const LIntPoint& cellSize);

    GlyphBitmap mPixels{kWidth, 0, kWidth};
    LIntPoint mNextCell;
    int mRowHeight = 0;
    bool mChanged = false;
};

} // namespace Kio
