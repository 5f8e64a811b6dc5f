#pragma once

#include "kioframework/utilities/storage/String.h"
#include "platform/system/FileDescriptor.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

namespace Kio {

/// How a file is opened. Flags are combined with `|`.
enum class FileFlags : std::uint32_t {
    Read = 0x10000,
    ReadWrite = 0x20000,
    FailIfExists = 0x40000, ///< Together with Create.
    Create = 0x80000,
    DeleteOnClose = 0x100000,
};

constexpr FileFlags operator|(FileFlags left, FileFlags right)
{
    return static_cast<FileFlags>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

/// One binary file, and the framework's operations on paths, whose separator is '/'.
///
/// Copies share the open file and its position; the last one to let go closes it. To save a whole file without the
/// risk of leaving half of one, use Platform::ReplaceFile.
class File {
public:
    using SeekOrigin = Platform::SeekOrigin;

    /// As an offset: wherever the file stands.
    static constexpr std::uint32_t kCurrentPosition = std::numeric_limits<std::uint32_t>::max();

    File() = default;

    /// Calls Open; ask IsOpen for the outcome.
    explicit File(const String& folderOrPath, const String& fileName = {}, FileFlags flags = FileFlags::Read);

    /// Opens `fileName` in a folder or, when that is empty, a whole path. S_FALSE when a file is open already, E_FAIL
    /// when the system refuses. Throws a runtime error when both texts are empty.
    Result Open(const String& folderOrPath, const String& fileName = {}, FileFlags flags = FileFlags::Read);
    Result Close();
    bool IsOpen() const { return mOpenFile != nullptr; }

    // These three throw a runtime error when they fail, as they do on a file that is not open.

    /// The number of bytes read, which is less than `count` only at the end of the file.
    std::size_t Read(void* buffer, std::size_t count, std::uint32_t offset = kCurrentPosition);
    /// Writes all the bytes and returns their number.
    std::size_t Write(const void* buffer, std::size_t count, std::uint32_t offset = kCurrentPosition);
    /// Also fails for a file of 4 GiB or more.
    std::uint32_t GetLength() const;

    /// The new position, or -1.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    // Paths. None of these throws.

    /// The only safe way between the two forms: a name survives it even when its bytes are no UTF-8, where a plain
    /// conversion would cut it short and so name another file.
    static std::filesystem::path ToPath(const String& path);
    static String FromPath(const std::filesystem::path& path);

    /// True for anything that exists and is no folder.
    static bool FileExists(const String& path);
    static bool IsDirectory(const String& path);

    /// S_OK when the folder was made, S_FALSE when it was there, else E_FAIL.
    static Result EnsureDirectory(const String& path);

    /// Makes every missing level of the path, or all but the last. True when they exist afterwards.
    static bool CreateDirectories(const String& path, bool parentOnly = false);

    /// Lists the paths of the files directly in `folder` whose names match `pattern` ('*' and '?', in any letter case).
    /// Returns their number, E_NOTIMPL when `folder` is no folder, or E_FAIL when it cannot be read.
    static Result FindFiles(const String& folder, const String& pattern, std::vector<String>& found);

    /// The absolute path without links and dots; the path as given when it does not exist.
    static String GetLongPathName(const String& path);

    /// The text before the last separator ("/" for a file in the root folder); the whole path when it has none.
    static String GetDirectory(const String& path);

    /// The text after the last separator; the whole path when it has none or ends in one.
    static String GetFileName(const String& path);

    /// The name with '_' for each character that some file system or shell would trip over.
    static String MakeValidFileName(const String& name);

private:
    struct OpenFile;

    std::shared_ptr<OpenFile> mOpenFile;
};

} // namespace Kio
