#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

namespace Platform {

enum class SeekOrigin { Start, Current, End };

/// Owns one open file or socket and closes it. After a failed call `errno` holds the reason.
class FileDescriptor {
public:
    struct OpenMode {
        bool writable = false;
        bool create = false;    ///< Makes the file when it is missing.
        bool exclusive = false; ///< With `create`: fails when the file exists.
    };

    FileDescriptor() = default;

    /// Takes over what a system call returned; a negative number gives a descriptor that is not open.
    explicit FileDescriptor(int number) : mNumber(number) {}

    FileDescriptor(FileDescriptor&& other) noexcept : mNumber(std::exchange(other.mNumber, kNone)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor() { Close(); }

    /// Not open when the system refuses or the path names a folder. Never waits, not even for a named pipe.
    static FileDescriptor Open(const std::filesystem::path& path, OpenMode mode);

    bool IsOpen() const { return mNumber >= 0; }
    int GetNumber() const { return mNumber; }

    /// False when the system reports that data written earlier was lost.
    bool Close();

    /// Fills the buffer unless the file ends first. The number of bytes read, or nothing on an error.
    std::optional<std::size_t> Read(std::span<std::byte> buffer);

    /// False unless every byte was written.
    [[nodiscard]] bool Write(std::span<const std::byte> bytes);

    /// The new position, or nothing on an error.
    std::optional<std::int64_t> Seek(std::int64_t offset, SeekOrigin origin);

    std::optional<std::int64_t> GetSize() const;

private:
    static constexpr int kNone = -1;

    int mNumber = kNone;
};

} // namespace Platform
