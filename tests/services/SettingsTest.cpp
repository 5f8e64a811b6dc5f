/*
 * Tests the settings manager together with the library it loads at run time and the ini files it
 * keeps. The fixture loads the library before each test; a test then opens a file, which fills the
 * shared handle, and reads or changes values through that handle. Reads fall back to a default,
 * and their result code tells a missing key, which is no failure, from an unusable value or file.
 * Changes go to disk at once, so many checks look at the file itself or read it with a new
 * manager.
 */
#include "kioframework/files/File.h"
#include "kioframework/settings/IniFileManager.h"
#include "platform/system/Folders.h"
#include "support/system/TemporaryFolder.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include <cstring>

namespace fs = std::filesystem;

namespace Kio {
namespace {

using testing::ElementsAre;
using Testing::ReadFile;
using Testing::WriteFile;

class SettingsTest : public testing::Test {
protected:
    // A manager can do nothing before Load, and an assertion that stops the test works here but
    // not in a constructor.
    void SetUp() override { ASSERT_EQ(mSettings->Load({}), S_OK); }

    Result Open(const fs::path& path)
    {
        return mSettings->OpenIniFile(File::FromPath(path), L"Editor", L"1_0_0", mFile);
    }

    /// Whether reading succeeded, and the value, whose default is 7.
    std::pair<bool, int> GetInt(const String& key)
    {
        // Starts as 0, so a 7 proves that the call itself stored the default, even when it failed.
        int value = 0;
        const Result result = mSettings->GetIniValueInt(mFile, key, 7, value);
        return {Succeeded(result), value};
    }

    String GetText(const String& key)
    {
        String value;
        mSettings->GetIniValueStr(mFile, key, L"default", value);
        return value;
    }

    std::vector<String> GetArray(const String& nodePath)
    {
        int count = 0;
        EXPECT_EQ(mSettings->GetArrayCount(mFile, nodePath, count), S_OK);
        // The count comes from the manager and must not be negative, since it becomes the size of
        // the list.
        std::vector<String> items(count);
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(mSettings->GetArrayItemAt(mFile, nodePath, index, items[index]), S_OK);
        return items;
    }

    const Testing::TemporaryFolder mFolder;
    const fs::path mPath = mFolder / "UserSettings.ini";
    RCPtr<LIniFileManager> mSettings = MakeRC<LIniFileManager>();
    IniFileHandle mFile = 0;
};

TEST_F(SettingsTest, WithoutTheLibraryEveryReadFailsWithItsDefault)
{
    // SetUp has loaded the library already, and S_FALSE says that nothing more was done.
    EXPECT_EQ(mSettings->Load({}), S_FALSE);
    EXPECT_EQ(mSettings->Unload(), S_OK);
    EXPECT_EQ(mSettings->Unload(), S_FALSE);
    EXPECT_EQ(mSettings->Load(File::FromPath(mFolder.GetPath())), E_FAIL);

    // A stale number, to show that a failed Open clears the handle instead of leaving it.
    mFile = 5;
    EXPECT_EQ(Open(mPath), E_FAIL);
    EXPECT_EQ(mFile, 0);
    EXPECT_EQ(GetInt(L"Key"), std::pair(false, 7));
    EXPECT_EQ(GetText(L"Key"), L"default");
    EXPECT_FALSE(mSettings->DoesNodeExist(mFile, L"Key"));

    EXPECT_EQ(mSettings->Load(File::FromPath(Platform::ProgramFolder()) + L"/"), S_OK);
}

TEST_F(SettingsTest, ForeignLibraryIsNeverCalled)
{
    // Finds the file that holds g_free, a real shared library which loads well but is not the one
    // expected. The link puts it under the expected name, so the name alone must not be enough.
    Dl_info library{};
    ASSERT_TRUE(dladdr(dlsym(RTLD_DEFAULT, "g_free"), &library));
    fs::create_symlink(library.dli_fname, mFolder / "IniFileManager.so");
    // The library from SetUp has to go first, or Load would answer S_FALSE without looking at the
    // folder.
    mSettings->Unload();
    EXPECT_EQ(mSettings->Load(File::FromPath(mFolder.GetPath())), E_FAIL);
    EXPECT_EQ(Open(mPath), E_FAIL);
}

TEST_F(SettingsTest, DamagedLibraryIsRefusedWithOneLineAndCountsAsMissing)
{
    // The intact library serves as the pattern. Its ELF headers are read here to find the places
    // where cutting it does the most telling damage.
    const std::string library = ReadFile(Platform::ProgramFolder() / "IniFileManager.so");
    ElfW(Ehdr) header{};
    // Copied rather than cast, as bytes in a string need not be aligned for these structures.
    std::memcpy(&header, library.data(), sizeof(header));
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    std::memcpy(segments.data(), library.data() + header.e_phoff, segments.size() * sizeof(segments[0]));
    // A cut inside the executable part leaves headers that look complete. Mapping such a file can
    // succeed, and touching a page beyond its end then kills the process with SIGBUS, so the
    // length has to be checked before loading.
    const auto code = std::ranges::find_if(segments, [](const auto& segment) { return segment.p_flags & PF_X; });
    ASSERT_NE(code, segments.end());

    const fs::path file = mFolder / "IniFileManager.so";
    const std::string cutShort = file.string() + ": cut short\n";
    // The contents to put in place of the library, none at all for a missing one, and the exact
    // text expected on standard error. The cut in the program headers keeps one whole entry and
    // one byte of the next.
    const struct {
        const char* what;
        std::optional<std::string> contents;
        std::string printed;
    } cases[] = {
        {"missing", std::nullopt, ""},
        {"empty", "", cutShort},
        {"cut in the ELF header", library.substr(0, 20), cutShort},
        {"cut in the program headers", library.substr(0, header.e_phoff + header.e_phentsize + 1), cutShort},
        {"cut in the code", library.substr(0, code->p_offset + code->p_filesz / 2), cutShort},
        {"one byte short", library.substr(0, library.size() - 1), cutShort},
        {"no library", "[Settings]\nIndex=3\n", file.string() + ": not a shared library for this machine\n"},
    };
    mSettings->Unload();
    for (const auto& [what, contents, printed] : cases) {
        fs::remove(file);
        if (contents)
            WriteFile(file, *contents);
        // Captured for each case, so a second line or a message for the missing library would be
        // noticed.
        testing::internal::CaptureStderr();
        EXPECT_EQ(mSettings->Load(File::FromPath(mFolder.GetPath())), E_FAIL) << what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), printed) << what;
        EXPECT_EQ(Open(mPath), E_FAIL) << what;
    }

