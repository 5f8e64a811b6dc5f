#pragma once

#include "platform/graphics/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// Decodes without colour management. Nothing for data that is damaged, cut short or too large for an `Image`.
[[nodiscard]] std::optional<Image> DecodePng(std::span<const std::uint8_t> data);

/// As `DecodePng`; nothing also when the file cannot be read.
[[nodiscard]] std::optional<Image> LoadPng(const std::filesystem::path& file);

/// False when the file cannot be written.
[[nodiscard]] bool SavePng(const Image& image, const std::filesystem::path& file);

[[nodiscard]] std::vector<std::uint8_t> EncodePng(const Image& image);

} // namespace Platform
