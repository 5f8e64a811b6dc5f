/*
 * Turns text into positioned glyphs with Pango and draws them through Cairo. A `ShapedText` first
 * tries the cheap route of one font for the whole text and falls back to a full Pango layout;
 * which of the two it holds decides how `GetInk` and `Show` work. Every font is looked up through
 * one shared context and `Describe`, so metrics and shaping agree on the font for the same
 * request.
 */
#include "platform/graphics/Text.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace Platform {

namespace {

// With the function as a template argument the deleter has no state to store or pass along, and
// any pointer type that the function accepts will do.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using OwnedContext = Owned<PangoContext, g_object_unref>;
using OwnedDescription = Owned<PangoFontDescription, pango_font_description_free>;

constexpr double kMinPixelSize = 1;
constexpr double kMaxPixelSize = 2048;

/// Grey smoothing looks right on any background and panel. Stems and pen positions snap to pixels, which keeps small
/// text sharp.
OwnedContext CreateContext()
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);

    OwnedContext context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

PangoContext* SharedContext()
{
    // Created by the first call and kept until the process ends, so later calls pay nothing.
    static const OwnedContext context = CreateContext();
    return context.get();
}

Owned<char, g_free> MakeValidUtf8(std::string_view text)
{
    // The result is a new, zero-terminated string. Zero bytes inside the text count as invalid and
    // are replaced, so its end can be found by the terminator. The data of an empty view may be
    // null, which GLib does not accept.
    return Owned<char, g_free>(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
}

OwnedDescription Describe(const FontRequest& font)
{
    // `fmax` returns the other operand for a NaN, so that becomes size 1, as do 0 and negative
    // sizes.
    const double size = std::fmin(std::fmax(font.pixelSize, kMinPixelSize), kMaxPixelSize);
    // The generic family at the end of the list is what Pango turns to when the requested one is
    // missing.
    const std::string families = font.family.empty() ? "sans-serif" : font.family + ",sans-serif";

    OwnedDescription description(pango_font_description_new());
    // Pango copies the name, so the temporary string may go at the end of the statement.
    pango_font_description_set_family(description.get(), MakeValidUtf8(families).get());
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// New attributes span the whole text by default. The list takes over each attribute, and the
// layout takes its own reference to the list, so the local one can be dropped.
void Decorate(PangoLayout* layout, const FontRequest& font)
{
    if (!font.underline && !font.strikeout)
        return;
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    if (font.underline)
        pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strikeout)
        pango_attr_list_insert(attributes.get(), pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes.get());
}

/// Hinting and smoothing reach a little beyond the outlines that Pango measures.
PixelRect WithInkMargin(const PangoRectangle& ink)
{
    // Ink of 20 x 12 at (3, -10) becomes 24 x 16 at (1, -12).
    constexpr int kInkMargin = 2;
    return {ink.x - kInkMargin, ink.y - kInkMargin, ink.width + 2 * kInkMargin, ink.height + 2 * kInkMargin};
}

} // namespace

void PrepareFonts()
{
    // Only the side effect counts: creating the context sets up the font map.
    SharedContext();
}

FontExtents GetFontExtents(const FontRequest& request)
{
    const Owned<PangoFont, g_object_unref> font(pango_context_load_font(SharedContext(), Describe(request).get()));
    if (!font) // No font at all is installed.
        return {request.pixelSize, 0, request.pixelSize};

    // Pango's own metrics are rounded, and it shapes a sample sentence to get them.
    hb_font_extents_t extents{};
    // The HarfBuzz font belongs to the Pango font and must not be freed. Its scale is in Pango
    // units, 1024 to the pixel.
    hb_font_get_extents_for_direction(pango_font_get_hb_font(font.get()), HB_DIRECTION_LTR, &extents);
    // HarfBuzz counts the descender as negative below the baseline. An ascender of 15360, a
    // descender of -4096 and a gap of 1024 give 15, 4 and a line spacing of 20.
    return {pango_units_to_double(extents.ascender), pango_units_to_double(-extents.descender),
            pango_units_to_double(extents.ascender - extents.descender + extents.line_gap)};
}

// The deleters are defined here because the header only declares the Pango types.
void ShapedText::LayoutDeleter::operator()(PangoLayout* layout) const
{
    g_object_unref(layout);
}

void ShapedText::FontDeleter::operator()(PangoFont* font) const
{
    g_object_unref(font);
}

void ShapedText::GlyphsDeleter::operator()(PangoGlyphString* glyphs) const
{
    pango_glyph_string_free(glyphs);
}

