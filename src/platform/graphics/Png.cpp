/*
 * Reads and writes PNG data through Cairo's stream functions, which call back for each piece of
 * data. Decoding checks the size in the header, lets `ReadBytes` feed the decoder and brings the
 * result to 32 bits a pixel. The file functions only move bytes between disk and memory and leave
 * the rest to `DecodePng` and `EncodePng`.
 */
#include "platform/graphics/Png.h"

#include <cairo.h>

#include <fstream>
#include <new>

namespace Platform {

namespace {

using Bytes = std::span<const std::uint8_t>;

// A PNG starts with 8 bytes of signature, then the length and type of the header chunk at 4 bytes
// each, so the width follows at 16.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kSideBytes = 4;
// Tighter than the limit on each side: 16384 x 4096 just passes, 16384 x 4097 does not.
constexpr std::uint64_t kMaxPixels = 8192 * 8192;

// The most significant byte comes first: 0, 0, 2, 128 gives 640. The caller makes sure that the
// bytes exist.
std::uint64_t ReadSide(Bytes data, std::size_t offset)
{
    std::uint64_t side = 0;
    for (const std::uint8_t byte : data.subspan(offset, kSideBytes))
        side = side << 8 | byte;
    return side;
}

/// The decoder allocates whatever the header claims before it has seen a single row.
bool ClaimsAcceptableSize(Bytes data)
{
    if (data.size() < kHeightOffset + kSideBytes)
        return false;
    const std::uint64_t width = ReadSide(data, kWidthOffset);
    const std::uint64_t height = ReadSide(data, kHeightOffset);
    return width <= Image::kMaxSide && height <= Image::kMaxSide && width * height <= kMaxPixels;
}

cairo_status_t ReadBytes(void* closure, unsigned char* destination, unsigned int count)
{
    // The closure is the caller's span itself, which shrinks with each call and so remembers the
    // position.
    Bytes& rest = *static_cast<Bytes*>(closure);
    // A partial read counts as an error, so data cut short fails to decode.
    if (count > rest.size())
        return CAIRO_STATUS_READ_ERROR;
    std::copy_n(rest.data(), count, destination);
    rest = rest.subspan(count);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* source, unsigned int count)
{
    // An exception must not pass through the C code that calls this, so it travels as a status.
    try {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
        bytes.insert(bytes.end(), source, source + count);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

/// Newer versions of Cairo decode 16 bits a channel into floats.
Image WithBytePerChannel(Image decoded)
{
    const cairo_format_t format = cairo_image_surface_get_format(decoded.NativeSurface());
    // Both formats take 32 bits a pixel, as `Image::Row` assumes. Other formats must not be read
    // through `Row` before the conversion.
    if (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)
        return decoded;

    Image converted(decoded.Width(), decoded.Height());
    cairo_t* context = cairo_create(converted.NativeSurface());
    cairo_set_source_surface(context, decoded.NativeSurface(), 0, 0);
    cairo_paint(context);
    cairo_destroy(context);
    return converted;
}

} // namespace

std::optional<Image> DecodePng(Bytes data)
{
    if (!ClaimsAcceptableSize(data))
        return std::nullopt;
    // A failed decode also yields a surface, in an error state. The image owns it before the
    // check, so the early return releases it.
    Image decoded(cairo_image_surface_create_from_png_stream(ReadBytes, &data));
    if (cairo_surface_status(decoded.NativeSurface()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return WithBytePerChannel(std::move(decoded));
}

std::optional<Image> LoadPng(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Checked before the buffer is allocated; the limit is the size of the largest accepted image
    // unpacked, 268435456 bytes.
    if (error || size > kMaxPixels * Image::kBytesPerPixel)
        return std::nullopt;

    std::vector<std::uint8_t> data(size);
    std::ifstream stream(file, std::ios::binary);
    // Fails too when the file did not open or has become shorter since its size was taken.
    if (!stream.read(reinterpret_cast<char*>(data.data()), std::ssize(data)))
        return std::nullopt;
    return DecodePng(data);
}

bool SavePng(const Image& image, const std::filesystem::path& file)
{
    // Encoding comes before opening, which empties an existing file, so an exception here leaves
    // that file as it was.
    const std::vector<std::uint8_t> data = EncodePng(image);
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(data.data()), std::ssize(data));
    // Closing writes out what is still buffered, so that a late error shows in the result.
    stream.close();
    return stream.good();
}

std::vector<std::uint8_t> EncodePng(const Image& image)
{
    std::vector<std::uint8_t> data;
    if (cairo_surface_write_to_png_stream(image.NativeSurface(), AppendBytes, &data) != CAIRO_STATUS_SUCCESS)
        throw std::bad_alloc();
    return data;
}

} // namespace Platform
