#include "engine/FavoriteFile.h"

#include <bit>
#include <cstring>
#include <optional>

using namespace Kio;

namespace {

using Bytes = std::span<const std::uint8_t>;

static_assert(std::endian::native == std::endian::little, "Words are copied to and from the file as they are");

constexpr std::uint32_t kFormatVersion = 1;
constexpr std::uint32_t kModelID = 0;

struct FileHeader {
    std::uint32_t version = kFormatVersion;
    std::uint32_t modelA = kModelID;
    std::uint32_t modelB = kModelID;
};

struct RecordHeader {
    std::uint32_t length = 0; ///< Of the whole record.
    std::uint32_t reserved = 0;
    std::uint32_t number = 0;
};

template <class Header>
void Append(std::vector<std::uint8_t>& file, const Header& header)
{
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof header>>(header);
    file.insert(file.end(), bytes.begin(), bytes.end());
}

template <class Header>
std::optional<Header> Peek(Bytes bytes)
{
    Header header;
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

void WriteParamRecord(std::vector<std::uint8_t>& file, std::uint32_t number, const Variant& value)
{
    const std::size_t valueSize = value.GetRecordSize();
    Append(file,
           RecordHeader{.length = static_cast<std::uint32_t>(sizeof(RecordHeader) + valueSize), .number = number});
    file.resize(file.size() + valueSize);
    Variant::Serialize(value, &file[file.size() - valueSize], valueSize);
}

PresetFileLoadResult CheckHeader(Bytes file)
{
    const auto header = Peek<FileHeader>(file);
    if (!header)
        return PresetFileLoadResult::Corrupt;
    if (header->modelA != kModelID || header->modelB != kModelID)
        return PresetFileLoadResult::WrongDevice;
    if (header->version != kFormatVersion)
        return header->version > kFormatVersion ? PresetFileLoadResult::NewerVersion
                                                : PresetFileLoadResult::OlderVersion;
    return PresetFileLoadResult::Loaded;
}

/// Takes the first record off `records`. False when it is damaged.
bool ReadParamRecord(Bytes& records, FavoriteValues& values)
{
    const auto header = Peek<RecordHeader>(records);
    if (!header || header->length < sizeof(RecordHeader) || header->length > records.size() || header->reserved != 0)
        return false;
    const Bytes valueRecord = records.first(header->length).subspan(sizeof(RecordHeader));
    records = records.subspan(header->length);

    Variant value;
    if (Failed(value.Deserialize(valueRecord.data(), valueRecord.size())))
        return false;
    if (value.IsEmpty() || header->number >= values.size())
        return true;
    if (!ParameterMap::IsValidValue(static_cast<std::int32_t>(header->number), value))
        return false;
    values[header->number] = std::move(value);
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodeFavorite(const FavoriteValues& values)
{
    std::vector<std::uint8_t> file;
    Append(file, FileHeader());
    for (std::uint32_t number = 0; number < values.size(); ++number)
        WriteParamRecord(file, number, values[number]);
    return file;
}

DecodedFavorite DecodeFavorite(Bytes file)
{
    DecodedFavorite favorite{CheckHeader(file)};
    if (favorite.result != PresetFileLoadResult::Loaded)
        return favorite;
    for (Bytes records = file.subspan(sizeof(FileHeader)); !records.empty();) {
        if (!ReadParamRecord(records, favorite.values))
            return {PresetFileLoadResult::Corrupt};
    }
    return favorite;
}
