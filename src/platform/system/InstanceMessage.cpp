#include "platform/system/InstanceMessage.h"

#include <endian.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

constexpr std::uint32_t kCommandLineTag = 1125;

struct Header {
    std::uint32_t tag;
    std::uint32_t textSize;
};

constexpr std::size_t kMaxTextLength = kMaxInstanceMessageSize - sizeof(Header) - 1;

} // namespace

std::vector<std::uint8_t> EncodeInstanceMessage(std::string_view commandLine)
{
    const std::string_view text = commandLine.substr(0, std::min(commandLine.find('\0'), kMaxTextLength));
    const auto textSize = static_cast<std::uint32_t>(text.size() + 1);
    const Header header{htole32(kCommandLineTag), htole32(textSize)};

    std::vector<std::uint8_t> message(sizeof header + textSize);
    std::memcpy(message.data(), &header, sizeof header);
    std::copy(text.begin(), text.end(), message.begin() + sizeof header);
    return message;
}

std::optional<std::string> DecodeInstanceMessage(std::span<const std::uint8_t> message)
{
    Header header{};
    if (message.size() <= sizeof header || message.size() > kMaxInstanceMessageSize)
        return std::nullopt;
    std::memcpy(&header, message.data(), sizeof header);

    const std::span text = message.subspan(sizeof header);
    const auto terminator = std::find(text.begin(), text.end(), 0);
    if (le32toh(header.tag) != kCommandLineTag || le32toh(header.textSize) != text.size() ||
        terminator != text.end() - 1)
        return std::nullopt;
    return std::string(text.begin(), terminator);
}

} // namespace Platform
