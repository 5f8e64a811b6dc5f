#include "platform/graphics/Text.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace Platform {

namespace {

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
    static const OwnedContext context = CreateContext();
    return context.get();
}

Owned<char, g_free> MakeValidUtf8(std::string_view text)
{
    return Owned<char, g_free>(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
}

OwnedDescription Describe(const FontRequest& font)
{
    const double size = std::fmin(std::fmax(font.pixelSize, kMinPixelSize), kMaxPixelSize);
    const std::string families = font.family.empty() ? "sans-serif" : font.family + ",sans-serif";

    OwnedDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), MakeValidUtf8(families).get());
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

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

} // namespace

FontExtents GetFontExtents(const FontRequest& request)
{
    const Owned<PangoFont, g_object_unref> font(pango_context_load_font(SharedContext(), Describe(request).get()));
    if (!font) // No font at all is installed.
        return {request.pixelSize, 0, request.pixelSize};

    // Pango's own metrics are rounded, and it shapes a sample sentence to get them.
    hb_font_extents_t extents{};
    hb_font_get_extents_for_direction(pango_font_get_hb_font(font.get()), HB_DIRECTION_LTR, &extents);
    return {pango_units_to_double(extents.ascender), pango_units_to_double(-extents.descender),
            pango_units_to_double(extents.ascender - extents.descender + extents.line_gap)};
}

void ShapedText::LayoutDeleter::operator()(PangoLayout* layout) const
{
    g_object_unref(layout);
}

ShapedText::ShapedText(std::string_view text, const FontRequest& font) : mLayout(pango_layout_new(SharedContext()))
{
    PangoLayout* layout = mLayout.get();
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_font_description(layout, Describe(font).get());
    Decorate(layout, font);
    pango_layout_set_text(layout, MakeValidUtf8(text).get(), -1);

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    mAdvance = pango_units_to_double(logical.width);
    mBaseline = pango_units_to_double(pango_layout_get_baseline(layout));

    // Hinting and smoothing reach a little beyond the outlines that Pango measures.
    constexpr int kInkMargin = 2;
    pango_extents_to_pixels(&ink, nullptr);
    mInk = {ink.x - kInkMargin, ink.y - static_cast<int>(mBaseline) - kInkMargin, ink.width + 2 * kInkMargin,
            ink.height + 2 * kInkMargin};
}

} // namespace Platform
