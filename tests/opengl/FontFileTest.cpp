/*
 * Assembles tiny font files byte by byte, then checks which names are read from them and which
 * file the registry picks for a face and style. The builders stack up: numbers become big-endian
 * bytes, names become a font, and fonts become a collection with corrected offsets. The parser
 * tests pass such bytes directly to the reader, while the registry tests write them to temporary
 * folders and scan these. The registry is static, so the fixture clears it after each test.
 */
#include "kioframework/renderer/RendererHost.h"
#include "kioframework/renderer/fontrenderer/FontFileInfo.h"
#include "kioframework/renderer/fontrenderer/FontFileNames.h"
#include "kioframework/renderer/fontrenderer/FreetypeFontRenderer.h"
#include "support/system/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Kio;
using namespace Kio::FontStyle;
namespace fs = std::filesystem;

// Takes the bytes from the highest to the lowest, as size is already reduced when the shift is
// computed: 0x409 in two bytes is shifted by 8, then by 0, giving 04 09. Bits beyond the given
// size are dropped silently.
std::string BigEndian(std::size_t value, int size)
{
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

// Here id 1 is a family and id 2 a subfamily. The text holds one byte per character, which is
// widened to two for platform 3.
struct NameText {
    unsigned platform;
    unsigned language;
    unsigned id;
    std::string text;
};

/// A font with a table of names and, last in the file, one of outlines.
std::string MakeFontWith(const std::vector<NameText>& names)
{
    // Six bytes of header and twelve for each record come before the texts, so with two names the
    // storage starts at byte 30.
    std::string table = BigEndian(0, 2) + BigEndian(names.size(), 2) + BigEndian(6 + 12 * names.size(), 2);
    std::string storage;
    for (const auto& [platform, language, id, text] : names) {
        // The length field counts bytes, not characters: "Bold" takes 8 on platform 3 and 4
        // elsewhere. The offset field is the size of the storage before this text is added.
        const int unitSize = platform == 3 ? 2 : 1;
        for (const std::size_t field :
             std::initializer_list<std::size_t>{platform, 0, language, id, text.size() * unitSize, storage.size()})
            table += BigEndian(field, 2);
        // Unsigned, because a negative char would be sign-extended and \xE9 would become FF E9
        // instead of 00 E9.
        for (const unsigned char character : text)
            storage += BigEndian(character, unitSize);
    }
    table += storage;

    // The file header has 12 bytes and each of the two directory records 16, so the first table
    // starts at byte 44. Offsets count from the start of the file.
    constexpr std::size_t kTableStart = 12 + 2 * 16;
    const auto record = [](const char* tag, std::size_t offset, std::size_t length) {
        return tag + BigEndian(0, 4) + BigEndian(offset, 4) + BigEndian(length, 4);
    };
    // With the outlines at the very end, a file that lacks its last byte still has all its names
    // but a table that reaches beyond the end. The tests of truncated files rely on this.
    return BigEndian(0x10000, 4) + BigEndian(2, 2) + BigEndian(0, 6) + record("NAME", kTableStart, table.size()) +
           record("glyf", kTableStart + table.size(), 4) + table + "....";
}

std::string MakeFont(const std::string& family, const std::string& subfamily)
{
    return MakeFontWith({{3, 0x409, 1, family}, {3, 0x409, 2, subfamily}});
}

/// Joins whole font files, whose table offsets move with them.
std::string MakeCollection(std::vector<std::string> fonts)
{
    std::string header = "ttcf" + BigEndian(0x10000, 4) + BigEndian(fonts.size(), 4);
    std::string body;
    for (std::string& font : fonts) {
        // Counts the complete header, although its later offsets are not written yet. Two fonts of
        // 88 bytes start at 20 and 108.
        const std::size_t start = 12 + 4 * fonts.size() + body.size();
        header += BigEndian(start, 4);
        // Byte 5 is the low half of the table count, which suffices for fonts with fewer than 128
        // tables.
        for (int table = 0; table < font[5]; ++table) {
            // The offset lies 8 bytes into a directory record, after tag and checksum. In a second
            // font that starts at 108, a table at 44 moves to 152.
            const std::size_t field = 12 + 16 * table + 8;
            std::size_t offset = 0;
            for (const unsigned char byte : font.substr(field, 4))
                offset = offset << 8 | byte;
            font.replace(field, 4, BigEndian(offset + start, 4));
        }
        body += font;
    }
    return header + body;
}

/// From a block of exactly that size, so that a sanitizer sees any read beyond it.
std::vector<FontFileName> NamesIn(const std::string& file)
{
    return ReadFontFileNames(std::vector<std::uint8_t>(file.begin(), file.end()));
}

TEST(FontFileNames, AreTheEnglishPairsOfFamilyAndSubfamily)
{
    const std::string font = MakeFontWith({{0, 0, 1, "Other platform"},
                                           {1, 0, 1, ""},
                                           {1, 0, 1, "Narrow"},
                                           {1, 0, 1, "Second"},
                                           {1, 0, 2, "BOLD"},
                                           {3, 0x407, 1, "Other language"},
                                           {3, 0x409, 0, "Copyright"},
                                           {3, 0x409, 1, "Wid\xE9"},
                                           {3, 0x409, 2, "Italic"}});
    // Platforms 1 and 3 yield a pair each. An empty text is passed over, the first usable one wins
    // over "Second", and just the subfamily is put into lower case. The last member is the index
    // of the font within its file.
    EXPECT_EQ(NamesIn(font), (std::vector<FontFileName>{{L"Narrow", L"bold", 0}, {L"Widé", L"italic", 0}}));
}

TEST(FontFileNames, EveryTruncationGivesNoneAndNoDamageLeadsOutOfBounds)
{
    const std::string file = MakeCollection({MakeFont("A", "Bold"), MakeFont("B", "Book")});
    ASSERT_EQ(NamesIn(file), (std::vector<FontFileName>{{L"A", L"bold", 0}, {L"B", L"book", 1}}));
    for (std::size_t place = 0; place < file.size(); ++place) {
        // Losing the last byte damages the second font alone, yet the first one is not reported
        // either.
        EXPECT_THAT(NamesIn(file.substr(0, place)), testing::IsEmpty()) << place;
        // Damage may leave names readable, but no more than the two fonts have. Near the end,
        // replace() overwrites what is left and appends the rest, so the file can grow by up to
        // three bytes.
        for (const char* damage : {"\x01", "\x7F", "\xFF", "\xFF\xFF\xFF\xFF"})
            EXPECT_LE(NamesIn(std::string(file).replace(place, std::strlen(damage), damage)).size(), 2) << place;
    }
    // The size is right here but reading fails, which must give no names rather than an error.
    EXPECT_THAT(ReadFontFileNames(file.size(), [](auto, auto) { return false; }), testing::IsEmpty());
}

class FontRegistryTest : public testing::Test, private RendererHost {
protected:
    void TearDown() override { LFontFileInfo::ClearRegistry(); }

    /// Each file lies deep in a folder of its own, and the folders are scanned in order.
    void Install(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // A folder that does not exist comes first and must not end the scan. The running number
        // gives a later Install new folders, so files of an earlier one are not found again.
        std::vector<fs::path> folders{mRoot / "missing"};
        for (const auto& [name, bytes] : files) {
            const fs::path folder = folders.emplace_back(mRoot / std::to_string(mFolderCount++)) / "a" / "b";
            fs::create_directories(folder);
            // The link leads back to the root. A scan that followed it would run in circles and
            // meet the files of other folders out of order.
            fs::create_directory_symlink(mRoot.GetPath(), folder / "circle");
            WriteFile(folder / name, bytes);
        }
        LFontFileInfo::ScanFontFolder(folders);
    }

    /// The initials of the files for these styles.
    static std::string FilesOf(const String& face, std::initializer_list<int> styles = {0, 1, 2, 3})
    {
        std::string initials;
        for (const int style : styles) {
            const std::int32_t id = LFontFileInfo::GetFileID(*LFont::Get(face, 10, style));
            initials += LFontFileInfo::GetFileById(id).path.filename().string().substr(0, 1);
        }
        return initials;
    }

private:
    String GetDefaultFontFace() const override { return L"Default"; }
    void ShowOpenGLError(const String&) override {}

    TemporaryFolder mRoot;
    int mFolderCount = 0;
};

TEST_F(FontRegistryTest, ObliqueIsItalicAndOtherSubfamiliesNeverDisplaceTheRegularFile)
{
    Install({{"1.ttf", MakeFont("A", "Light")},
             {"2.TTF", MakeFont("A", "Book")},
             {"3.ttf", MakeFont("A", "Oblique")},
             {"4.ttf", MakeFont("A", "Bold Oblique")},
             {"5.ttf", MakeFont("A", "Bold")},
             {"6.ttf", MakeFont("A", "Condensed")},
             {"7.ttf", MakeFont("B", "Medium")},
             {"8.txt", MakeFont("B", "Regular")}});
    // Styles 0 to 3 are regular, bold, italic and both. "Book" displaces the earlier "Light" as
    // the regular file, whereas "Condensed" comes too late to displace anything. A sole "Medium"
    // serves all four styles of B, and the .txt file is ignored.
    EXPECT_EQ(FilesOf(L"A"), "2534");
    EXPECT_EQ(FilesOf(L"B"), "7777");
    EXPECT_TRUE(LFontFileInfo::GetFilePathById(-1).IsEmpty());
    // Two families occupy the ids below 2 * kStyleCount, so this is the first one past the end.
    EXPECT_TRUE(LFontFileInfo::GetFilePathById(2 * LFontFileInfo::kStyleCount).IsEmpty());
}

TEST_F(FontRegistryTest, MissingStyleGetsTheNearestFileEvenWhenUnderlined)
{
    Install({{"r.ttf", MakeFont("A", "Regular")}, {"x.ttf", MakeFont("A", "bold ITALIC")}});
    // Underline and strikeout play no part in the choice. Bold alone and italic alone both prefer
    // the bold italic file to the regular one.
    EXPECT_EQ(FilesOf(L"A", {kBold | kUnderline, kItalic | kStrikeout, kUnderline}), "xxr");
}

TEST_F(FontRegistryTest, UnknownFaceFallsBackToTheDefaultThenToACommonOneThenThrows)
{
    const std::pair common{"c.ttf", MakeFont("DejaVu Sans", "Book")};
    Install({common, {"d.ttf", MakeFont("Default", "Regular")}, {"u.ttf", MakeFont("UNKNOWN", "Regular")}});
    // A family that differs in case is no match, and the default wins although the common font was
    // scanned first.
    EXPECT_EQ(FilesOf(L"Unknown", {kRegular}), "d");
    Install({common});
    EXPECT_EQ(FilesOf(L"Unknown", {kRegular}), "c");
    Install({});
    EXPECT_THROW(FilesOf(L"Unknown"), std::runtime_error);
}

TEST_F(FontRegistryTest, DamagedFilesAreSkippedAndDisplaceNothing)
{
    const std::string sound = MakeFont("A", "Regular");
    Install({{"1.ttf", ""},
             {"2.ttf", sound},
             {"3.ttf", sound.substr(0, sound.size() - 1)},
             {"4.ttc", "ttcf" + std::string(60, '\xFF')},
             {"5.ttc", MakeCollection({MakeFont("A", "Bold Italic")})}});
    // The fourth file claims over four billion fonts. The collection has just a bold italic, which
    // also stands in for bold and italic.
    EXPECT_EQ(FilesOf(L"A"), "2555");
}

TEST_F(FontRegistryTest, EachFontOfACollectionOpensItsOwnFaceAndOneWithoutGlyphsFails)
{
    // Has to exist before fileOf is called, so that the installed fonts can be looked up. Their
    // bytes are read while the arguments are built, before Install replaces the registry.
    LFreetypeFontRenderer renderer(nullptr);
    const auto sans = LFont::Get(L"Liberation Sans", 60, kRegular);
    const auto mono = LFont::Get(L"Liberation Mono", 60, kRegular);
    const auto fileOf = [](const LFont& font) {
        return ReadFile(LFontFileInfo::GetFileById(LFontFileInfo::GetFileID(font)).path);
    };
    Install({{"both.ttc", MakeCollection({fileOf(*sans), fileOf(*mono)})}, {"bare.ttf", MakeFont("Bare", "Book")}});

    FontMetrics metrics;
    EXPECT_EQ(renderer.GetFontMetrics(*LFont::Get(L"Bare", 10, kRegular), metrics), E_FAIL);
    EXPECT_EQ(metrics, FontMetrics{});
    EXPECT_EQ(renderer.GetFontMetrics(*sans, metrics), S_OK);
    EXPECT_NEAR(metrics.ascent, -73, 1);
    EXPECT_EQ(renderer.GetFontMetrics(*mono, metrics), S_OK);
    // The ascents point upwards and are negative. Six units lie between the two faces, so opening
    // the first face twice would exceed the tolerance of 1.
    EXPECT_NEAR(metrics.ascent, -67, 1);
}

} // namespace
} // namespace Testing
