/*
 * Exercises files, folders and path text against the real file system, mostly in a temporary
 * folder that each test gets afresh. Names go in as wide strings and several results are checked
 * through narrow standard paths, so the conversion is tested along with the rest. Ordinary
 * failures come back as result codes from Open and the folder calls, while reading or writing a
 * file that cannot do it throws.
 */
#include "kioframework/files/File.h"

#include "support/system/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Kio {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Testing::WriteFile;

class FileTest : public testing::Test {
protected:
    String PathOf(const char* name) const { return File::FromPath(mFolder / name); }

    const Testing::TemporaryFolder mFolder;
};

// Cuts the buffer to the count that Read returns, so the end of the file shows as a shorter or
// empty text.
std::string Read(File& file, std::size_t count, std::uint32_t offset = File::kCurrentPosition)
{
    std::string text(count, '\0');
    text.resize(file.Read(text.data(), count, offset));
    return text;
}

TEST_F(FileTest, ReadsAndWritesAtAnOffsetOrWhereItStands)
{
    File file(File::FromPath(mFolder.GetPath()), L"größe.bin", FileFlags::ReadWrite | FileFlags::Create);
    EXPECT_EQ(file.Write("abcdef", 6), 6u);
    file.Write("X", 1, 1);
    // The one byte written at offset 1 left the position at 2, where c and d follow.
    EXPECT_EQ(Read(file, 2), "cd");
    EXPECT_EQ(Read(file, 100, 0), "aXcdef");
    EXPECT_EQ(Read(file, 1), "");
    EXPECT_EQ(file.GetLength(), 6u);
    EXPECT_EQ(file.Seek(-2, File::SeekOrigin::End), 4);
    // From 4, five back would lie before the start, which is refused.
    EXPECT_EQ(file.Seek(-5, File::SeekOrigin::Current), -1);
    EXPECT_EQ(Testing::ReadFile(mFolder / "größe.bin"), "aXcdef");
}

TEST_F(FileTest, OpenReportsWhatItCannotDo)
{
    WriteFile(mFolder / "a", "first");
    File file;
    EXPECT_EQ(file.Open(PathOf("missing")), E_FAIL);
    EXPECT_EQ(file.Open(PathOf(".")), E_FAIL);
    EXPECT_EQ(file.Open(PathOf("a"), {}, FileFlags::Create | FileFlags::FailIfExists), E_FAIL);
    EXPECT_THAT([&] { file.Open({}); }, ThrowsMessage<std::runtime_error>(HasSubstr("invalid pathname")));
    EXPECT_THROW(file.GetLength(), std::runtime_error);
    EXPECT_THROW(Read(file, 1), std::runtime_error);
    EXPECT_EQ(file.Seek(0, File::SeekOrigin::Start), -1);

    EXPECT_EQ(file.Open(PathOf("a")), S_OK);
    // S_FALSE here, where E_FAIL came while no file was open: the failed attempt leaves the
    // earlier file open, as the last read shows.
    EXPECT_EQ(file.Open(PathOf("missing")), S_FALSE);
    EXPECT_THAT([&] { file.Write("x", 1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Runtime Error : file is read only : Kio::File::Write")));
    EXPECT_EQ(Read(file, 5), "first");
}

TEST_F(FileTest, FullDiskFailsAWrite)
{
    // This device answers a write with the error of a full disk.
    File file(L"/dev/full", {}, FileFlags::ReadWrite);
    EXPECT_THAT([&] { file.Write("x", 1); }, ThrowsMessage<std::runtime_error>(HasSubstr(": write :")));
}

TEST_F(FileTest, TemporaryFileGoesWithItsLastHolder)
{
    File file(PathOf("a"), {}, FileFlags::Create | FileFlags::DeleteOnClose);
    // The copy shares the open file, so closing the first holder does not remove it yet.
    File copy = file;
    file.Close();
    EXPECT_TRUE(File::FileExists(PathOf("a")));
    copy.Close();
    EXPECT_FALSE(File::FileExists(PathOf("a")));
}

TEST_F(FileTest, FoldersAreMadeLevelByLevel)
{
    EXPECT_EQ(File::EnsureDirectory(PathOf("a/b/")), S_OK);
    EXPECT_EQ(File::EnsureDirectory(PathOf("a/b")), S_FALSE);
    EXPECT_FALSE(File::FileExists(PathOf("a")));
    // With true, the last part counts as a file name and is not made.
    EXPECT_TRUE(File::CreateDirectories(PathOf("c/d/file"), true));
    EXPECT_FALSE(File::IsDirectory(PathOf("c/d/file")));

    WriteFile(mFolder / "c/d/file", "");
    EXPECT_EQ(File::EnsureDirectory(PathOf("c/d/file")), E_FAIL);
    EXPECT_EQ(File::GetLongPathName(PathOf("a/../c/./d")), PathOf("c/d"));
    EXPECT_EQ(File::GetLongPathName(L"no/such/file"), L"no/such/file");
}

TEST_F(FileTest, FindsFilesButNoFoldersInAnyLetterCase)
{
    for (const char* name : {"a.ttf", "B.TTF", "c.ttf.ttf", "d.ttfx", "e.ttc"})
        WriteFile(mFolder / name, "");
    File::EnsureDirectory(PathOf("folder.ttf"));

    std::vector<String> found;
    const String folder = File::FromPath(mFolder.GetPath());
    EXPECT_EQ(File::FindFiles(folder, L"*.ttf", found), 3);
    EXPECT_THAT(found, testing::UnorderedElementsAre(PathOf("a.ttf"), PathOf("B.TTF"), PathOf("c.ttf.ttf")));
    // A question mark stands for exactly one character: a.ttf, B.TTF and e.ttc fit.
    EXPECT_EQ(File::FindFiles(folder, L"?.tt?", found), 3);
    // A search that fails also empties the list left by the one before.
    EXPECT_EQ(File::FindFiles(PathOf("a.ttf"), L"*", found), E_NOTIMPL);
    EXPECT_TRUE(found.empty());
}

TEST_F(FileTest, PathsAreSplitAtTheLastSlash)
{
    // Without a slash both results are the whole name, and a path ending in a slash is its own
    // file name. A backslash is an ordinary character.
    const struct {
        String path, directory, fileName;
    } cases[] = {
        {L"/x/y.ttf", L"/x", L"y.ttf"}, {L"/y", L"/", L"y"},        {L"name", L"name", L"name"},
        {L"a/b/", L"a/b", L"a/b/"},     {L"a/b\\c", L"a", L"b\\c"}, {L"", L"", L""},
    };
    for (const auto& [path, directory, fileName] : cases) {
        EXPECT_EQ(File::GetDirectory(path), directory);
        EXPECT_EQ(File::GetFileName(path), fileName);
    }
    EXPECT_EQ(File::MakeValidFileName(L"a/b:c(1) ü"), L"a_b_c_1_ ü");
}

} // namespace
} // namespace Kio
