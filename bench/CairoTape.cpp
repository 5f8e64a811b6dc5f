/*
 * Records the drawing calls that the framework makes on one Cairo context and makes them again on
 * another surface. The wrappers all pass their call on to the real function; those that draw or
 * change drawing state first append an entry to the tape of a shared recorder, if it is armed and
 * the call concerns the recorded context. StartRecording has to run before that context is
 * created, because the next cairo_create chooses it, and StopRecording hands the tape to the
 * caller. Text is stored as placed glyphs, so Play needs neither Pango nor a layout.
 */
#include "CairoTape.h"

#include <pango/pangocairo.h>

#include <atomic>

// The linker sends the framework's calls of these functions to __wrap_<name>, and __real_<name> to Cairo and Pango.
#define LUMET_WRAPPED(result, name, ...)                                                                               \
    extern "C" result __real_##name(__VA_ARGS__);                                                                      \
    extern "C" result __wrap_##name(__VA_ARGS__)

namespace Bench {
namespace {

/// What is being recorded. The framework draws on one thread, but the flag is read on every call.
struct Recorder {
    std::atomic<bool> armed = false;
    // Only compared with the context of each call. The recorder holds no reference to it.
    cairo_t* context = nullptr; ///< Once the recorded context has been created.
    CairoTape tape;
};

// The one recorder that all wrappers share. It is built on first use, so a wrapper may run at any
// time, even before StartRecording.
Recorder& GetRecorder()
{
    static Recorder recorder;
    return recorder;
}

// Calls on other contexts, such as those for off-screen surfaces, are dropped here. The entry is
// built by the wrapper before this check, so even a dropped Source takes a reference to its
// surface and gives it back.
void Record(cairo_t* context, CairoTape::Call call)
{
    Recorder& recorder = GetRecorder();
    if (recorder.armed && context == recorder.context)
        recorder.tape.calls.push_back(std::move(call));
}

// Takes a reference of the tape's own, which the deleter gives back, so the surface outlives the
// framework's use of it. The pixels are not copied: playback draws what the surface holds at that
// time.
CairoTape::SharedSurface Share(cairo_surface_t* surface)
{
    return {cairo_surface_reference(surface), CairoTape::SurfaceDeleter()};
}

/// Glyphs of Pango's as `pango_cairo_show_glyph_string` would draw them with the start of their baseline at (x, y).
CairoTape::Glyphs ToCairo(PangoFont* font, const PangoGlyphString& string, double x, double y)
{
    CairoTape::Glyphs glyphs;
    // The scaled font belongs to the Pango font, so the tape needs its own reference to play after
    // the layout and its fonts are gone.
    glyphs.font = {cairo_scaled_font_reference(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font))),
                   CairoTape::FontDeleter()};
    for (int index = 0; index < string.num_glyphs; ++index) {
        const PangoGlyphInfo& glyph = string.glyphs[index];
        glyphs.glyphs.push_back({glyph.glyph, x + pango_units_to_double(glyph.geometry.x_offset),
                                 y + pango_units_to_double(glyph.geometry.y_offset)});
        // The advance moves the pen for the glyphs that follow, while the offsets above shift one
        // glyph only. With x = 10 and a first width of 8192 Pango units, which is 8, the second
        // glyph starts at 18.
        x += pango_units_to_double(glyph.geometry.width);
    }
    return glyphs;
}

/// The glyphs of a layout as `pango_cairo_show_layout` would draw them from the current point.
void RecordGlyphs(cairo_t* context, PangoLayout* layout)
{
    double originX = 0;
    double originY = 0;
    // The current point is the top left corner of the layout, and the iterator's positions are
    // relative to it.
    cairo_get_current_point(context, &originX, &originY);

    PangoLayoutIter* iterator = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator);
        // An empty run marks the end of a line and has no glyphs. In a do-while loop, continue
        // still evaluates the condition, so the iterator moves on to the next line.
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iterator, nullptr, &logical);
        // The iterator gives the baseline from the top of the layout: an origin of 20 and a
        // baseline of 12288 units, which is 12, put the glyphs at y = 32.
        const double baseline = originY + pango_units_to_double(pango_layout_iter_get_baseline(iterator));
        Record(context,
               ToCairo(run->item->analysis.font, *run->glyphs, originX + pango_units_to_double(logical.x), baseline));
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
}

// Joins the call operators of several lambdas in one object, so that std::visit picks the handler
// by the type of the recorded call.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Deduces the handler types from the braces, since lambda types have no names to write out.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

