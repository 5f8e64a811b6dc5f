/*
 * Tries out replacing a file's contents as a whole: afterwards the path holds either the new text
 * or, after a refusal, a full disk or a kill, the old one. The fixture gives every test a fresh
 * folder with one file in it, and the number of entries shows whether a temporary file was left
 * behind. Cases that need another user, a size limit or a fatal signal run in a child process,
 * which reports the error code as its exit status.
 */
#include "platform/system/FileReplacement.h"

#include "platform/system/FileDescriptor.h"
#include "support/system/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace fs = std::filesystem;

namespace Platform {
namespace {

using Testing::ReadFile;

std::error_code Replace(const fs::path& path, std::string_view text)
{
    return ReplaceFile(path, std::as_bytes(std::span(text)));
}

/// For a child process: no file can grow beyond four bytes, and trying to is fatal unless SIGXFSZ is ignored.
void FillTheDisk()
{
    const rlimit fourBytes{4, 4};
    const rlimit noCoreDump{0, 0};
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    setrlimit(RLIMIT_CORE, &noCoreDump);
}

class FileReplacementTest : public testing::Test {
protected:
    FileReplacementTest() { Testing::WriteFile(mFile, "old"); }

    auto CountEntries() const { return std::distance(fs::directory_iterator(mFolder.GetPath()), {}); }

    const Testing::TemporaryFolder mFolder;
    const fs::path mFile = mFolder / "file";
};

TEST_F(FileReplacementTest, ReplacesTheContentsAndKeepsThePermissions)
{
    // Group write is a bit that a usual umask of 022 takes from new files, so it survives only if
    // the permissions are carried over on purpose.
    const auto permissions = fs::perms::owner_all | fs::perms::group_write;
    fs::permissions(mFile, permissions);
    EXPECT_FALSE(Replace(mFile, "n"));
    EXPECT_EQ(ReadFile(mFile), "n");
    EXPECT_EQ(fs::status(mFile).permissions(), permissions);
    EXPECT_EQ(CountEntries(), 1);
}

TEST_F(FileReplacementTest, WritesThroughLinksEvenToAFileThatIsNotThereYet)
{
    fs::create_directory(mFolder / "sub");
    // A relative link counts from its own folder, so this one leads out of sub to new, even when
    // reached through outer.
    fs::create_symlink("../new", mFolder / "sub/inner");
    fs::create_symlink(mFolder / "sub/inner", mFolder / "outer");
    for (const char* text : {"made", "replaced"}) {
        EXPECT_FALSE(Replace(mFolder / "outer", text));
        EXPECT_EQ(ReadFile(mFolder / "new"), text);
        EXPECT_TRUE(fs::is_symlink(mFolder / "outer"));
    }
    EXPECT_EQ(fs::status(mFolder / "new").permissions(), fs::status(mFile).permissions());
}

TEST_F(FileReplacementTest, RefusesWhatIsNoRegularFile)
{
    fs::create_symlink("loop", mFolder / "loop");
    ASSERT_EQ(mkfifo((mFolder / "pipe").c_str(), S_IRWXU), 0);
    EXPECT_EQ(Replace(mFolder / "loop", "x"), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(Replace(mFolder / "pipe", "x"), std::errc::invalid_argument);
    EXPECT_EQ(Replace(mFolder.GetPath(), "x"), std::errc::is_a_directory);
    EXPECT_EQ(Replace(mFolder / "missing/file", "x"), std::errc::no_such_file_or_directory);
}

TEST_F(FileReplacementTest, RefusesAWriteProtectedFile)
{
    const auto replaceAsOrdinaryUser = [&] {
        constexpr uid_t kNobody = 65534;
        // Root passes over permission bits, so the child gives up that identity. Without root the
        // call fails, which does no harm, as the user is then an ordinary one already.
        std::ignore = setuid(kNobody);
        _exit(Replace(mFile, "new").value());
    };
    // Anyone may create files in the folder, so the refusal can come from the file's own
    // permissions alone.
    fs::permissions(mFolder.GetPath(), fs::perms::all);
    fs::permissions(mFile, fs::perms::owner_read);
    EXPECT_EXIT(replaceAsOrdinaryUser(), testing::ExitedWithCode(EACCES), "");
    EXPECT_EQ(ReadFile(mFile), "old");
}

TEST_F(FileReplacementTest, RemovesTheTemporaryFilesOfKilledProcessesOnly)
{
    // What a killed replacement leaves, and one that is still being written; their names are the same kind.
    const fs::path abandoned = mFolder / ".saving-1-0";
    const fs::path busy = mFolder / ".saving-1-1";
    Testing::WriteFile(abandoned, "half");
    Testing::WriteFile(busy, "half");
    const FileDescriptor writing(open(busy.c_str(), O_RDONLY | O_CLOEXEC));
    // The lock marks the file as still in use. It belongs to this open description, so another
    // open of the same file finds it taken.
    ASSERT_EQ(flock(writing.GetNumber(), LOCK_EX), 0);
    for (const char* stranger : {".saving", ".saving-1-draft", ".saving-notes-1"})
        Testing::WriteFile(mFolder / stranger, "not ours");

    EXPECT_FALSE(Replace(mFile, "new"));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_EQ(ReadFile(busy), "half");
    // The five are the file itself, busy and the three strangers.
    EXPECT_EQ(CountEntries(), 5);
}

TEST_F(FileReplacementTest, FullDiskOrACrashLeavesTheOldContents)
{
    const auto replaceOnFullDisk = [&](sighandler_t onOverflow) {
        // When ignored, the signal gives way to the write error EFBIG; by default it kills the
        // process in the middle of the write.
        std::signal(SIGXFSZ, onOverflow);
        FillTheDisk();
        _exit(Replace(mFile, "much too long").value());
    };
    EXPECT_EXIT(replaceOnFullDisk(SIG_IGN), testing::ExitedWithCode(EFBIG), "");
    // Counted before the next case, since a killed child cannot clean up after itself.
    EXPECT_EQ(CountEntries(), 1);
    EXPECT_EXIT(replaceOnFullDisk(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(mFile), "old");
}

} // namespace
} // namespace Platform
