/*
 * Holds pixels in a Cairo image surface and lets code reach them directly beside Cairo's own
 * drawing. Both constructors end in the one that adopts a surface, and the pixel address and size
 * cached there belong to that surface. `Row` does no checking, so `GetPixel`, `Fill` and `Copy`
 * first test or clip against the bounds.
 */
#include "platform/graphics/Image.h"

#include <cairo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>

namespace Platform {

namespace {

cairo_surface_t* CreateSurface(int width, int height)
{
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide)
        throw std::length_error("Image size out of range");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure with an error surface rather than null, and that one has to be given
    // back too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::bad_alloc();
    }
    // Cairo takes a new surface for empty and skips work on it, which would miss pixels written through `Row`.
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

void Image::SurfaceDeleter::operator()(cairo_surface_t* surface) const
{
    cairo_surface_destroy(surface);
}

Image::Image(int width, int height) : Image(CreateSurface(width, height)) {}

Image::Image(cairo_surface_t* surface)
    : mSurface(surface),
      mPixels(reinterpret_cast<PremultipliedArgb*>(cairo_image_surface_get_data(surface))),
      mWidth(cairo_image_surface_get_width(surface)),
      mHeight(cairo_image_surface_get_height(surface))
{
}

void Image::ReserveMemory() const
{
#ifdef MADV_POPULATE_WRITE
    // Only whole pages inside the pixels.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* const start = reinterpret_cast<std::byte*>(mPixels);
    const std::size_t size = static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(mHeight);
    // Distance to the next page boundary, as `madvise` wants an aligned start. With pages of 4096
    // bytes and an address 16 past a boundary it is 4080, and 16384 bytes of pixels then hold
    // three whole pages. The outer remainder turns 4096 into 0 for an aligned start.
    const std::size_t skip = (page - reinterpret_cast<std::uintptr_t>(start) % page) % page;
    if (const std::size_t length = size > skip ? (size - skip) / page * page : 0; length > 0)
        madvise(start + skip, length, MADV_POPULATE_WRITE);
#endif
}

std::span<const PremultipliedArgb> Image::Row(int y) const
{
    return {mPixels + std::ptrdiff_t{y} * mWidth, static_cast<std::size_t>(mWidth)};
}

std::span<PremultipliedArgb> Image::Row(int y)
{
    return {mPixels + std::ptrdiff_t{y} * mWidth, static_cast<std::size_t>(mWidth)};
}

Argb Image::GetPixel(int x, int y) const
{
    const bool inside = x >= 0 && y >= 0 && x < mWidth && y < mHeight;
    return inside ? Unpremultiply(Row(y)[x]) : 0;
}

void Image::Fill(const PixelRect& area, Argb color)
{
    const PixelRect inside = area.Intersection(Bounds());
    if (inside.IsEmpty())
        return;

    // Finishes what Cairo still has pending before the direct writes; the mark at the end tells it
    // that the pixels changed behind its back.
    cairo_surface_flush(mSurface.get());
    const auto firstRow = Row(inside.y).subspan(inside.x, inside.width);
    std::ranges::fill(firstRow, Premultiply(color));
    for (int y = inside.y + 1; y < inside.y + inside.height; ++y)
        std::copy_n(firstRow.data(), inside.width, &Row(y)[inside.x]);
    cairo_surface_mark_dirty(mSurface.get());
}

Image Image::Copy(const PixelRect& area) const
{
    // Throws for an empty or oversized `area`. Pixels not copied below stay transparent.
    Image copy(area.width, area.height);
    // All zero without overlap, so the loop does not run. An `area` starting at column -2 is cut
    // to start at 0, which lands in column 2 of the copy.
    const PixelRect inside = area.Intersection(Bounds());
    for (int y = inside.y; y < inside.y + inside.height; ++y)
        std::copy_n(&Row(y)[inside.x], inside.width, &copy.Row(y - area.y)[inside.x - area.x]);
    return copy;
}

} // namespace Platform