void CairoTape::StartRecording()
{
    Recorder& recorder = GetRecorder();
    // Drops an earlier tape with its references, and forgets the earlier context, before the flag
    // lets wrappers write again.
    recorder.tape = {};
    recorder.context = nullptr;
    recorder.armed = true;
}

CairoTape CairoTape::StopRecording()
{
    Recorder& recorder = GetRecorder();
    // Disarmed first, so nothing is added while the tape moves out. What is left in the recorder
    // is replaced at the next start.
    recorder.armed = false;
    recorder.context = nullptr;
    return std::move(recorder.tape);
}

CairoTape::Census CairoTape::Count() const
{
    Census census;
    for (const Call& call : calls) {
        census.fills += std::holds_alternative<Fill>(call);
        census.images += std::holds_alternative<Source>(call);
        census.texts += std::holds_alternative<Glyphs>(call);
        census.strokes += std::holds_alternative<Stroke>(call);
    }
    // Five fills and two image sources, for example, count as three fills and two images. This
    // relies on one fill for each image source.
    census.fills -= census.images; // An image is drawn by filling its area with it.
    return census;
}

} // namespace Bench

LUMET_WRAPPED(cairo_t*, cairo_create, cairo_surface_t* target)
{
    cairo_t* context = __real_cairo_create(target);
    Bench::Recorder& recorder = Bench::GetRecorder();
    // Only the first context after StartRecording is taken. Later ones find the place filled and
    // stay unrecorded until the next start.
    if (recorder.armed && !recorder.context)
        recorder.context = context;
    return context;
}

// This wrapper shows the pattern of the plain ones below: store the arguments as they came, then
// forward them unchanged, so the framework's own drawing is the same with and without recording.
LUMET_WRAPPED(void, cairo_set_antialias, cairo_t* context, cairo_antialias_t mode)
{
    Bench::Record(context, Bench::CairoTape::Antialias{mode});
    __real_cairo_set_antialias(context, mode);
}

LUMET_WRAPPED(void, cairo_set_fill_rule, cairo_t* context, cairo_fill_rule_t rule)
{
    Bench::Record(context, Bench::CairoTape::FillRule{rule});
    __real_cairo_set_fill_rule(context, rule);
}

LUMET_WRAPPED(void, cairo_rectangle, cairo_t* context, double x, double y, double width, double height)
{
    Bench::Record(context, Bench::CairoTape::Rectangle{x, y, width, height});
    __real_cairo_rectangle(context, x, y, width, height);
}

LUMET_WRAPPED(void, cairo_clip, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::Clip{});
    __real_cairo_clip(context);
}

LUMET_WRAPPED(void, cairo_reset_clip, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::ResetClip{});
    __real_cairo_reset_clip(context);
}

LUMET_WRAPPED(void, cairo_new_path, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::NewPath{});
    __real_cairo_new_path(context);
}

LUMET_WRAPPED(void, cairo_new_sub_path, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::NewSubPath{});
    __real_cairo_new_sub_path(context);
}

LUMET_WRAPPED(void, cairo_move_to, cairo_t* context, double x, double y)
{
    Bench::Record(context, Bench::CairoTape::MoveTo{x, y});
    __real_cairo_move_to(context, x, y);
}

LUMET_WRAPPED(void, cairo_line_to, cairo_t* context, double x, double y)
{
    Bench::Record(context, Bench::CairoTape::LineTo{x, y});
    __real_cairo_line_to(context, x, y);
}

LUMET_WRAPPED(void, cairo_close_path, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::ClosePath{});
    __real_cairo_close_path(context);
}

LUMET_WRAPPED(void, cairo_set_source_rgba, cairo_t* context, double red, double green, double blue, double alpha)
{
    Bench::Record(context, Bench::CairoTape::Color{red, green, blue, alpha});
    __real_cairo_set_source_rgba(context, red, green, blue, alpha);
}

LUMET_WRAPPED(void, cairo_set_source_surface, cairo_t* context, cairo_surface_t* surface, double x, double y)
{
    Bench::Record(context, Bench::CairoTape::Source{Bench::Share(surface), x, y});
    __real_cairo_set_source_surface(context, surface, x, y);
}

// The framework sets the extend of the source that it has just set.
LUMET_WRAPPED(void, cairo_pattern_set_extend, cairo_pattern_t* pattern, cairo_extend_t mode)
{
    // This call names a pattern and no context, so it is matched by asking whether the pattern is
    // the recorded context's current source. Extends set on other patterns are left out.
    Bench::Recorder& recorder = Bench::GetRecorder();
    if (recorder.armed && recorder.context && cairo_get_source(recorder.context) == pattern)
        recorder.tape.calls.push_back(Bench::CairoTape::Extend{mode});
    __real_cairo_pattern_set_extend(pattern, mode);
}

