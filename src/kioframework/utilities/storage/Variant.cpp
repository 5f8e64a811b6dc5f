/*
 * Builds, replaces and compares tagged values whose data lies in one of three stores: numbers in
 * mScalar, borrowed spans in mBorrowed, and blobs, texts and arrays in mOwned. GetBytes picks the
 * store from the tag, so the two have to change together. The setters assemble new data apart from
 * the value and only then replace the old, which lets a caller pass bytes that lie in the value
 * itself.
 */
#include "kioframework/utilities/storage/Variant.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Kio {

namespace {

/// The size of a number's data; 0 for every other tag.
std::size_t GetScalarWidth(VariantTag tag)
{
    switch (tag) {
    case VariantTag::Bool:
    case VariantTag::Int8:
    case VariantTag::UInt8:
        return sizeof(std::uint8_t);
    case VariantTag::Int16:
    case VariantTag::UInt16:
        return sizeof(std::uint16_t);
    case VariantTag::Int32:
    case VariantTag::UInt32:
    case VariantTag::Float:
        return sizeof(std::uint32_t);
    case VariantTag::Double:
    case VariantTag::Int64:
    case VariantTag::UInt64:
        return sizeof(std::uint64_t);
    default:
        return 0;
    }
}

std::vector<std::uint8_t> CopyOrZeros(const void* data, std::size_t size)
{
    const auto* const bytes = static_cast<const std::uint8_t*>(data);
    return bytes ? std::vector<std::uint8_t>(bytes, bytes + size) : std::vector<std::uint8_t>(size);
}

} // namespace

// SetFromBytes accepts the value only if the width of T matches the tag; a wrong pairing would
// give an empty value, not an error.
template <class T>
Variant Variant::MakeScalar(VariantTag tag, T value)
{
    Variant result;
    result.SetFromBytes(tag, &value, sizeof value);
    return result;
}

Variant Variant::MakeBorrowed(VariantTag tag, const void* data, std::size_t size)
{
    Variant result;
    result.mTag = tag;
    result.mBorrowed = {static_cast<const std::uint8_t*>(data), data ? size : 0};
    return result;
}

Variant::Variant(bool value) : Variant(MakeScalar(VariantTag::Bool, value)) {}
Variant::Variant(std::int8_t value) : Variant(MakeScalar(VariantTag::Int8, value)) {}
Variant::Variant(std::uint8_t value) : Variant(MakeScalar(VariantTag::UInt8, value)) {}
Variant::Variant(std::int16_t value) : Variant(MakeScalar(VariantTag::Int16, value)) {}
Variant::Variant(std::uint16_t value) : Variant(MakeScalar(VariantTag::UInt16, value)) {}
Variant::Variant(std::int32_t value) : Variant(MakeScalar(VariantTag::Int32, value)) {}
Variant::Variant(std::uint32_t value) : Variant(MakeScalar(VariantTag::UInt32, value)) {}
Variant::Variant(float value) : Variant(MakeScalar(VariantTag::Float, value)) {}
Variant::Variant(double value) : Variant(MakeScalar(VariantTag::Double, value)) {}

Variant Variant::FromInt64(std::int64_t value)
{
    return MakeScalar(VariantTag::Int64, value);
}

Variant Variant::FromUInt64(std::uint64_t value)
{
    return MakeScalar(VariantTag::UInt64, value);
}

Variant Variant::FromBlob(std::span<const std::uint8_t> bytes)
{
    Variant result;
    result.SetBlob(bytes.data(), bytes.size());
    return result;
}

Variant Variant::FromBorrowed(const void* data, std::size_t size)
{
    return MakeBorrowed(VariantTag::Borrowed, data, size);
}

Variant Variant::FromBorrowedOpaque(const void* data, std::size_t size)
{
    return MakeBorrowed(VariantTag::BorrowedOpaque, data, size);
}

Variant::Variant(Variant&& other) noexcept
{
    *this = std::move(other);
}

// A member-wise move would leave the tag, scalar and span behind in the source, so each is
// exchanged for its empty state. Moving a value onto itself keeps it, because each exchange hands
// back the old content before it is stored again.
Variant& Variant::operator=(Variant&& other) noexcept
{
    mTag = std::exchange(other.mTag, VariantTag::Empty);
    mScalar = std::exchange(other.mScalar, {});
    mBorrowed = std::exchange(other.mBorrowed, {});
    mOwned = std::exchange(other.mOwned, {});
    return *this;
}

void Variant::Clear()
{
    *this = Variant();
}

