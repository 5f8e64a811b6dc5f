#include "kioframework/utilities/storage/Variant.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace Kio {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kRecordMarker = 1;
constexpr int kItemRead = 0;
constexpr int kNoItem = -1;

/// Records lie unaligned, so a header is only ever copied.
struct RecordHeader {
    std::uint32_t size;
    std::uint32_t marker;
    VariantTag tag;
};

static_assert(sizeof(RecordHeader) == Variant::kRecordHeaderSize);

struct Record {
    RecordHeader header;
    Bytes payload;

    bool HasValidHeader() const { return header.marker == kRecordMarker && header.tag <= VariantTag::Array; }
};

/// Takes the first record off `bytes`. Nothing when its size is impossible.
std::optional<Record> TakeRecord(Bytes& bytes)
{
    RecordHeader header;
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.size < sizeof header || header.size > bytes.size())
        return std::nullopt;

    const Bytes payload = bytes.subspan(sizeof header, header.size - sizeof header);
    bytes = bytes.subspan(header.size);
    return Record{header, payload};
}

/// Borrowed data of size 0 has no record form.
bool HasRecord(const Variant& value)
{
    return !IsBorrowed(value.GetTag()) || !value.GetBytes().empty();
}

void WriteRecord(const Variant& value, std::uint8_t* out)
{
    const RecordHeader header{static_cast<std::uint32_t>(value.GetRecordSize()), kRecordMarker, value.GetTag()};
    std::memcpy(out, &header, sizeof header);
    std::ranges::copy(value.GetBytes(), out + sizeof header);
}

/// Makes `value` what the record says, as far as that goes; false unless it then has the record's tag.
bool ReadRecord(const Record& record, Variant& value)
{
    const VariantTag tag = record.header.tag;
    const bool suitsPayload =
        record.payload.empty() ? tag == VariantTag::Empty || tag == VariantTag::Array : tag != VariantTag::Empty;
    return record.HasValidHeader() && suitsPayload &&
           value.SetFromBytes(tag, record.payload.data(), record.payload.size()) == tag;
}

/// SetArray writes some records that do not read back as they were: borrowed data, and an empty blob.
bool HoldsPlainBytes(const Record& record)
{
    return record.HasValidHeader() && (IsBorrowed(record.header.tag) || record.header.tag == VariantTag::Blob);
}

} // namespace

Result Variant::Serialize(const Variant& value, void* out, std::size_t outSize)
{
    const std::size_t size = value.GetRecordSize();
    if (!HasRecord(value) || !out || size > std::min<std::size_t>(outSize, std::numeric_limits<Result>::max()))
        return E_FAIL;
    WriteRecord(value, static_cast<std::uint8_t*>(out));
    return static_cast<Result>(size);
}

Result Variant::Deserialize(const void* record, std::size_t size)
{
    Bytes bytes(static_cast<const std::uint8_t*>(record), record ? size : 0);
    const std::optional<Record> first = TakeRecord(bytes);
    return first && ReadRecord(*first, *this) ? S_OK : E_FAIL;
}

VariantTag Variant::SetArray(const Variant* items, int count)
{
    return SetArray({items, items && count > 0 ? static_cast<std::size_t>(count) : 0});
}

VariantTag Variant::SetArray(std::span<const Variant> items)
{
    const Variant empty;
    std::vector<std::uint8_t> block;
    for (const Variant& item : items) {
        const std::size_t offset = block.size();
        block.resize(offset + item.GetRecordSize());
        WriteRecord(HasRecord(item) ? item : empty, &block[offset]);
    }
    return SetOwned(VariantTag::Array, std::move(block));
}

std::size_t Variant::GetArrayCount() const
{
    Bytes block = mTag == VariantTag::Array ? GetBytes() : Bytes();
    std::size_t count = 0;
    while (TakeRecord(block))
        ++count;
    return count;
}

int Variant::GetArrayItem(std::size_t index, Variant& out) const
{
    Bytes block = mTag == VariantTag::Array ? GetBytes() : Bytes();
    std::optional<Record> record = TakeRecord(block);
    for (; record && index > 0; --index)
        record = TakeRecord(block);

    // Read aside, because `out` may be this array.
    Variant item;
    const bool isSound = record && (ReadRecord(*record, item) || HoldsPlainBytes(*record));
    out = std::move(item);
    return isSound ? kItemRead : kNoItem;
}

} // namespace Kio
