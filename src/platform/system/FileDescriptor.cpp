/*
 * Wraps the POSIX file calls around one owned descriptor number. `Open` yields an object whose
 * `IsOpen` must be checked; `Read` and `Write` then loop until the whole span is done, the file
 * ends or a call fails.
 */
#include "platform/system/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {
namespace {

int ToFlags(FileDescriptor::OpenMode mode)
{
    // `O_NONBLOCK` keeps the opening of a named pipe from waiting for its other end; `O_NOCTTY`
    // keeps a terminal from becoming the controlling one.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (mode.writable ? O_RDWR : O_RDONLY);
    if (mode.create)
        flags |= O_CREAT | (mode.exclusive ? O_EXCL : 0);
    return flags;
}

int ToWhence(SeekOrigin origin)
{
    if (origin == SeekOrigin::Start)
        return SEEK_SET;
    return origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
}

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // The old file moves into `other` and is closed at once, not when `other` dies.
    std::swap(mNumber, other.mNumber);
    other.Close();
    return *this;
}

FileDescriptor FileDescriptor::Open(const std::filesystem::path& path, OpenMode mode)
{
    FileDescriptor file(open(path.c_str(), ToFlags(mode), DEFFILEMODE));
    struct stat status {};
    // The system lets a folder be opened for reading, so it is turned away here. `errno` is set
    // after `Close`, which could overwrite it.
    if (file.IsOpen() && fstat(file.mNumber, &status) == 0 && S_ISDIR(status.st_mode)) {
        file.Close();
        errno = EISDIR;
    }
    return file;
}

bool FileDescriptor::Close()
{
    // The number is forgotten before the result is known, so a failed close is not repeated on a
    // number that may already be reused.
    return !IsOpen() || close(std::exchange(mNumber, kNone)) == 0;
}

std::optional<std::size_t> FileDescriptor::Read(std::span<std::byte> buffer)
{
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(mNumber, buffer.data() + total, buffer.size() - total));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

bool FileDescriptor::Write(std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(mNumber, bytes.data(), bytes.size()));
        // Zero counts as failure, since going on without progress could loop forever.
        if (count <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

std::optional<std::int64_t> FileDescriptor::Seek(std::int64_t offset, SeekOrigin origin)
{
    const off_t position = lseek(mNumber, offset, ToWhence(origin));
    return position < 0 ? std::nullopt : std::optional<std::int64_t>(position);
}

std::optional<std::int64_t> FileDescriptor::GetSize() const
{
    struct stat status {};
    return fstat(mNumber, &status) != 0 ? std::nullopt : std::optional<std::int64_t>(status.st_size);
}

} // namespace Platform
