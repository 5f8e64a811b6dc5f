/*
 * Exercises a tagged value that holds a number, text, a blob, a borrowed pointer or an array, and
 * the byte record it is stored in. Arrays keep their items as consecutive records in one block, so
 * reading an item and deserializing a value face the same kinds of damage. The helpers build
 * values and raw records by hand; the tests use them to compare exact bytes, to make round trips
 * and to feed in corrupt data. Conversion, equality and ordering are covered separately.
 */
#include "kioframework/utilities/storage/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Kio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A pointer could otherwise turn silently into a bool, so text has to go through SetString().
static_assert(!std::is_constructible_v<Variant, std::size_t> && !std::is_constructible_v<Variant, const char*>);

Variant Blob(const Bytes& bytes)
{
    return Variant::FromBlob(bytes);
}

Variant Text(const char* text)
{
    Variant value;
    value.SetString(text);
    return value;
}

Variant ArrayOf(const std::vector<Variant>& items)
{
    Variant value;
    value.SetArray(items);
    return value;
}

// Lays out three little-endian 32-bit fields, size, marker and tag, and then the payload. `size`
// is passed in and not computed, so that tests can make it disagree with the payload.
Bytes Record(std::uint8_t size, std::uint8_t marker, std::uint8_t tag, const Bytes& payload = {})
{
    Bytes record = {size, 0, 0, 0, marker, 0, 0, 0, tag, 0, 0, 0};
    record.insert(record.end(), payload.begin(), payload.end());
    return record;
}

Bytes Serialized(const Variant& value)
{
    Bytes record(value.GetRecordSize());
    EXPECT_EQ(Variant::Serialize(value, record.data(), record.size()), std::ssize(record));
    return record;
}

/// An array whose block is a sound item and then `rest`.
Variant ArrayEndingIn(const Bytes& rest)
{
    Bytes block = Serialized(Variant(true));
    block.insert(block.end(), rest.begin(), rest.end());
    Variant array;
    // The block is stored as it stands, so damage in `rest` is met only when the items are read.
    array.SetFromBytes(VariantTag::Array, block.data(), block.size());
    return array;
}

std::vector<Variant> OneOfEveryStorableKind()
{
    return {Variant(),
            Variant(true),
            Variant(std::int8_t{-1}),
            Variant(std::uint8_t{1}),
            Variant(std::int16_t{-1}),
            Variant(std::uint16_t{1}),
            Variant(1),
            Variant(1u),
            Variant(1.0f),
            Variant(1.0),
            Variant::FromInt64(1),
            Variant::FromUInt64(1),
            Blob({1}),
            Text("é"),
            ArrayOf({}),
            ArrayOf({Text(""), ArrayOf({Variant(1)})})};
}

