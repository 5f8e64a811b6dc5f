#include "platform/system/SharedLibrary.h"

#include "platform/system/FileDescriptor.h"
#include "platform/system/Folders.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

/// The linker's name for the ELF header of the file that holds this code.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace Platform {
namespace {

using ElfHeader = ElfW(Ehdr);
using SegmentHeader = ElfW(Phdr);

constexpr std::string_view kCutShort = "cut short";
constexpr std::string_view kForeign = "not a shared library for this machine";

std::string ReadError()
{
    return "cannot be read: " + std::generic_category().message(errno);
}

void Report(const std::filesystem::path& path, std::string_view why)
{
    const std::string line = path.string() + ": " + std::string(why) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool LiesInside(std::uint64_t offset, std::uint64_t count, std::uint64_t fileSize)
{
    return offset <= fileSize && count <= fileSize - offset;
}

/// Why the file must not be loaded, or nothing. The system maps each part of a library without asking whether the
/// file holds it, and the first touch of a part that is missing kills the process; so the file is read, never mapped,
/// and each part that its headers name must lie inside it. The section headers come last in a library: the system
/// needs none of them, but a file that lacks them has lost its end.
std::string Examine(FileDescriptor& file)
{
    const std::optional<std::int64_t> size = file.GetSize();
    if (!size)
        return ReadError();
    ElfHeader header{};
    const std::optional<std::size_t> count = file.Read(std::as_writable_bytes(std::span(&header, 1)));
    if (!count)
        return ReadError();

    // The class, byte order and machine must be those of the program, whose own header says them.
    const ElfHeader& own = __ehdr_start;
    if (std::memcmp(header.e_ident, ELFMAG, std::min<std::size_t>(*count, SELFMAG)) != 0)
        return std::string(kForeign);
    if (*count < EI_NIDENT)
        return std::string(kCutShort);
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA] ||
        header.e_ident[EI_VERSION] != EV_CURRENT)
        return std::string(kForeign);
    if (*count < sizeof(header))
        return std::string(kCutShort);
    if (header.e_type != ET_DYN || header.e_machine != own.e_machine || header.e_phentsize != sizeof(SegmentHeader))
        return std::string(kForeign);

    const auto fileSize = static_cast<std::uint64_t>(*size);
    const std::uint64_t sectionCount = header.e_shoff == 0 ? 0 : std::max<std::uint64_t>(header.e_shnum, 1);
    if (!LiesInside(header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize, fileSize) ||
        !LiesInside(header.e_shoff, sectionCount * header.e_shentsize, fileSize))
        return std::string(kCutShort);

    std::vector<SegmentHeader> segments(header.e_phnum);
    const std::span<std::byte> bytes = std::as_writable_bytes(std::span(segments));
    if (!file.Seek(static_cast<std::int64_t>(header.e_phoff), SeekOrigin::Start))
        return ReadError();
    const std::optional<std::size_t> segmentBytes = file.Read(bytes);
    if (!segmentBytes)
        return ReadError();
    if (*segmentBytes < bytes.size())
        return std::string(kCutShort);
    for (const SegmentHeader& segment : segments) {
        if (!LiesInside(segment.p_offset, segment.p_filesz, fileSize))
            return std::string(kCutShort);
    }
    return {};
}

/// What the system said when it would not load the library, without the name that it begins with.
std::string LoaderError(std::string_view name)
{
    const char* error = dlerror();
    std::string_view text = error ? error : "cannot be loaded";
    if (text.starts_with(name) && text.substr(name.size()).starts_with(": "))
        text.remove_prefix(name.size() + 2);
    return std::string(text);
}

} // namespace

bool SharedLibrary::Load(const std::filesystem::path& path)
{
    Unload();
    const std::filesystem::path fullPath = ProgramFolder() / path;
    if (!fullPath.is_absolute())
        return false;
    {
        FileDescriptor file = FileDescriptor::Open(fullPath, {});
        if (!file.IsOpen()) {
            if (errno != ENOENT)
                Report(fullPath, ReadError());
            return false;
        }
        if (const std::string fault = Examine(file); !fault.empty()) {
            Report(fullPath, fault);
            return false;
        }
    }

    mHandle = dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!IsLoaded())
        Report(fullPath, LoaderError(fullPath.native()));
    return IsLoaded();
}

bool SharedLibrary::Unload()
{
    return !IsLoaded() || dlclose(std::exchange(mHandle, nullptr)) == 0;
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return IsLoaded() ? dlsym(mHandle, name) : nullptr;
}

} // namespace Platform
