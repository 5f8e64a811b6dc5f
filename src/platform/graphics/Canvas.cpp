/*
 * Draws colours, paths, images and text onto an image through a cairo context. Most drawing passes
 * through TraceVisibleParts, which puts the visible rectangles into the context's path; the caller
 * then either fills that path directly or, in DrawClipped, turns it into a temporary clip. Both
 * ways use the path up, so each operation finds it empty. ReplaceRect alone bypasses the context
 * and writes to the image.
 */
#include "platform/graphics/Canvas.h"

#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"

#include <cairo.h>

#include <cmath>

namespace Platform {

namespace {

/// Cairo keeps coordinates in 24.8 fixed point; this leaves room for the width of a stroke.
constexpr int kMaxCoordinate = 1 << 21;
constexpr double kPixelCentre = 0.5;
constexpr double kThinnestLine = 1;

// NaN becomes `lowest`, since fmax returns its other argument, and infinities end at the bounds,
// so cairo gets only finite values.
double Limit(double value, double lowest)
{
    return std::fmin(std::fmax(value, lowest), kMaxCoordinate);
}

void SetColor(cairo_t* context, Argb color)
{
    constexpr double kFull = Channels::kMax;
    const auto [alpha, red, green, blue] = Channels::Of(color);
    cairo_set_source_rgba(context, red / kFull, green / kFull, blue / kFull, alpha / kFull);
}

void Trace(cairo_t* context, const Path& path, const Placement& placement, double shift)
{
    for (const Figure& figure : path) {
        // Without a new sub-path, the first cairo_line_to would join this figure to the one before
        // it.
        cairo_new_sub_path(context);
        for (const Vertex& point : figure.points)
            cairo_line_to(context, Limit(point.x * placement.scale.x + placement.offset.x + shift, -kMaxCoordinate),
                          Limit(point.y * placement.scale.y + placement.offset.y + shift, -kMaxCoordinate));
        if (figure.closed)
            cairo_close_path(context);
    }
}

/// One axis of a stretch.
struct Stretch {
    int sourceStart;
    int sourceLength;
    int start;
    int length;