ShapedText::ShapedText(std::string_view text, const FontRequest& font)
{
    const Owned<char, g_free> valid = MakeValidUtf8(text);
    // Order matters: the first attempt stores nothing unless it succeeds, so the layout starts
    // from untouched members.
    if (!ShapeInOneFont(valid.get(), font))
        ShapeInLayout(valid.get(), font);
}

bool ShapedText::ShapeInOneFont(std::string_view text, const FontRequest& font)
{
    // Left-to-right text of the Latin script and of no other, whose every character the font has, is shaped as Pango's
    // layout would shape it: one item, in the best font for the request, with whole-pixel glyph positions.
    if (font.underline || font.strikeout)
        return false;
    Owned<PangoFont, g_object_unref> chosen(pango_context_load_font(SharedContext(), Describe(font).get()));
    if (!chosen)
        return false;
    // One Latin letter settles the script for the whole text; text of digits and punctuation
    // alone, such as "12:30", stays common.
    PangoScript script = PANGO_SCRIPT_COMMON;
    // Stepping by character meets the end exactly only in valid UTF-8, which the constructor
    // provides.
    for (const char* next = text.data(); next != text.data() + text.size(); next = g_utf8_next_char(next)) {
        constexpr gunichar kFirstCombiningMark = 0x300;
        const gunichar character = g_utf8_get_char(next);
        // Control characters include line breaks and tabs, which need a layout. A character the
        // font lacks needs a second font, which this route cannot supply.
        if (character >= kFirstCombiningMark || g_unichar_iscntrl(character) ||
            !pango_font_has_char(chosen.get(), character))
            return false;
        if (g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN)
            script = PANGO_SCRIPT_LATIN;
    }

    // The fields left at zero matter too: an embedding level of 0 means left to right. The font is
    // only borrowed, and `chosen` keeps it alive during shaping.
    PangoAnalysis analysis{};
    analysis.font = chosen.get();
    analysis.script = static_cast<guint8>(script);
    analysis.gravity = PANGO_GRAVITY_SOUTH;
    analysis.language = pango_context_get_language(SharedContext());
    Owned<PangoGlyphString, pango_glyph_string_free> glyphs(pango_glyph_string_new());
    pango_shape_with_flags(text.data(), static_cast<int>(text.size()), text.data(), static_cast<int>(text.size()),
                           &analysis, glyphs.get(), PANGO_SHAPE_ROUND_POSITIONS);

    // The advances come from shaping. The outlines, which the ink needs, are loaded only for text that is drawn.
    mAdvance = pango_units_to_double(pango_glyph_string_get_width(glyphs.get()));
    // The members have deleters of other types, so ownership moves by hand. This happens after the
    // last possible refusal, which keeps the promise that false changes nothing.
    mFont.reset(chosen.release());
    mGlyphs.reset(glyphs.release());
    return true;
}

void ShapedText::ShapeInLayout(std::string_view text, const FontRequest& font)
{
    mLayout.reset(pango_layout_new(SharedContext()));
    PangoLayout* layout = mLayout.get();
    // The paragraph direction then comes from the context and not from the first letters of the
    // text.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_font_description(layout, Describe(font).get());
    Decorate(layout, font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    mAdvance = pango_units_to_double(logical.width);
    mBaseline = pango_units_to_double(pango_layout_get_baseline(layout));
    // As the first argument the rectangle is rounded outwards, so no ink is lost in going from
    // Pango units to whole pixels.
    pango_extents_to_pixels(&ink, nullptr);
    // With ink starting 3 pixels below the top and a baseline at 15 this gives -12, before the
    // margin.
    ink.y -= static_cast<int>(mBaseline); // From the top of the layout to the baseline.
    mInk = WithInkMargin(ink);
}

const PixelRect& ShapedText::GetInk() const
{
    // `ShapeInLayout` has already set the ink, so getting in here means that the font and glyphs
    // exist. Their extents are measured from the baseline and need no shift. The result is kept
    // for later calls.
    if (!mInk) {
        PangoRectangle ink;
        pango_glyph_string_extents(mGlyphs.get(), mFont.get(), &ink, nullptr);
        pango_extents_to_pixels(&ink, nullptr);
        mInk = WithInkMargin(ink);
    }
    return *mInk;
}

void ShapedText::Show(cairo_t* context) const
{
    if (mLayout) {
        // Pango puts the top left corner of a layout at the current point, so that moves up by the
        // baseline first; a glyph string starts on its baseline as it is. The caller must have set
        // a current point, as a relative move without one is an error in Cairo.
        cairo_rel_move_to(context, 0, -mBaseline);
        pango_cairo_show_layout(context, mLayout.get());
    } else {
        pango_cairo_show_glyph_string(context, mFont.get(), mGlyphs.get());
    }
}

} // namespace Platform
