#include "platform/system/FileReplacement.h"

#include "platform/system/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace Platform {
namespace {

constexpr int kMaxLinkDepth = 40;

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

/// A file beside the one to be replaced. It is removed again unless it has taken that one's place.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder)
    {
        const std::string stem = ".saving-" + std::to_string(getpid()) + '-';
        for (unsigned serial = 0; !mFile.IsOpen(); ++serial) {
            const fs::path path = folder / (stem + std::to_string(serial));
            mFile = FileDescriptor::Open(path, {.writable = true, .create = true, .exclusive = true});
            if (mFile.IsOpen())
                mPath = path;
            else if (errno != EEXIST)
                break;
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
        return mFile.Write(contents) && fsync(mFile.GetNumber()) == 0 && mFile.Close();
    }

    bool RenameTo(const fs::path& target)
    {
        if (rename(mPath.c_str(), target.c_str()) != 0)
            return false;
        mPath.clear();
        return true;
    }

private:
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

} // namespace Platform