TEST(Variant, AnyValueReadsAsANumber)
{
    static const std::uint8_t borrowed[] = {0x34, 0x12};
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Wide integers keep their low 32
    // bits, while a double out of range gives the smallest integer. Text counts as its length, and
    // a blob as a little-endian number. The bool is not derived from the rounded number: 0.25 and
    // a blob holding one zero byte are both true.
    const std::tuple<Variant, bool, std::int32_t, std::int64_t, double> cases[] = {
        {Variant(), false, 0, 0, 0},
        {Variant(true), true, 1, 1, 1},
        {Variant(std::int8_t{-2}), true, -2, -2, -2},
        {Variant(std::uint16_t{0xFFFF}), true, 0xFFFF, 0xFFFF, 0xFFFF},
        {Variant(UINT32_MAX), true, -1, UINT32_MAX, UINT32_MAX},
        {Variant::FromInt64(1LL << 32), true, 0, 1LL << 32, 0x1p32},
        {Variant::FromUInt64(UINT64_MAX), true, -1, -1, 0x1p64},
        {Variant(2.5f), true, 3, 3, 2.5},
        {Variant(8388609.0f), true, 8388609, 8388610, 8388609},
        {Variant(-2.5), true, -3, -3, -2.5},
        {Variant(0.25), true, 0, 0, 0.25},
        {Variant(1e10), true, INT32_MIN, 10'000'000'000, 1e10},
        {Variant(1e30), true, INT32_MIN, INT64_MIN, 1e30},
        {Blob({0xFE}), true, 0xFE, 0xFE, 0xFE},
        {Blob({0}), true, 0, 0, 0},
        {Blob({}), false, 0, 0, 0},
        {Variant::FromBorrowed(borrowed, sizeof borrowed), true, 0x1234, 0x1234, 0x1234},
        {Variant::FromBorrowed(nullptr, 4), false, 0, 0, 0},
        {Text("abc"), true, 3, 3, 3},
        {Text(""), false, 0, 0, 0},
        {ArrayOf({Variant(1)}), false, 0, 0, 0},
    };
    for (const auto& [value, asBool, asInt32, asInt64, asDouble] : cases) {
        EXPECT_EQ(std::tuple(value.GetAsBool(), value.GetAsInt32(), value.GetAsInt64(), value.GetAsDouble()),
                  std::tuple(asBool, asInt32, asInt64, asDouble))
            << "tag " << static_cast<int>(value.GetTag());
    }
}

TEST(Variant, EachGetterHasItsOwnWidth)
{
    // The low byte of 0x12F4 is 0xF4, which is -12 as a signed byte.
    EXPECT_EQ(Variant(0x12F4).GetAsInt8(), -12);
    EXPECT_EQ(Variant(-1).GetAsUInt16(), 0xFFFF);
    EXPECT_EQ(Variant(3e9).GetAsUInt32(), 3'000'000'000u);
    EXPECT_EQ(Variant(0x1.8p63).GetAsUInt64(), 3ULL << 62);
    EXPECT_EQ(Variant(NAN).GetAsInt32(), INT32_MIN);
    EXPECT_TRUE(Variant(NAN).GetAsBool());
    // Only the first four bytes count; with the fifth the number would be 2^32 + 1.
    EXPECT_EQ(Blob({1, 0, 0, 0, 1}).GetAsFloat(), 1);

    Variant oddBool;
    // The byte is kept as given, so a Bool can hold 7, and the getters differ in whether they
    // reduce it to 1.
    oddBool.SetFromBytes(VariantTag::Bool, "\7", 1);
    EXPECT_EQ(oddBool.GetAsUInt8(), 1);
    EXPECT_EQ(oddBool.GetAsInt16(), 7);
}

TEST(Variant, WideIntegerBecomesAFloatInOneRounding)
{
    // Each is half a float step above a float, plus 1, which rounding through double would drop.
    const struct {
        Variant value;
        float asFloat;
    } cases[] = {
        {Variant::FromInt64((1LL << 60) + (1LL << 36) + 1), 0x1p60f + 0x1p37f},
        {Variant::FromInt64(-((1LL << 60) + (1LL << 36) + 1)), -(0x1p60f + 0x1p37f)},
        {Variant::FromUInt64((1ULL << 63) + (1ULL << 39) + 1), 0x1p63f + 0x1p40f},
        {Variant(0x7FFFFFFF), 0x1p31f},
    };
    // Near 2^60 floats are 2^37 apart and doubles 2^8 apart. Going through a double would lose the
    // added 1 and leave an exact half, which rounds to the even neighbour 2^60 and not up to 2^60
    // + 2^37.
    for (const auto& [value, asFloat] : cases)
        EXPECT_EQ(value.GetAsFloat(), asFloat) << "tag " << static_cast<int>(value.GetTag());
}

TEST(Variant, DataIsGivenOutOnlyForTheRightTags)
{
    const char bytes[] = "ab";
    std::size_t size = 0;
    EXPECT_EQ(Variant::FromBorrowedOpaque(bytes, 2).GetData(size), bytes);
    EXPECT_EQ(Variant::FromBorrowed(bytes, 2).GetRestrictedData(size), bytes);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(Variant::FromBorrowedOpaque(bytes, 2).GetRestrictedData(size), nullptr);
    EXPECT_EQ(ArrayOf({Variant()}).GetRestrictedData(size), nullptr);
    // A refused request also sets the size to zero, so the 2 from the earlier call does not
    // linger.
    EXPECT_EQ(size, 0u);
    // The tag decides, not the content: these bytes would make a terminated string, but they are a
    // blob.
    EXPECT_EQ(Blob({'a', 0}).GetAsString(), nullptr);
}

TEST(Variant, CanBeSetFromItsOwnData)
{
    Variant value = Text("abcd");
    // The detour through the address is still a self-assignment, though one that compilers do not
    // warn about.
    value = *&value;
    // From here on each setter reads from storage that it is about to replace, so it must copy
    // before it releases. The value goes from `abcd` to `bcd`, to the blob `cd`, into an array of
    // itself and back out, and ends as the single byte `c`.
    value.SetString(value.GetAsString() + 1);
    EXPECT_STREQ(value.GetAsString(), "bcd");
    value.SetBlob(value.GetBytes().data() + 1, 2);
    value.SetArray(&value, 1);
    EXPECT_EQ(value.GetArrayItem(0, value), 0);
    EXPECT_EQ(value, Blob({'c', 'd'}));
    value.SetFromBytes(VariantTag::UInt8, value.GetBytes().data(), 1);
    EXPECT_EQ(value, Variant(std::uint8_t{'c'}));
}

TEST(Variant, MissingDataReadsAsZeros)
{
    Variant value;
    // The size is honoured without a source, giving two zero bytes.
    value.SetBlob(nullptr, 2);
    EXPECT_EQ(value, Blob({0, 0}));
    EXPECT_EQ(Text(nullptr), Text(""));
}

TEST(Variant, RecordIsSizeMarkerTagAndData)
{
    // The size field includes the 12 header bytes: an int takes 16, `a` with its terminator 14,
    // and an array around a 13-byte record 25.
    EXPECT_EQ(Serialized(Variant()), Record(12, 1, 0));
    EXPECT_EQ(Serialized(Variant(0x01020304)), Record(16, 1, 6, {4, 3, 2, 1}));
    EXPECT_EQ(Serialized(Text("a")), Record(14, 1, 15, {'a', 0}));
    EXPECT_EQ(Serialized(ArrayOf({Blob({9})})), Record(25, 1, 16, Record(13, 1, 14, {9})));

    // One byte less than the 16 that the int needs.
    Bytes out(15);
    EXPECT_EQ(Variant::Serialize(Variant(1), out.data(), out.size()), E_FAIL);
    EXPECT_EQ(Variant::Serialize(Variant(), nullptr, out.size()), E_FAIL);
    // A borrowed pointer has no stored form, so this fails although the buffer has room for a
    // header.
    EXPECT_EQ(Variant::Serialize(Variant::FromBorrowed(out.data(), 0), out.data(), out.size()), E_FAIL);
}

TEST(Variant, EveryKindSurvivesARecordAndAnArray)
{
    const std::vector<Variant> values = OneOfEveryStorableKind();
    const Variant array = ArrayOf(values);
    ASSERT_EQ(array.GetArrayCount(), values.size());

    Variant read(7);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(array.GetArrayItem(i, read), 0);
        EXPECT_EQ(read, values[i]) << i;
        const Bytes record = Serialized(values[i]);
        // Resets the target to something else, so that a Deserialize() that returned S_OK without
        // storing anything would be noticed.
        read = Variant(7);
        EXPECT_EQ(read.Deserialize(record.data(), record.size()), S_OK);
        EXPECT_EQ(read, values[i]) << i;
    }
    EXPECT_EQ(array.GetArrayItem(values.size(), read), -1);
    EXPECT_TRUE(read.IsEmpty());
    // These bytes are a valid item record, but a blob is not searched for items.
    EXPECT_EQ(Blob(Record(12, 1, 0)).GetArrayItem(0, read), -1);
}

TEST(Variant, CorruptRecordIsRefused)
{
    const Variant before(7);
    // A bad header, such as a size of 11 or a marker of 2, leaves the old value alone. If the
    // header passes but the data does not suit the tag, the call fails after the value has been
    // replaced: an int with two bytes leaves it empty. In the text case with three payload bytes,
    // the terminator lies outside the stated size of 14 and does not count.
    const std::pair<Bytes, Variant> cases[] = {
        {Bytes(11), before},
        {Record(11, 1, 0), before},
        {Record(14, 1, 14, {1}), before},
        {Record(13, 2, 14, {1}), before},
        {Record(13, 1, 17, {1}), before},
        {Record(13, 1, 0, {1}), before},
        {Record(12, 1, 5), before},
        {Record(12, 1, 14), before},
        {Record(14, 1, 6, {1, 2}), Variant()},
        {Record(14, 1, 15, {'a', 'b'}), Variant()},
        {Record(14, 1, 15, {'a', 'b', 0}), Variant()},
        {Record(13, 1, 12, {1}), Blob({1})},
    };
    for (const auto& [record, after] : cases) {
        Variant value = before;
        EXPECT_EQ(value.Deserialize(record.data(), record.size()), E_FAIL) << testing::PrintToString(record);
        EXPECT_EQ(value, after) << testing::PrintToString(record);
    }
}

TEST(Variant, ImpossibleRecordSizeEndsAnArray)
{
    // The size is what leads to the next record, so the walk must stop at one it cannot follow: 0
    // would never advance, 11 is less than a header, and 200 runs past the block. Five bytes
    // cannot hold a header at all.
    for (const Bytes& rest : {Record(0, 1, 0), Record(11, 1, 0), Record(200, 1, 14, {1}), Bytes(5, 1)}) {
        Variant item;
        EXPECT_EQ(ArrayEndingIn(rest).GetArrayCount(), 1u);
        EXPECT_EQ(ArrayEndingIn(rest).GetArrayItem(1, item), -1);
    }
}

TEST(Variant, CorruptArrayItemIsReported)
{
    // These sizes fit the block, so the walk still counts the item. Only reading it uncovers the
    // bad marker, tag or data, and that also clears the target.
    for (const Bytes& rest : {Record(13, 0, 14, {1}), Record(12, 1, 17), Record(13, 1, 6, {1}), Record(12, 1, 6),
                              Record(13, 1, 15, {'a'})}) {
        Variant item(7);
        EXPECT_EQ(ArrayEndingIn(rest).GetArrayCount(), 2u);
        EXPECT_EQ(ArrayEndingIn(rest).GetArrayItem(1, item), -1);
        EXPECT_TRUE(item.IsEmpty());
    }
}

TEST(Variant, ItemsWithoutAStoredFormDoNotDerailAnArray)
{
    // Every item keeps its place, so the 5 stays at index 3. Borrowed bytes come back as a blob,
    // and borrowed or blob items without bytes come back empty.
    const Variant array = ArrayOf({Variant::FromBorrowed("", 0), Variant::FromBorrowed("a", 1), Blob({}), Variant(5)});
    const Variant expected[] = {Variant(), Blob({'a'}), Variant(), Variant(5)};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        Variant item;
        EXPECT_EQ(array.GetArrayItem(i, item), 0);
        EXPECT_EQ(item, expected[i]) << i;
    }
}

