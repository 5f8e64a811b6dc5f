#include "platform/system/FileReplacement.h"

#include "platform/system/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <tuple>

namespace fs = std::filesystem;

namespace Platform {
namespace {

constexpr int kMaxLinkDepth = 40;
constexpr std::string_view kTemporaryPrefix = ".saving-";

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

/// Unlike `fs::canonical`, this also follows a link whose target does not exist yet.
fs::path FollowLinks(fs::path path)
{
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(path, notALink);
        if (notALink)
            break;
        path = path.parent_path() / target;
    }
    return path;
}

/// Whether the name is one that `TemporaryFile` gives: the prefix, a process number, '-' and a serial number.
bool IsTemporaryName(std::string_view name)
{
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!name.starts_with(kTemporaryPrefix))
        return false;
    name.remove_prefix(kTemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && isNumber(name.substr(0, dash)) && isNumber(name.substr(dash + 1));
}

/// Whether this process now holds the file's lock; false also where the file system has no locks.
bool TryToLock(const FileDescriptor& file)
{
    return flock(file.GetNumber(), LOCK_EX | LOCK_NB) == 0;
}

/// A file beside the one to be replaced, locked while it is being written. It is removed again unless it has taken
/// that one's place; one left behind by a killed process is unlocked, and the next replacement in its folder removes
/// it.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder)
    {
        const std::string stem = std::string(kTemporaryPrefix) + std::to_string(getpid()) + '-';
        for (unsigned serial = 0; !mFile.IsOpen(); ++serial) {
            const fs::path path = folder / (stem + std::to_string(serial));
            FileDescriptor file = FileDescriptor::Open(path, {.writable = true, .create = true, .exclusive = true});
            if (!file.IsOpen() && errno != EEXIST)
                break;
            // Another replacement may have taken the new file for an abandoned one before it was locked.
            if (!file.IsOpen() || (!TryToLock(file) && errno == EWOULDBLOCK) || !IsLinked(file))
                continue;
            mFile = std::move(file);
            mPath = path;
        }
    }

    ~TemporaryFile()
    {
        if (!mPath.empty())
            unlink(mPath.c_str());
    }

    bool IsOpen() const { return mFile.IsOpen(); }

    /// Best effort: only the superuser can give a file away, and some file systems have no permissions at all.
    void CopyAccessRights(const struct stat& from)
    {
        constexpr auto kSameOwner = static_cast<uid_t>(-1);
        if (fchown(mFile.GetNumber(), from.st_uid, from.st_gid) != 0)
            std::ignore = fchown(mFile.GetNumber(), kSameOwner, from.st_gid);
        fchmod(mFile.GetNumber(), from.st_mode & ACCESSPERMS);
    }

    bool WriteToDisk(std::span<const std::byte> contents)
    {
        return mFile.Write(contents) && fsync(mFile.GetNumber()) == 0;
    }

    /// The lock is kept until the file has its new name, so that it cannot be taken for an abandoned one.
    bool RenameTo(const fs::path& target)
    {
        if (rename(mPath.c_str(), target.c_str()) != 0)
            return false;
        mPath.clear();
        return true;
    }

private:
    static bool IsLinked(const FileDescriptor& file)
    {
        struct stat status {};
        return fstat(file.GetNumber(), &status) == 0 && status.st_nlink > 0;
    }

    FileDescriptor mFile;
    fs::path mPath;
};

/// Renaming would go round the file's write protection, and would put a plain file in the place of a device.
std::error_code CheckReplaceable(const fs::path& path, const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    return access(path.c_str(), W_OK) == 0 ? std::error_code() : LastError();
}

/// Removes the temporary files that killed processes left in the folder: those that nobody holds locked. Best effort,
/// since a file that stays does no harm.
void RemoveAbandonedTemporaries(const fs::path& folder)
{
    std::error_code unreadable;
    for (fs::directory_iterator entry(folder, unreadable); !unreadable && entry != fs::directory_iterator();
         entry.increment(unreadable)) {
        const fs::path& path = entry->path();
        if (!IsTemporaryName(path.filename().native()))
            continue;
        const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        // The name must still be that of the locked file, or it may be a new one, not yet locked.
        if (file.IsOpen() && TryToLock(file) && fstat(file.GetNumber(), &opened) == 0 &&
            lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            unlink(path.c_str());
    }
}

/// Makes a rename durable. The file is whole either way, so a failure is not reported.
void SyncFolder(const fs::path& folder)
{
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        fsync(handle.GetNumber());
}

} // namespace

std::error_code ReplaceFile(const fs::path& path, std::span<const std::byte> contents)
{
    const fs::path target = FollowLinks(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";

    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return LastError();
    if (const std::error_code refusal = exists ? CheckReplaceable(target, old) : std::error_code())
        return refusal;

    RemoveAbandonedTemporaries(folder);
    TemporaryFile temporary(folder);
    if (!temporary.IsOpen())
        return LastError();
    if (exists)
        temporary.CopyAccessRights(old);
    if (!temporary.WriteToDisk(contents) || !temporary.RenameTo(target))
        return LastError();

    SyncFolder(folder);
    return {};
}

std::error_code WriteNewFile(const fs::path& path, std::span<const std::byte> contents)
{
    FileDescriptor file = FileDescriptor::Open(path, {.writable = true, .create = true, .exclusive = true});
    if (!file.IsOpen())
        return LastError();
    if (!file.Write(contents) || fsync(file.GetNumber()) != 0 || !file.Close()) {
        const std::error_code failure = LastError();
        unlink(path.c_str());
        return failure;
    }
    SyncFolder(path.has_parent_path() ? path.parent_path() : ".");
    return {};
}

} // namespace Platform