// The caller builds `data` as an argument, so it is complete before Clear releases the old bytes
// it may have been copied from.
VariantTag Variant::SetOwned(VariantTag tag, std::vector<std::uint8_t> data)
{
    Clear();
    mOwned = std::move(data);
    return mTag = tag;
}

VariantTag Variant::SetBlob(const void* data, std::size_t size)
{
    return SetOwned(VariantTag::Blob, CopyOrZeros(data, size));
}

// The terminator is counted in: "abc" is stored as 4 bytes, and null becomes a text of just the
// terminator.
VariantTag Variant::SetString(const char* text)
{
    return SetOwned(VariantTag::Text, CopyOrZeros(text, (text ? std::strlen(text) : 0) + 1));
}

VariantTag Variant::SetFromBytes(VariantTag tag, const void* data, std::size_t size)
{
    if (IsBorrowed(tag) || tag == VariantTag::Blob)
        return SetBlob(data, size);
    if (tag == VariantTag::Array)
        return SetOwned(tag, CopyOrZeros(data, size));
    // SetString stops at the first terminator, so the 6 bytes a, b, 0, c, d, 0 are stored as the 3
    // bytes a, b, 0.
    if (tag == VariantTag::Text && data && std::memchr(data, 0, size))
        return SetString(static_cast<const char*>(data));

    // Null data, a wrong width, a text without terminator or an unknown tag leaves `scalar` empty.
    // It is filled aside because `data` may point into mScalar.
    Variant scalar;
    if (data && IsNumber(tag) && size == GetScalarWidth(tag)) {
        std::memcpy(scalar.mScalar.data(), data, size);
        scalar.mTag = tag;
    }
    *this = std::move(scalar);
    return mTag;
}

const char* Variant::GetAsString() const
{
    return mTag == VariantTag::Text ? reinterpret_cast<const char*>(mOwned.data()) : nullptr;
}

std::span<const std::uint8_t> Variant::GetBytes() const
{
    if (IsNumber(mTag))
        return {mScalar.data(), GetScalarWidth(mTag)};
    return IsBorrowed(mTag) ? mBorrowed : mOwned;
}

const void* Variant::GetData(std::size_t& size) const
{
    const std::span<const std::uint8_t> bytes = GetBytes();
    size = bytes.size();
    return bytes.data();
}

const void* Variant::GetRestrictedData(std::size_t& size) const
{
    // Set first, because a withheld value never reaches GetData.
    size = 0;
    return mTag == VariantTag::BorrowedOpaque || mTag == VariantTag::Array ? nullptr : GetData(size);
}

bool Variant::operator==(const Variant& other) const
{
    if (mTag != other.mTag)
        return false;
    // Compared as numbers, not bytes, so 0.0 equals -0.0 and NaN does not equal itself.
    if (IsFraction(mTag))
        return GetAsDouble() == other.GetAsDouble();
    if (IsBorrowed(mTag))
        return mBorrowed.data() == other.mBorrowed.data() && mBorrowed.size() == other.mBorrowed.size();
    return std::ranges::equal(GetBytes(), other.GetBytes());
}

bool Variant::operator<(const Variant& other) const
{
    // True just when this value is empty and the other is not, so two empty values are not less
    // than each other.
    if (IsEmpty() || other.IsEmpty())
        return !other.IsEmpty();
    if (IsNumber(mTag) && IsNumber(other.mTag))
        return IsLessNumber(other);

    const std::span<const std::uint8_t> left = GetBytes();
    const std::span<const std::uint8_t> right = other.GetBytes();
    return left.size() != right.size() ? left.size() < right.size() : std::ranges::lexicographical_compare(left, right);
}

bool Variant::IsLessNumber(const Variant& other) const
{
    // A double holds every number of the narrower tags exactly, but not every 64-bit integer.
    if (mTag < VariantTag::Int64 && other.mTag < VariantTag::Int64)
        return GetAsDouble() < other.GetAsDouble();

    // The signs are settled first, because -1 read as unsigned would exceed every other 64-bit
    // integer.
    const bool isNegative = GetAsDouble() < 0;
    if (isNegative != (other.GetAsDouble() < 0))
        return isNegative;
    // Integers keep apart what a double merges, such as 2^53 and 2^53 + 1. Numbers that are not
    // negative are read unsigned, because 2^63 and above do not fit a signed integer.
    return isNegative ? GetAsInt64() < other.GetAsInt64() : GetAsUInt64() < other.GetAsUInt64();
}

} // namespace Kio