/// Walks a value to its leaves; each level must be smaller than the one around it.
void ExpectNestingShrinks(const Variant& value)
{
    for (std::size_t i = 0; i < value.GetArrayCount(); ++i) {
        Variant item;
        value.GetArrayItem(i, item);
        // A failed ASSERT_LT returns from this call, so the recursion ends even if an item were as
        // large as its array.
        ASSERT_LT(item.GetRecordSize(), value.GetRecordSize());
        ExpectNestingShrinks(item);
    }
}

TEST(Variant, RandomDamageNeverReadsOutsideTheRecord)
{
    const Bytes sound = Serialized(ArrayOf(OneOfEveryStorableKind()));
    // The default seed makes every run damage the same bytes.
    std::minstd_rand random;
    for (int round = 0; round < 1000; ++round) {
        Bytes damaged = sound;
        // Values below 32 often pass for small sizes, markers and tags, which takes the damage
        // past the first checks and into the nested records.
        for (int hit = 0; hit < 4; ++hit)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random() % 32);
        Variant value;
        // The result is ignored because either outcome is allowed; whatever value is left gets
        // walked.
        value.Deserialize(damaged.data(), damaged.size());
        ExpectNestingShrinks(value);
    }
}

TEST(Variant, EqualityNeedsTheSameTag)
{
    const std::vector<Variant> values = OneOfEveryStorableKind();
    // Most entries hold a one under different tags, so a value may equal only itself, which the
    // address comparison expresses.
    for (const Variant& left : values)
        for (const Variant& right : values)
            EXPECT_EQ(left == right, &left == &right);

    const char twice[] = "aa";
    EXPECT_NE(Variant(NAN), Variant(NAN));
    EXPECT_EQ(Variant(0.0), Variant(-0.0));
    // Borrowed values compare by address, so equal bytes in two places are not equal.
    EXPECT_NE(Variant::FromBorrowed(twice, 1), Variant::FromBorrowed(twice + 1, 1));
}

