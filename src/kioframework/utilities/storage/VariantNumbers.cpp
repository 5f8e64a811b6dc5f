#include "kioframework/utilities/storage/Variant.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Kio {

static_assert(std::endian::native == std::endian::little, "numbers are kept in their stored byte order");

namespace {

/// The first bytes as a T; missing high bytes are 0.
template <class T>
T Read(std::span<const std::uint8_t> bytes)
{
    T value = 0;
    if (!bytes.empty())
        std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
    return value;
}

template <class Fraction>
double RoundHalfAway(Fraction value)
{
    return std::trunc(value < 0 ? value - Fraction(0.5) : value + Fraction(0.5));
}

/// A whole number as a signed Integer; the lowest one when it does not fit or is NaN.
template <class Integer>
Integer FitInto(double whole)
{
    constexpr Integer kLowest = std::numeric_limits<Integer>::min();
    constexpr auto kBound = -static_cast<double>(kLowest);
    return whole >= -kBound && whole < kBound ? static_cast<Integer>(whole) : kLowest;
}

/// The value in 64 bits, sign-extended where its tag is signed. A fraction is rounded into a `Rounded`.
template <class Rounded>
std::int64_t GetAsInteger(const Variant& value)
{
    const std::span<const std::uint8_t> bytes = value.GetBytes();
    switch (value.GetTag()) {
    case VariantTag::Int8:
        return Read<std::int8_t>(bytes);
    case VariantTag::Int16:
        return Read<std::int16_t>(bytes);
    case VariantTag::Int32:
        return Read<std::int32_t>(bytes);
    case VariantTag::Float:
    case VariantTag::Double:
        return FitInto<Rounded>(RoundHalfAway(value.GetAsDouble()));
    case VariantTag::Text:
        return std::ssize(bytes) - 1;
    case VariantTag::Array:
        return 0;
    default:
        return Read<std::int64_t>(bytes);
    }
}

} // namespace

bool Variant::GetAsBool() const
{
    if (IsBorrowed(mTag))
        return mBorrowed.data() != nullptr;
    if (mTag == VariantTag::Blob)
        return !mOwned.empty();
    return GetAsDouble() != 0;
}

std::int8_t Variant::GetAsInt8() const
{
    return static_cast<std::int8_t>(mTag == VariantTag::Bool ? GetAsBool() : GetAsInt32());
}

std::int16_t Variant::GetAsInt16() const
{
    return static_cast<std::int16_t>(GetAsInt32());
}

std::int32_t Variant::GetAsInt32() const
{
    return static_cast<std::int32_t>(GetAsInteger<std::int32_t>(*this));
}

std::int64_t Variant::GetAsInt64() const
{
    if (mTag == VariantTag::Float)
        return FitInto<std::int64_t>(RoundHalfAway(GetAsFloat()));
    return GetAsInteger<std::int64_t>(*this);
}

std::uint8_t Variant::GetAsUInt8() const
{
    return static_cast<std::uint8_t>(GetAsInt8());
}

std::uint16_t Variant::GetAsUInt16() const
{
    return static_cast<std::uint16_t>(GetAsInt32());
}

std::uint32_t Variant::GetAsUInt32() const
{
    return static_cast<std::uint32_t>(GetAsInteger<std::int64_t>(*this));
}

std::uint64_t Variant::GetAsUInt64() const
{
    // Only this getter has room for the numbers from 2^63 up, which are all whole.
    if (IsFraction(mTag) && GetAsDouble() >= 0x1p63 && GetAsDouble() < 0x1p64)
        return static_cast<std::uint64_t>(GetAsDouble());
    return static_cast<std::uint64_t>(GetAsInteger<std::int64_t>(*this));
}

float Variant::GetAsFloat() const
{
    // Each number is converted once: a 64-bit integer that went through double first could round twice.
    switch (mTag) {
    case VariantTag::Float:
    case VariantTag::Double:
        return static_cast<float>(GetAsDouble());
    case VariantTag::UInt64:
        return static_cast<float>(GetAsUInt64());
    default:
        return IsNumber(mTag) ? static_cast<float>(GetAsInt64()) : static_cast<float>(GetAsInt32());
    }
}

double Variant::GetAsDouble() const
{
    switch (mTag) {
    case VariantTag::Float:
        return Read<float>(GetBytes());
    case VariantTag::Double:
        return Read<double>(GetBytes());
    case VariantTag::UInt64:
        return static_cast<double>(GetAsUInt64());
    default:
        return static_cast<double>(GetAsInt64());
    }
}

} // namespace Kio
