#pragma once

#include "platform/graphics/Pixels.h"

#include <memory>
#include <string>
#include <string_view>

struct _PangoLayout;

namespace Platform {

/// Asks for a font. The size is in pixels, so the desktop's resolution and font settings play no part.
/// A family that is not installed gives the system's sans-serif font.
struct FontRequest {
    std::string family;
    double pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

/// The design metrics of a font in pixels, unrounded and all positive.
struct FontExtents {
    double ascent = 0;
    double descent = 0;
    double lineSpacing = 0;
};

/// The metrics of the very font that a `ShapedText` uses for this request.
[[nodiscard]] FontExtents GetFontExtents(const FontRequest& font);

/// A text turned into positioned glyphs. Shaping is the costly part of drawing text: keep the object to draw it again.
/// Needs no display. All text is shaped and drawn on one thread.
class ShapedText {
public:
    /// Bytes that are not UTF-8 show as replacement characters.
    ShapedText(std::string_view text, const FontRequest& font);

    /// How far the pen moves, trailing blanks included, in pixels.
    [[nodiscard]] double Advance() const { return mAdvance; }

private:
    friend class Canvas;

    struct LayoutDeleter {
        void operator()(_PangoLayout* layout) const;
    };

    std::unique_ptr<_PangoLayout, LayoutDeleter> mLayout;
    double mAdvance = 0;
    double mBaseline = 0; ///< From the top of the layout.
    PixelRect mInk;       ///< Holds all that the text paints; from the start of the baseline.
};

} // namespace Platform
