/*
 * Opens, reads, writes and seeks one file through a platform descriptor, which an OpenFile holds
 * together with its path and flags. Open builds that object and the other operations go through
 * it, so copies of a File move one common position. The flags outlive the opening because Write
 * checks them on each call and the OpenFile destructor needs them for DeleteOnClose. Reading,
 * writing and asking for the length throw on failure, whereas Seek reports it in its return value.
 */
#include "kioframework/files/File.h"

#include "kioframework/objectbase/Exception.h"

namespace Kio {
namespace {

// True when adding the wanted bits changes nothing: 0xA0000 has Create (0x80000) and ReadWrite
// (0x20000), but not FailIfExists (0x40000).
constexpr bool Has(FileFlags flags, FileFlags wanted)
{
    return (flags | wanted) == flags;
}

// A failed seek yields an empty optional, which equals no offset and so gives false.
// kCurrentPosition skips the seek.
bool MoveTo(Platform::FileDescriptor& descriptor, std::uint32_t offset)
{
    return offset == File::kCurrentPosition || descriptor.Seek(offset, File::SeekOrigin::Start) == offset;
}

} // namespace

struct File::OpenFile {
    Platform::FileDescriptor descriptor;
    std::filesystem::path path;
    FileFlags flags{};

    // Runs before the members are destroyed, so the path is removed while the descriptor is still
    // open. The error code keeps a failed removal from throwing out of the destructor.
    ~OpenFile()
    {
        std::error_code ignored;
        if (Has(flags, FileFlags::DeleteOnClose))
            std::filesystem::remove(path, ignored);
    }
};

File::File(const String& folderOrPath, const String& fileName, FileFlags flags)
{
    Open(folderOrPath, fileName, flags);
}

Result File::Open(const String& folderOrPath, const String& fileName, FileFlags flags)
{
    if (IsOpen())
        return S_FALSE;
    if (folderOrPath.IsEmpty() && fileName.IsEmpty())
        ThrowRuntimeError("invalid pathname");

    // relative_path strips a leading '/', because joining an absolute name would discard the
    // folder: "/data" and "/a.txt" give "/data/a.txt", not "/a.txt".
    const std::filesystem::path path =
        fileName.IsEmpty() ? ToPath(folderOrPath) : ToPath(folderOrPath) / ToPath(fileName).relative_path();
    auto descriptor = Platform::FileDescriptor::Open(path, {.writable = Has(flags, FileFlags::ReadWrite),
                                                            .create = Has(flags, FileFlags::Create),
                                                            .exclusive = Has(flags, FileFlags::FailIfExists)});
    if (!descriptor.IsOpen())
        return E_FAIL;

    // Absolute, so that the right file is deleted on closing even if the working folder has changed by then.
    std::error_code ignored;
    mOpenFile.reset(new OpenFile{std::move(descriptor), std::filesystem::absolute(path, ignored), flags});
    return S_OK;
}

Result File::Close()
{
    // Gives up this object's share alone; while a copy remains, the descriptor stays open and
    // DeleteOnClose waits.
    mOpenFile.reset();
    return S_OK;
}

std::size_t File::Read(void* buffer, std::size_t count, std::uint32_t offset)
{
    if (!IsOpen())
        ThrowRuntimeError("file is not open");
    if (!MoveTo(mOpenFile->descriptor, offset))
        ThrowRuntimeError("lseek");
    const std::optional<std::size_t> read = mOpenFile->descriptor.Read({static_cast<std::byte*>(buffer), count});
    if (!read)
        ThrowRuntimeError("read");
    return *read;
}

std::size_t File::Write(const void* buffer, std::size_t count, std::uint32_t offset)
{
    if (!IsOpen())
        ThrowRuntimeError("file is not open");
    // Create without ReadWrite does not permit writing. The check comes before MoveTo, so a
    // refused write leaves the position alone.
    if (!Has(mOpenFile->flags, FileFlags::ReadWrite))
        ThrowRuntimeError("file is read only");
    if (!MoveTo(mOpenFile->descriptor, offset))
        ThrowRuntimeError("lseek");
    if (!mOpenFile->descriptor.Write({static_cast<const std::byte*>(buffer), count}))
        ThrowRuntimeError("write");
    return count;
}

std::uint32_t File::GetLength() const
{
    const std::optional<std::int64_t> size = IsOpen() ? mOpenFile->descriptor.GetSize() : std::nullopt;
    // in_range also rejects a negative size, which the cast would turn into a large length.
    if (!size || !std::in_range<std::uint32_t>(*size))
        ThrowRuntimeError("fstat");
    return static_cast<std::uint32_t>(*size);
}

std::int64_t File::Seek(std::int64_t offset, SeekOrigin origin)
{
    // A file that is not open and a failed seek both end as an empty optional, so -1 does not tell
    // them apart.
    return (IsOpen() ? mOpenFile->descriptor.Seek(offset, origin) : std::nullopt).value_or(-1);
}

} // namespace Kio
