/*
 * Reads the family and subfamily names out of a TrueType font or collection without loading the
 * whole file. The path leads from the collection header, if there is one, to each font's table
 * directory, from there to its name table, and on to the texts that the name records point to.
 * Reads go through one function that checks the range against the file's size before it asks the
 * caller's reader for bytes. Anything out of bounds throws Damaged, which ReadFontFileNames turns
 * into an empty result.
 */
#include "kioframework/renderer/fontrenderer/FontFileNames.h"

#include "kioframework/utilities/storage/TextConversion.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Kio {

namespace {

/// A big-endian number within a structure of the file.
struct FontField {
    std::size_t offset;
    std::size_t size;

    // The structure must reach to offset + size, since subspan does not check. The bytes 01 02
    // give 1 * 256 + 2 = 258, and up to four bytes fit the result.
    std::uint32_t In(std::span<const std::uint8_t> structure) const
    {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : structure.subspan(offset, size))
            value = value << CHAR_BIT | byte;
        return value;
    }
};

namespace CollectionHeader {
constexpr std::size_t kSize = 12;
constexpr FontField kTag{0, 4};
constexpr FontField kFontCount{8, 4};
constexpr std::uint32_t kCollectionTag = 0x74746366; // "ttcf"
constexpr FontField kFontOffset{0, 4};               // One for each font follows the header.
} // namespace CollectionHeader

namespace OffsetTable {
constexpr std::size_t kSize = 12;
constexpr FontField kTableCount{4, 2};
} // namespace OffsetTable

namespace TableRecord {
constexpr std::size_t kSize = 16;
constexpr FontField kTag{0, 4};
constexpr FontField kOffset{8, 4};
constexpr FontField kLength{12, 4};
constexpr std::uint32_t kNameTag = 0x6E616D65; // "name"
// Setting these bits turns ASCII capitals into small letters, 0x4E to 0x6E for instance, so the
// tag is found in either case.
constexpr std::uint32_t kLowerCaseBits = 0x20202020;
} // namespace TableRecord

namespace NameHeader {
constexpr std::size_t kSize = 6;
constexpr FontField kRecordCount{2, 2};
constexpr FontField kStorageOffset{4, 2};
} // namespace NameHeader

namespace NameRecord {
constexpr std::size_t kSize = 12;
constexpr FontField kPlatform{0, 2};
constexpr FontField kLanguage{4, 2};
constexpr FontField kNameId{6, 2};
constexpr FontField kLength{8, 2};
constexpr FontField kOffset{10, 2};
constexpr std::uint32_t kMacintosh = 1;
constexpr std::uint32_t kMacintoshEnglish = 0;
constexpr std::uint32_t kWindows = 3;
constexpr std::uint32_t kWindowsEnglish = 0x0409;
constexpr std::uint32_t kFamily = 1;
constexpr std::uint32_t kSubfamily = 2;
} // namespace NameRecord

// Holds the reader by reference, so a parser must not outlive the call that made it.
class FontNameParser {
public:
    /// Thrown within the parser only.
    struct Damaged {};

    FontNameParser(std::uint64_t size, const FontBytesReader& read) : mSize(size), mRead(read) {}

    std::vector<FontFileName> ReadAll() const
    {
        std::vector<FontFileName> names;
        int faceIndex = 0;
        for (const std::uint64_t font : FindFonts()) {
            if (const std::optional<std::uint64_t> table = FindNameTable(font))
                ReadNameTable(*table, faceIndex, names);
            // Counts fonts without a name table too, so that the index remains the font's place in
            // the collection.
            ++faceIndex;
        }
        return names;
    }

private:
    using Bytes = std::vector<std::uint8_t>;

    // Far beyond what real fonts hold.
    static constexpr std::uint32_t kMaxFonts = 256;
    static constexpr std::uint32_t kMaxTables = 256;
    static constexpr std::uint32_t kMaxNameRecords = 4096;
    static constexpr std::uint32_t kMaxNameBytes = 512;
    static constexpr std::size_t kMaxNamesOfFont = 8;

    static std::uint32_t AtMost(std::uint32_t limit, std::uint32_t value)
    {
        if (value > limit)
            throw Damaged();
        return value;
    }

    void RequireInside(std::uint64_t offset, std::uint64_t count) const
    {
        // The sum cannot wrap: offsets are built from fields of at most 32 bits and small sizes,
        // and added in 64 bits. A range that ends exactly at the end of the file is allowed.
        if (offset + count > mSize)
            throw Damaged();
    }

    Bytes Read(std::uint64_t offset, std::size_t count) const
    {
        // Checked before the buffer is allocated, so a false length costs no memory.
        RequireInside(offset, count);
        Bytes bytes(count);
        if (!mRead(offset, bytes))
            throw Damaged();
        return bytes;
    }