    /// The source pixel under the centre of pixel `position`.
    [[nodiscard]] std::int64_t SourceOf(int position) const
    {
        // Counting in half pixels keeps the centre a whole number. Stretching 2 source pixels over
        // 4 gives halfPixels 1, 3, 5, 7, and times 2 / 8 the source pixels 0, 0, 1, 1. `position`
        // must not lie before `start`, or the division would round the wrong way.
        const std::int64_t halfPixels = 2 * (std::int64_t{position} - start) + 1;
        return sourceStart + halfPixels * sourceLength / (2 * std::int64_t{length});
    }
};

} // namespace

void Canvas::ContextDeleter::operator()(cairo_t* context) const
{
    cairo_destroy(context);
}

// mClip and mLimits are initialised from mBounds, so the class must declare mBounds before them.
Canvas::Canvas(Image& target)
    : mTarget(target),
      mContext(cairo_create(target.NativeSurface())),
      mBounds(target.Bounds()),
      mClip(mBounds),
      mLimits{mBounds}
{
    cairo_set_antialias(mContext.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(mContext.get(), CAIRO_FILL_RULE_EVEN_ODD);
}

// The areas must not overlap: they end up in one path under the even-odd rule, where a pixel
// covered twice counts as outside. No areas at all means that nothing is drawn.
void Canvas::LimitTo(std::span<const PixelRect> areas)
{
    mLimits.clear();
    for (const PixelRect& area : areas)
        mLimits.push_back(area.Intersection(mBounds));
}

// A cairo context keeps its first error and ignores later drawing, so one check after a series of
// calls is enough.
bool Canvas::HasFailed() const
{
    return cairo_status(mContext.get()) != CAIRO_STATUS_SUCCESS;
}

PixelRect Canvas::VisibleBounds(const PixelRect& area) const
{
    return area.Intersection(mClip).Intersection(mBounds);
}

// Expects an empty path. After true the caller must fill or clip, or the rectangles would leak
// into the next drawing; after false nothing was added.
bool Canvas::TraceVisibleParts(const PixelRect& area)
{
    const PixelRect visible = VisibleBounds(area);
    bool traced = false;
    for (const PixelRect& limit : mLimits) {
        const PixelRect part = visible.Intersection(limit);
        if (part.IsEmpty())
            continue;
        cairo_rectangle(mContext.get(), part.x, part.y, part.width, part.height);
        traced = true;
    }
    return traced;
}

template <typename Draw>
void Canvas::DrawClipped(const PixelRect& area, Argb color, Draw draw)
{
    if (!TraceVisibleParts(area))
        return;
    cairo_t* context = mContext.get();
    cairo_clip(context);
    SetColor(context, color);
    draw(context);
    // Drops what `draw` left in the path, such as the current point set by DrawText. The clip must
    // be reset too, because cairo_clip can only shrink it and later drawings would stay confined
    // to this area.
    cairo_new_path(context);
    cairo_reset_clip(context);
}

void Canvas::FillWithSurface(cairo_surface_t* surface, int x, int y, bool repeated, const PixelRect& area)
{
    if (!TraceVisibleParts(area))
        return;
    cairo_t* context = mContext.get();
    cairo_set_source_surface(context, surface, x, y);
    // The source pattern is new with each call, so repeating does not carry over to later fills.
    if (repeated)
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
    cairo_fill(context);
}

void Canvas::FillRect(const PixelRect& area, Argb color)
{
    if (!TraceVisibleParts(area))
        return;
    SetColor(mContext.get(), color);
    cairo_fill(mContext.get());
}

// Neither mClip nor cairo's blending applies here. Each limit already lies within mBounds, so no
// area passed on reaches outside the image.
void Canvas::ReplaceRect(const PixelRect& area, Argb color)
{
    for (const PixelRect& limit : mLimits)
        mTarget.Fill(area.Intersection(limit), color);
}

void Canvas::StrokePath(const Path& path, const Placement& placement, Argb color, double lineWidth)
{
    DrawClipped(mBounds, color, [&](cairo_t* context) {
        const double width = Limit(lineWidth, kThinnestLine);
        cairo_set_line_width(context, width);
        // A thin line covers the pixels of both its ends.
        cairo_set_line_cap(context, width > kThinnestLine ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_SQUARE);
        // With the shift, a vertical line of width 1 at x = 5 spans 5 to 6 and covers exactly
        // column 5; without it, the line would straddle columns 4 and 5.
        Trace(context, path, placement, kPixelCentre);
        cairo_stroke(context);
    });
}

void Canvas::FillPath(const Path& path, const Placement& placement, Argb color)
{
    DrawClipped(mBounds, color, [&](cairo_t* context) {
        // Edges stay on pixel borders, so a square from 2 to 5 fills pixels 2, 3 and 4. A figure
        // inside another becomes a hole by the even-odd rule.
        Trace(context, path, placement, 0);
        cairo_fill(context);
    });
}

void Canvas::DrawImage(const Image& image, const PixelRect& source, int x, int y)
{
    const PixelRect visible = VisibleBounds({x, y, source.width, source.height});
    // Where the whole image's corner must lie for source.x to land on x: with source.x = 10 and x
    // = 3 it is -7. The difference of two ints may need 64 bits.
    const std::int64_t left = std::int64_t{x} - source.x;
    const std::int64_t top = std::int64_t{y} - source.y;
    if (std::abs(left) < kMaxCoordinate && std::abs(top) < kMaxCoordinate)
        FillWithSurface(image.NativeSurface(), static_cast<int>(left), static_cast<int>(top), false, visible);
}

// Cairo's own scaling picks its sample positions by the extent of the clip, so a partial repaint could differ from a
// whole one. Here each source row is stretched once and repeated down the rows that show it.
void Canvas::StretchImage(const Image& image, const PixelRect& source, const PixelRect& destination)
{
    const PixelRect visible = VisibleBounds(destination);
    if (visible.IsEmpty() || source.IsEmpty())
        return;

    const Stretch across{source.x, source.width, destination.x, destination.width};
    const Stretch down{source.y, source.height, destination.y, destination.height};
    std::vector<std::int64_t> columns(visible.width);
    for (int x = 0; x < visible.width; ++x)
        columns[x] = across.SourceOf(visible.x + x);

    Image row(visible.width, 1);
    const int bottom = visible.y + visible.height;
    for (int top = visible.y, end = top; top < bottom; top = end) {
        const std::int64_t sourceY = down.SourceOf(top);
        // The first test compares `top` with itself, so `end` moves on by at least one row and the
        // outer loop finishes.
        while (end < bottom && down.SourceOf(end) == sourceY)
            ++end;
        if (sourceY < 0 || sourceY >= image.Height())
            continue;
        const auto pixels = image.Row(static_cast<int>(sourceY));
        // Columns outside the image become 0, fully transparent, just as source rows outside it
        // are skipped.
        std::ranges::transform(columns, row.Row(0).begin(),
                               [&](std::int64_t x) { return x >= 0 && x < image.Width() ? pixels[x] : 0; });
        // The row is as wide as the area, so repeating it only has an effect downwards.
        FillWithSurface(row.NativeSurface(), visible.x, top, true, {visible.x, top, visible.width, end - top});
    }
}

void Canvas::TileImage(const Image& image, const PixelRect& source, const PixelRect& destination)
{
    const PixelRect visible = VisibleBounds(destination);
    if (visible.IsEmpty() || source.Intersection(image.Bounds()).IsEmpty() ||
        std::max(source.width, source.height) > Image::kMaxSide)
        return;

    // Start from the first tile that shows, however far away the destination begins.
    const auto x = static_cast<int>(visible.x - (std::int64_t{visible.x} - destination.x) % source.width);
    // With destination.y = -1000, a height of 30 and visible.y = 0, the remainder is 10 and the
    // tile starts at -10, which is 33 tiles down.
    const auto y = static_cast<int>(visible.y - (std::int64_t{visible.y} - destination.y) % source.height);
    // A surface of just the source rectangle makes the repeat use that part, not the whole image.
    cairo_surface_t* tile =
        cairo_surface_create_for_rectangle(image.NativeSurface(), source.x, source.y, source.width, source.height);
    FillWithSurface(tile, x, y, true, visible);
    cairo_surface_destroy(tile);
}

void Canvas::DrawText(const ShapedText& text, int x, int y, Argb color)
{
    // Also keeps the sums with the ink offsets below small. The 64-bit form matters because the
    // lowest int has no positive counterpart.
    if (std::abs(std::int64_t{x}) > kMaxCoordinate || std::abs(std::int64_t{y}) > kMaxCoordinate)
        return;
    const PixelRect& ink = text.GetInk();
    DrawClipped({x + ink.x, y + ink.y, ink.width, ink.height}, color, [&](cairo_t* context) {
        cairo_move_to(context, x, y);
        text.Show(context);
    });
}

} // namespace Platform