    // The system needs no section headers, so a library may come without them, and then it ends with its last part.
    ElfW(Ehdr) bare = header;
    // Zero in these three fields says that the file has no section table. The bytes of the table
    // stay in the copy but are no longer referred to.
    bare.e_shoff = 0;
    bare.e_shnum = 0;
    bare.e_shstrndx = 0;
    std::string unsectioned = library;
    std::memcpy(unsectioned.data(), &bare, sizeof(bare));
    std::size_t end = 0;
    // The largest sum of offset and size in the file, because the parts need not be listed by
    // their position.
    for (const auto& segment : segments)
        end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    const std::pair<const char*, std::string> whole[] = {
        {"whole", library},
        {"without section headers", unsectioned},
        {"without section headers, cut after its last part", unsectioned.substr(0, end)},
    };
    for (const auto& [what, contents] : whole) {
        // Ends the load of the round before, which would otherwise make Load return S_FALSE. In
        // the first round nothing is loaded, and the call does nothing.
        mSettings->Unload();
        fs::remove(file);
        WriteFile(file, contents);
        testing::internal::CaptureStderr();
        EXPECT_EQ(mSettings->Load(File::FromPath(mFolder.GetPath())), S_OK) << what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << what;
        EXPECT_EQ(Open(mPath), S_OK) << what;
    }
}

TEST_F(SettingsTest, EveryChangeIsOnDiskAtOnce)
{
    // An empty text, one with characters that mean something in an ini file as well as blanks at
    // both ends, and a long one of 15000 bytes in UTF-8, three for each sign.
    const String texts[] = {L"", L" /home/größe\\n;#=[x]\nsecond line\t ", String(std::wstring(5000, L'€'))};
    ASSERT_EQ(Open(mPath), S_OK);
    EXPECT_TRUE(fs::exists(mPath));
    // A key that is not there yet is no failure: the read succeeds and gives the default.
    EXPECT_EQ(GetInt(L"Index"), std::pair(true, 7));

    for (const String& text : texts) {
        EXPECT_EQ(mSettings->SetIniValueInt(mFile, L"Index", INT32_MIN), S_OK);
        EXPECT_EQ(mSettings->SetIniValueStr(mFile, L"Folder", text), S_OK);

        // Drops the manager without closing or writing the file, so what the new one reads can
        // only come from the disk.
        mSettings = MakeRC<LIniFileManager>();
        ASSERT_EQ(mSettings->Load({}), S_OK);
        ASSERT_EQ(Open(mPath), S_OK);
        EXPECT_EQ(GetInt(L"Index"), std::pair(true, INT32_MIN));
        EXPECT_EQ(GetText(L"Folder"), text);
    }
}

