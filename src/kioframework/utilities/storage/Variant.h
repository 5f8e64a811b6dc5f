#pragma once

#include "kioframework/objectbase/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace Kio {

/// What a Variant holds. The numbers are stored in files.
enum class VariantTag : std::uint32_t {
    Empty = 0,
    Bool = 1,
    Int8 = 2,
    UInt8 = 3,
    Int16 = 4,
    UInt16 = 5,
    Int32 = 6,
    UInt32 = 7,
    Float = 8,
    Double = 9,
    Int64 = 10,
    UInt64 = 11,
    Borrowed = 12,       ///< Bytes that belong to someone else.
    BorrowedOpaque = 13, ///< The same, but withheld by GetRestrictedData.
    Blob = 14,
    Text = 15,  ///< UTF-8; the terminator is part of the data.
    Array = 16, ///< The records of its items, one after another.
};

/// Booleans count as numbers.
constexpr bool IsNumber(VariantTag tag)
{
    return tag >= VariantTag::Bool && tag <= VariantTag::UInt64;
}

constexpr bool IsFraction(VariantTag tag)
{
    return tag == VariantTag::Float || tag == VariantTag::Double;
}

constexpr bool IsBorrowed(VariantTag tag)
{
    return tag == VariantTag::Borrowed || tag == VariantTag::BorrowedOpaque;
}

/// A tagged value: nothing, a number, bytes, a text or an array of such values. Any value reads as any number.
///
/// Its stored form is a *record*: three little-endian 32-bit words (size of the record, 1, tag) and then the data.
/// Every setter may be given data that lies in the value itself.
class Variant {
public:
    static constexpr std::size_t kRecordHeaderSize = 12;

    Variant() = default;
    explicit Variant(bool value);
    explicit Variant(std::int8_t value);
    explicit Variant(std::uint8_t value);
    explicit Variant(std::int16_t value);
    explicit Variant(std::uint16_t value);
    explicit Variant(std::int32_t value);
    explicit Variant(std::uint32_t value);
    explicit Variant(float value);
    explicit Variant(double value);

    /// Values of different tags are never equal, so a size_t or a pointer must not pick a tag by accident.
    template <class T>
    requires std::is_scalar_v<T>
    explicit Variant(T) = delete;

    static Variant FromInt64(std::int64_t value);
    static Variant FromUInt64(std::uint64_t value);
    static Variant FromBlob(std::span<const std::uint8_t> bytes);
    /// The bytes must outlive the value and all its copies.
    static Variant FromBorrowed(const void* data, std::size_t size);
    static Variant FromBorrowedOpaque(const void* data, std::size_t size);

    Variant(const Variant&) = default;
    Variant& operator=(const Variant&) = default;
    /// Leave the source empty.
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant&& other) noexcept;
    virtual ~Variant() = default;

    VariantTag GetTag() const { return mTag; }
    bool IsEmpty() const { return mTag == VariantTag::Empty; }
    void Clear();

    // The setters copy their data and return the resulting tag.

    /// Null data gives `size` zeros.
    VariantTag SetBlob(const void* data, std::size_t size);
    VariantTag SetString(const char* text);
    VariantTag SetArray(const Variant* items, int count);
    VariantTag SetArray(std::span<const Variant> items);
    /// Data that does not suit the tag (a number of the wrong width, a text without terminator) leaves the value
    /// empty. The borrowed tags give a blob.
    VariantTag SetFromBytes(VariantTag tag, const void* data, std::size_t size);

    // An integer is cut to the getter's width. A fraction is rounded half away from zero; out of range or NaN it
    // reads as the lowest 32-bit integer (64-bit for GetAsUInt32 and the 64-bit getters). Bytes read as a little-endian
    // integer, a text as its length, an array and the empty value as 0.

    bool GetAsBool() const;
    std::int8_t GetAsInt8() const;
    std::int16_t GetAsInt16() const;
    std::int32_t GetAsInt32() const;
    std::int64_t GetAsInt64() const;
    std::uint8_t GetAsUInt8() const;
    std::uint16_t GetAsUInt16() const;
    std::uint32_t GetAsUInt32() const;
    std::uint64_t GetAsUInt64() const;
    float GetAsFloat() const;
    double GetAsDouble() const;

    /// Null unless the value is a text.
    const char* GetAsString() const;

    /// The data as a record holds it. Valid until the value changes or moves.
    std::span<const std::uint8_t> GetBytes() const;
    const void* GetData(std::size_t& size) const;
    /// Like GetData, but null and 0 for an array and for opaque bytes.
    const void* GetRestrictedData(std::size_t& size) const;

    /// 0 unless the value is an array. A record with an impossible size ends the array.
    std::size_t GetArrayCount() const;
    /// 0, or -1 and an empty `out` when there is no such item or its record is corrupt.
    int GetArrayItem(std::size_t index, Variant& out) const;

    std::size_t GetRecordSize() const { return kRecordHeaderSize + GetBytes().size(); }
    /// Writes one record and returns its size. E_FAIL when it does not fit, and for borrowed data of size 0.
    static Result Serialize(const Variant& value, void* out, std::size_t outSize);
    /// Reads the record at the start of `size` untrusted bytes. E_FAIL for a corrupt record, for the borrowed tags and
    /// for an empty blob; the value is unchanged only when the header alone decided that.
    Result Deserialize(const void* record, std::size_t size);

    /// The same tag and equal data; borrowed data must be at the same address.
    bool operator==(const Variant& other) const;
    /// The empty value first. Numbers compare numerically whatever their tags; otherwise the shorter data is less,
    /// and data of one size compares byte by byte.
    bool operator<(const Variant& other) const;

private:
    template <class T>
    static Variant MakeScalar(VariantTag tag, T value);
    static Variant MakeBorrowed(VariantTag tag, const void* data, std::size_t size);
    VariantTag SetOwned(VariantTag tag, std::vector<std::uint8_t> data);
    bool IsLessNumber(const Variant& other) const;

    VariantTag mTag = VariantTag::Empty;
    alignas(std::uint64_t) std::array<std::uint8_t, sizeof(std::uint64_t)> mScalar = {};
    std::span<const std::uint8_t> mBorrowed;
    std::vector<std::uint8_t> mOwned;
};

} // namespace Kio
