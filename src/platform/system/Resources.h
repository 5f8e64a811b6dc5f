#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Platform {

/// The bytes of a file that `embed_resources` (cmake/EmbedResources.cmake) put into the program, or nothing when there
/// is none of that type and name. Both are compared exactly. The bytes are not copied and stay valid until exit.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> FindResource(std::string_view type, std::string_view name);

} // namespace Platform