TEST_F(SettingsTest, FilesPathNeedNotBeUtf8)
{
    // The byte E9 with a dot after it is not valid UTF-8, so the path has to survive the way to a
    // wide string and back.
    EXPECT_EQ(Open(mFolder / "Ren\xE9.ini"), S_OK);
    EXPECT_TRUE(fs::exists(mFolder / "Ren\xE9.ini"));
}

TEST_F(SettingsTest, HandEditedFileKeepsItsCommentsAndBadValuesGiveTheDefault)
{
    // Blanks around a number are allowed, but 12x is not read as 12, and 4294967296, which is
    // 2^32, must not wrap around to 0 in 32 bits. The unknown escape makes the text unusable.
    WriteFile(mPath, "# mine\n[Settings]\nGood = 12 \nWord=12x\nHuge=4294967296\nEscape=\\q\n");
    ASSERT_EQ(Open(mPath), S_OK);
    EXPECT_EQ(GetInt(L"Good"), std::pair(true, 12));
    EXPECT_EQ(GetInt(L"Word"), std::pair(false, 7));
    EXPECT_EQ(GetInt(L"Huge"), std::pair(false, 7));
    EXPECT_EQ(GetText(L"Escape"), L"default");

    mSettings->SetIniValueInt(mFile, L"Good", 13);
    EXPECT_THAT(ReadFile(mPath), testing::StartsWith("# mine\n"));
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsAndEachDamageIsKeptAsideByTheNextChange)
{
    // Zero bytes and a stray FF, a key before any section, and a header that is not closed. The
    // length 22 is given because the text would otherwise end at the first zero: 11 + 8 characters
    // and 3 damaged bytes.
    const std::string damages[] = {std::string("[Settings]\nIndex=3\n\0\0\xFF", 22), "Index=4\n", "[Settings\n"};
    ASSERT_EQ(Open(mPath), S_OK);
    for (const std::string& damaged : damages) {
        // Written while the manager has the file open, so the next read has to notice the change
        // rather than answer from memory.
        WriteFile(mPath, damaged);
        EXPECT_EQ(GetInt(L"Index"), std::pair(false, 7));
        // Reading alone must not touch the damaged file; it is moved aside by the change that
        // follows.
        EXPECT_EQ(ReadFile(mPath), damaged);

        EXPECT_EQ(mSettings->SetIniValueInt(mFile, L"Index", 1), S_OK);
        EXPECT_EQ(GetInt(L"Index"), std::pair(true, 1));
    }
    // The first copy has no number and later ones count from 2, so no earlier copy is overwritten.
    EXPECT_EQ(ReadFile(mFolder / "UserSettings.ini.damaged"), damages[0]);
    EXPECT_EQ(ReadFile(mFolder / "UserSettings.ini.damaged.2"), damages[1]);
    EXPECT_EQ(ReadFile(mFolder / "UserSettings.ini.damaged.3"), damages[2]);

    // While the damaged file cannot be replaced (here, by a file too large to write), its one copy is enough.
    WriteFile(mPath, damages[1]);
    const String tooLarge(std::wstring(17 * 1024 * 1024, L'x'));
    // The same bytes are already kept as the second copy, so neither of the two failing changes
    // may add a fourth.
    for (int change = 0; change < 2; ++change)
        EXPECT_TRUE(Failed(mSettings->SetIniValueStr(mFile, L"Text", tooLarge)));
    EXPECT_EQ(ReadFile(mPath), damages[1]);
    EXPECT_FALSE(fs::exists(mFolder / "UserSettings.ini.damaged.4"));
    EXPECT_TRUE(Failed(Open(mPath)));
}

TEST_F(SettingsTest, ByteOrderMarkBeforeTheFileIsPassedOver)
{
    WriteFile(mPath, "\xEF\xBB\xBF[Settings]\nIndex=3\n");
    ASSERT_EQ(Open(mPath), S_OK);
    EXPECT_EQ(GetInt(L"Index"), std::pair(true, 3));

    // A change writes the file anew, and the old key has to come through that although the mark
    // stood before its section.
    EXPECT_EQ(mSettings->SetIniValueInt(mFile, L"Other", 1), S_OK);
    EXPECT_EQ(GetInt(L"Index"), std::pair(true, 3));
    EXPECT_FALSE(fs::exists(mFolder / "UserSettings.ini.damaged"));
}

TEST_F(SettingsTest, UnwritableFileGivesDefaultsAndFailures)
{
    // One path lies in a folder that does not exist, the other is itself a folder.
    for (const fs::path& path : {mFolder / "missing/UserSettings.ini", mFolder.GetPath()}) {
        EXPECT_TRUE(Failed(Open(path)));
        EXPECT_TRUE(Failed(mSettings->SetIniValueInt(mFile, L"Index", 1)));
        EXPECT_TRUE(Failed(mSettings->WriteIniFile(mFile)));
        EXPECT_EQ(GetInt(L"Index").second, 7);
    }
}

