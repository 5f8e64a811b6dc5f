/*
 * Converts between a favorite's plain value bytes and a favorites file, using the engine's own
 * encoder and decoder.
 */
#include "support/editor/FavoriteFiles.h"

#include "engine/FavoriteFile.h"
#include "support/system/TemporaryFolder.h"

namespace Testing {

void WriteFavoriteFile(const std::filesystem::path& file, const Bytes& favorite)
{
    FavoriteValues values;
    std::span rest(favorite);
    // Cuts the bytes into one blob per parameter, in the order of their numbers. `favorite` must
    // hold at least the sum of all widths, as `first` and `subspan` may not go past the end.
    for (std::int32_t number = 0; Kio::Variant & value : values) {
        const std::size_t width = ParameterMap::GetWidth(number++);
        value = Kio::Variant::FromBlob(rest.first(width));
        rest = rest.subspan(width);
    }
    const Bytes bytes = EncodeFavorite(values);
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
}

Bytes ReadFavoriteFile(const std::filesystem::path& file)
{
    const std::string bytes = ReadFile(file);
    const DecodedFavorite decoded = DecodeFavorite(Bytes(bytes.begin(), bytes.end()));
    Bytes favorite;
    for (const Kio::Variant& value : decoded.values)
        std::ranges::copy(value.GetBytes(), std::back_inserter(favorite));
    return favorite;
}

} // namespace Testing