LUMET_WRAPPED(void, cairo_fill, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::Fill{});
    __real_cairo_fill(context);
}

LUMET_WRAPPED(void, cairo_set_line_width, cairo_t* context, double width)
{
    Bench::Record(context, Bench::CairoTape::LineWidth{width});
    __real_cairo_set_line_width(context, width);
}

LUMET_WRAPPED(void, cairo_set_line_cap, cairo_t* context, cairo_line_cap_t cap)
{
    Bench::Record(context, Bench::CairoTape::LineCap{cap});
    __real_cairo_set_line_cap(context, cap);
}

LUMET_WRAPPED(void, cairo_stroke, cairo_t* context)
{
    Bench::Record(context, Bench::CairoTape::Stroke{});
    __real_cairo_stroke(context);
}

LUMET_WRAPPED(void, pango_cairo_show_layout, cairo_t* context, PangoLayout* layout)
{
    Bench::Recorder& recorder = Bench::GetRecorder();
    // Checked before the conversion, so that text outside the recording does not pay for walking
    // its layout.
    if (recorder.armed && context == recorder.context)
        Bench::RecordGlyphs(context, layout);
    __real_pango_cairo_show_layout(context, layout);
}

LUMET_WRAPPED(void, pango_cairo_show_glyph_string, cairo_t* context, PangoFont* font, PangoGlyphString* glyphs)
{
    Bench::Recorder& recorder = Bench::GetRecorder();
    if (recorder.armed && context == recorder.context) {
        double x = 0;
        double y = 0;
        // Like the layout's origin, the start of the baseline is read before the real call draws.
        cairo_get_current_point(context, &x, &y);
        recorder.tape.calls.push_back(Bench::ToCairo(font, *glyphs, x, y));
    }
    __real_pango_cairo_show_glyph_string(context, font, glyphs);
}

namespace Bench {

void CairoTape::Play(cairo_surface_t* target) const
{
    // The real functions are called directly here, since the wrapped ones would lead playback back
    // into the recorder.
    cairo_t* context = __real_cairo_create(target);
    cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
    cairo_paint(context);
    // OVER is Cairo's default operator. Left at CLEAR, every fill and glyph played back would
    // erase instead of draw.
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);

    for (const Call& call : calls) {
        // A new kind of call needs a wrapper, a member of the Call variant and a handler here.
        // Without the handler the visit does not compile. Extend acts on the current source, so it
        // has to follow its Source, as it does on the tape.
        std::visit(Overloaded{
                       [&](const Antialias& c) { __real_cairo_set_antialias(context, c.mode); },
                       [&](const FillRule& c) { __real_cairo_set_fill_rule(context, c.rule); },
                       [&](const Rectangle& c) { __real_cairo_rectangle(context, c.x, c.y, c.width, c.height); },
                       [&](const Clip&) { __real_cairo_clip(context); },
                       [&](const ResetClip&) { __real_cairo_reset_clip(context); },
                       [&](const NewPath&) { __real_cairo_new_path(context); },
                       [&](const NewSubPath&) { __real_cairo_new_sub_path(context); },
                       [&](const MoveTo& c) { __real_cairo_move_to(context, c.x, c.y); },
                       [&](const LineTo& c) { __real_cairo_line_to(context, c.x, c.y); },
                       [&](const ClosePath&) { __real_cairo_close_path(context); },
                       [&](const Color& c) { __real_cairo_set_source_rgba(context, c.red, c.green, c.blue, c.alpha); },
                       [&](const Source& c) { __real_cairo_set_source_surface(context, c.surface.get(), c.x, c.y); },
                       [&](const Extend& c) { __real_cairo_pattern_set_extend(cairo_get_source(context), c.mode); },
                       [&](const Fill&) { __real_cairo_fill(context); },
                       [&](const LineWidth& c) { __real_cairo_set_line_width(context, c.width); },
                       [&](const LineCap& c) { __real_cairo_set_line_cap(context, c.cap); },
                       [&](const Stroke&) { __real_cairo_stroke(context); },
                       [&](const Glyphs& c) {
                           // Sets font face, size and options in one step, after which the glyph
                           // numbers can be drawn at their stored places in the current source
                           // colour.
                           cairo_set_scaled_font(context, c.font.get());
                           cairo_show_glyphs(context, c.glyphs.data(), static_cast<int>(c.glyphs.size()));
                       },
                   },
                   call);
    }
    cairo_destroy(context);
    // Makes Cairo finish drawing it may have put off, so that it falls within this call.
    cairo_surface_flush(target);
}

} // namespace Bench
