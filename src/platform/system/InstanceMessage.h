#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What a second start of the program sends to the running one: two little-endian 32-bit words (the tag 1125 and the
/// number of bytes that follow), then its command line with a terminating zero.
namespace Platform {

inline constexpr std::size_t kMaxInstanceMessageSize = 32 * 1024;

/// A command line too long for one message is cut short.
std::vector<std::uint8_t> EncodeInstanceMessage(std::string_view commandLine);

/// The command line, or nothing when the bytes are not exactly one message. Safe for any input.
std::optional<std::string> DecodeInstanceMessage(std::span<const std::uint8_t> message);

} // namespace Platform
