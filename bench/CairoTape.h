#pragma once

#include <cairo.h>

#include <memory>
#include <variant>
#include <vector>

namespace Bench {

/// The Cairo calls of one frame, recorded as the framework makes them and played back on Cairo alone. The benchmark is
/// linked so that the framework's calls of these functions pass through here first (see CMakeLists.txt).
class CairoTape {
public:
    /// Records the calls on the next context that is created, until `StopRecording`.
    static void StartRecording();
    static CairoTape StopRecording();

    /// Clears the surface, as a wholly new frame begins, and makes the recorded calls on it.
    void Play(cairo_surface_t* target) const;

    /// How many calls there are of each kind.
    struct Census {
        int fills = 0;
        int images = 0;
        int texts = 0;
        int strokes = 0;
    };
    [[nodiscard]] Census Count() const;

    // The calls, with what they need in the form that Cairo takes it.

    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct FontDeleter {
        void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
    };
    using SharedSurface = std::shared_ptr<cairo_surface_t>;
    using SharedFont = std::shared_ptr<cairo_scaled_font_t>;

    struct Antialias {
        cairo_antialias_t mode;
    };
    struct FillRule {
        cairo_fill_rule_t rule;
    };
    struct Rectangle {
        double x, y, width, height;
    };
    struct Clip {};
    struct ResetClip {};
    struct NewPath {};
    struct NewSubPath {};
    struct MoveTo {
        double x, y;
    };
    struct LineTo {
        double x, y;
    };
    struct ClosePath {};
    struct Color {
        double red, green, blue, alpha;
    };
    struct Source {
        SharedSurface surface;
        double x, y;
    };
    struct Extend {
        cairo_extend_t mode;
    };
    struct Fill {};
    struct LineWidth {
        double width;
    };
    struct LineCap {
        cairo_line_cap_t cap;
    };
    struct Stroke {};
    /// A shaped text's glyphs of one font, at their places on the surface.
    struct Glyphs {
        SharedFont font;
        std::vector<cairo_glyph_t> glyphs;
    };

    using Call = std::variant<Antialias, FillRule, Rectangle, Clip, ResetClip, NewPath, NewSubPath, MoveTo, LineTo,
                              ClosePath, Color, Source, Extend, Fill, LineWidth, LineCap, Stroke, Glyphs>;

    std::vector<Call> calls;
};

} // namespace Bench