TEST_F(SettingsTest, UnusableKeysAndClosedHandlesChangeNothing)
{
    ASSERT_EQ(Open(mPath), S_OK);
    const std::string before = ReadFile(mPath);
    // Keys that could not be read back as written: an equals sign would end the key early, a line
    // break would start a new line, and a leading # would make a comment of it.
    for (const wchar_t* key : {L"", L"a=b", L"a\nb", L"#a", L" a", L"a[de]", L"node]/a", L"node/"})
        EXPECT_TRUE(Failed(mSettings->SetIniValueInt(mFile, key, 1))) << String(key);

    EXPECT_EQ(mSettings->CloseIniFile(mFile, 1), S_OK);
    // The handle is no longer valid after the first close, whatever the second argument.
    EXPECT_TRUE(Failed(mSettings->CloseIniFile(mFile, 0)));
    EXPECT_TRUE(Failed(mSettings->SetIniValueInt(mFile, L"Index", 1)));
    // Compares all bytes, so a refused key must not even cause the file to be written in another
    // form.
    EXPECT_EQ(ReadFile(mPath), before);
}

TEST_F(SettingsTest, NodesListTheirOwnKeys)
{
    ASSERT_EQ(Open(mPath), S_OK);
    for (const wchar_t* key : {L"Top", L"View/Main/Width", L"View/Main/Height"})
        mSettings->SetIniValueInt(mFile, key, 1);
    // A node counts as there if it is a key, holds keys, or merely leads to a node that does, like
    // View. The beginning of a name, like Vie, is not enough.
    for (const wchar_t* node : {L"Top", L"View", L"View/Main", L"View/Main/Width"})
        EXPECT_TRUE(mSettings->DoesNodeExist(mFile, node)) << String(node);
    EXPECT_FALSE(mSettings->DoesNodeExist(mFile, L"Vie"));

    int count = 0;
    String name;
    EXPECT_EQ(mSettings->GetKeyCount(mFile, L"View/Main", count), S_OK);
    EXPECT_EQ(count, 2);
    // Keys keep the order in which they were set: Width is 0 and Height is 1, not the other way
    // round as in the alphabet.
    EXPECT_EQ(mSettings->GetKeyNameAt(mFile, L"View/Main", 1, name), S_OK);
    EXPECT_EQ(name, L"Height");
    // At the top level Top is the single key, so index 1 is past the end. The name is cleared
    // rather than left at Height.
    EXPECT_TRUE(Failed(mSettings->GetKeyNameAt(mFile, L"", 1, name)));
    EXPECT_EQ(name, L"");
}

TEST_F(SettingsTest, ArraysGrowShrinkAndRefuseBadIndexes)
{
    ASSERT_EQ(Open(mPath), S_OK);
    // An array that was never set counts as empty, and asking for its count succeeds.
    EXPECT_THAT(GetArray(L"Recent"), ElementsAre());
    EXPECT_EQ(mSettings->SetArrayCount(mFile, L"Recent", 2), S_OK);
    EXPECT_EQ(mSettings->SetArrayItemAt(mFile, L"Recent", 0, L"a;b"), S_OK);
    // An index equal to the count appends, so 2 makes three items of two. Index 4 would leave a
    // gap at 3 and is refused.
    EXPECT_EQ(mSettings->SetArrayItemAt(mFile, L"Recent", 2, L" c"), S_OK);
    EXPECT_TRUE(Failed(mSettings->SetArrayItemAt(mFile, L"Recent", 4, L"d")));
    EXPECT_TRUE(Failed(mSettings->RemoveArrayItemAt(mFile, L"Recent", -1)));
    EXPECT_TRUE(Failed(mSettings->SetArrayCount(mFile, L"Recent", INT32_MAX)));
    // The refused calls changed nothing, the item never set is empty, and the semicolon and the
    // leading blank are kept.
    EXPECT_THAT(GetArray(L"Recent"), ElementsAre(L"a;b", L"", L" c"));

    // Later items move down by one, so the list does not keep a hole at 0.
    EXPECT_EQ(mSettings->RemoveArrayItemAt(mFile, L"Recent", 0), S_OK);
    EXPECT_THAT(GetArray(L"Recent"), ElementsAre(L"", L" c"));
    EXPECT_EQ(mSettings->SetArrayCount(mFile, L"Recent", 0), S_OK);
    EXPECT_THAT(GetArray(L"Recent"), ElementsAre());
}

} // namespace
} // namespace Kio