    std::vector<std::uint64_t> FindFonts() const
    {
        using namespace CollectionHeader;
        const Bytes header = Read(0, kSize);
        // A file without the collection tag is one font whose directory starts at offset 0.
        if (kTag.In(header) != kCollectionTag)
            return {0};
        std::vector<std::uint64_t> offsets(AtMost(kMaxFonts, kFontCount.In(header)));
        // The entry of font 2 is at 12 + 2 * 4 = 20.
        for (std::size_t font = 0; font < offsets.size(); ++font)
            offsets[font] = kFontOffset.In(Read(kSize + font * kFontOffset.size, kFontOffset.size));
        return offsets;
    }

    /// Looks at every table: a file that is cut short may still have its names, and must not displace a sound one.
    std::optional<std::uint64_t> FindNameTable(std::uint64_t font) const
    {
        using namespace TableRecord;
        const std::uint32_t count = AtMost(kMaxTables, OffsetTable::kTableCount.In(Read(font, OffsetTable::kSize)));
        const Bytes records = Read(font + OffsetTable::kSize, count * kSize);
        std::optional<std::uint64_t> nameTable;
        // Stops early at a record whose tag starts with a zero byte. The buffer holds whole
        // records, so each step of kSize stays inside it.
        for (std::span rest(records); !rest.empty() && rest.front() != 0; rest = rest.subspan(kSize)) {
            RequireInside(kOffset.In(rest), kLength.In(rest));
            // The first name table counts, but the loop goes on to check the ranges of the others.
            // Table offsets are from the start of the file, in a collection too.
            if (!nameTable && (kTag.In(rest) | kLowerCaseBits) == kNameTag)
                nameTable = kOffset.In(rest);
        }
        return nameTable;
    }

    /// Each family with the subfamily that comes with it is one name.
    void ReadNameTable(std::uint64_t table, int faceIndex, std::vector<FontFileName>& names) const
    {
        using namespace NameRecord;
        const Bytes header = Read(table, NameHeader::kSize);
        // Texts are addressed from this storage area, which is itself given relative to the table.
        const std::uint64_t storage = table + NameHeader::kStorageOffset.In(header);
        const std::uint32_t count = AtMost(kMaxNameRecords, NameHeader::kRecordCount.In(header));
        const Bytes records = Read(table + NameHeader::kSize, count * kSize);

        // The list already holds the names of earlier fonts in a collection, so the limit is
        // counted from its present size.
        const std::size_t limit = names.size() + kMaxNamesOfFont;
        String family;
        String subfamily;
        for (std::span rest(records); !rest.empty() && names.size() < limit; rest = rest.subspan(kSize)) {
            // The first English text wins. A record in another language leaves the string empty,
            // so the next record with the same id is tried.
            if (kNameId.In(rest) == kFamily && family.IsEmpty())
                family = ReadEnglishText(rest, storage);
            else if (kNameId.In(rest) == kSubfamily && subfamily.IsEmpty())
                subfamily = ReadEnglishText(rest, storage).ToLower();
            // Emptying both strings starts the next pair. Records in the order family A,
            // subfamily, family B, subfamily give two names for the same face; a family that never
            // gets a subfamily gives none.
            if (!family.IsEmpty() && !subfamily.IsEmpty())
                names.push_back({std::exchange(family, {}), std::exchange(subfamily, {}), faceIndex});
        }
    }

    /// Empty for a record in another language.
    String ReadEnglishText(std::span<const std::uint8_t> record, std::uint64_t storage) const
    {
        using namespace NameRecord;
        const bool narrow = kPlatform.In(record) == kMacintosh && kLanguage.In(record) == kMacintoshEnglish;
        const bool wide = kPlatform.In(record) == kWindows && kLanguage.In(record) == kWindowsEnglish;
        if (!narrow && !wide)
            return {};
        // A text over the limit rejects the whole file, not just this record.
        const Bytes text = Read(storage + kOffset.In(record), AtMost(kMaxNameBytes, kLength.In(record)));
        if (narrow)
            return String(std::string(text.begin(), text.end()).c_str());

        // Two bytes make one unit, high byte first; an odd last byte is dropped, so 7 bytes give 3
        // units.
        std::u16string units(text.size() / sizeof(char16_t), 0);
        for (std::size_t unit = 0; unit < units.size(); ++unit)
            units[unit] = static_cast<char16_t>(FontField{unit * sizeof(char16_t), sizeof(char16_t)}.In(text));
        return ConvertFromUTF16(units);
    }

    std::uint64_t mSize;
    const FontBytesReader& mRead;
};

} // namespace

std::vector<FontFileName> ReadFontFileNames(std::uint64_t size, const FontBytesReader& read)
{
    try {
        return FontNameParser(size, read).ReadAll();
    } catch (const FontNameParser::Damaged&) {
        // Names read before the damage are lost too: a collection whose second font is damaged
        // yields nothing for its first.
        return {};
    }
}

std::vector<FontFileName> ReadFontFileNames(std::span<const std::uint8_t> bytes)
{
    return ReadFontFileNames(bytes.size(), [&](std::uint64_t offset, std::span<std::uint8_t> buffer) {
        // The parser has checked the range against this same size, so subspan stays within the
        // bytes.
        std::ranges::copy(bytes.subspan(offset, buffer.size()), buffer.begin());
        return true;
    });
}

} // namespace Kio
