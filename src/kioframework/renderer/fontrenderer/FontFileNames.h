#pragma once

#include "kioframework/utilities/storage/String.h"

#include <functional>
#include <span>
#include <vector>

namespace Kio {

/// A name under which a font file offers one of its fonts.
struct FontFileName {
    String family;
    String subfamily;  ///< In lower case.
    int faceIndex = 0; ///< The font's place in a collection.

    bool operator==(const FontFileName&) const = default;
};

/// Fills the buffer from an offset on; false when it cannot.
using FontBytesReader = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> buffer)>;

/// The English names in a TrueType font or collection; none when it is damaged or cut short. Any bytes are safe, and
/// the work and the memory are bounded whatever counts they hold.
std::vector<FontFileName> ReadFontFileNames(std::span<const std::uint8_t> bytes);

/// The same for a file of `size` bytes, of which only the headers and the names are read.
std::vector<FontFileName> ReadFontFileNames(std::uint64_t size, const FontBytesReader& read);

} // namespace Kio
