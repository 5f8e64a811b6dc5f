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

} // namespace Platform
