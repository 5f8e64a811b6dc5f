#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <system_error>

namespace Platform {

/// Makes `contents` the contents of the file at `path`, which need not exist yet. Whatever happens meanwhile (a full
/// disk, a crash, a power cut), the file afterwards holds either all of its old contents or all of the new ones.
///
/// A symbolic link is followed and stays a link. An existing file keeps its permissions; one that is write-protected,
/// or is no regular file, is refused. Returns the reason for a failure, else no error.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::byte> contents);

/// Makes a new file at `path` with `contents`, on disk when this returns. A name that is taken already, even by a
/// dangling link, gives `std::errc::file_exists` and is left as it was; after any other failure nothing is left behind.
[[nodiscard]] std::error_code WriteNewFile(const std::filesystem::path& path, std::span<const std::byte> contents);

} // namespace Platform
