#pragma once

#include "platform/graphics/Pixels.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _cairo;
struct _PangoFont;
struct _PangoGlyphString;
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

/// Starts reading the system's font configuration in the background, which the first text would otherwise wait for.
/// Call it on the thread that shapes text.
void PrepareFonts();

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
    struct FontDeleter {
        void operator()(_PangoFont* font) const;
    };
    struct GlyphsDeleter {
        void operator()(_PangoGlyphString* glyphs) const;
    };

    /// Shapes text of one line in one font, and so without the cost of Pango's layout, whose search for fallback fonts
    /// takes milliseconds for each new font. False, with nothing changed, for text that needs more.
    bool ShapeInOneFont(std::string_view text, const FontRequest& font);
    void ShapeInLayout(std::string_view text, const FontRequest& font);
    /// Holds all that the text paints; from the start of the baseline.
    const PixelRect& GetInk() const;
    /// Draws with the start of the baseline at the current point.
    void Show(_cairo* context) const;

    // A layout, or else a font and its glyphs.
    std::unique_ptr<_PangoLayout, LayoutDeleter> mLayout;
    std::unique_ptr<_PangoFont, FontDeleter> mFont;
    std::unique_ptr<_PangoGlyphString, GlyphsDeleter> mGlyphs;
    double mAdvance = 0;
    double mBaseline = 0; ///< From the top of the layout.
    mutable std::optional<PixelRect> mInk;
};

} // namespace Platform