TEST(Variant, OrdersNumbersByValueAndDataByLength)
{
    // The integers around 2^63 would all be the same as doubles, so they have to be compared
    // exactly. Data goes by length first, which puts {0x80} before {0, 0}, then by unsigned bytes.
    // Text counts its terminator, so `z` is as long as {0, 0}.
    const std::vector<Variant> ascendingRuns[] = {
        {Variant(), Variant::FromInt64(INT64_MIN), Variant(-2), Variant(std::int8_t{-1}), Variant(false),
         Variant(1.25f), Variant(1.5), Variant(UINT32_MAX), Variant::FromInt64(INT64_MAX - 1),
         Variant::FromInt64(INT64_MAX), Variant::FromUInt64(1ULL << 63), Variant::FromUInt64(UINT64_MAX)},
        {Variant(), Blob({}), Blob({0x7F}), Blob({0x80}), Blob({0, 0}), Text("z"), Text("aa"), Variant(0)},
    };
    // Every pair is tried both ways and each value against itself, so the order must also be
    // strict.
    for (const std::vector<Variant>& run : ascendingRuns)
        for (std::size_t i = 0; i < run.size(); ++i)
            for (std::size_t j = 0; j < run.size(); ++j)
                EXPECT_EQ(run[i] < run[j], i < j) << i << " against " << j;
}

} // namespace
} // namespace Kio
