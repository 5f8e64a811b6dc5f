/*
 * Converts colours between float channels and packed bytes, and reads them from hexadecimal text.
 * Parsing goes through the packed form, so both ways in share the same scaling of bytes.
 */
#include "kioframework/utilities/graphics/Color.h"

#include "platform/graphics/Pixels.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Kio {

namespace {

using Platform::Channels;

constexpr std::size_t kAlphaDigits = 2;
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kArgbDigits = 8;
constexpr int kHexadecimal = 16;

float FromByte(unsigned channel)
{
    constexpr float kStep = 1.0f / Channels::kMax;
    return static_cast<float>(channel) * kStep;
}

unsigned ToByte(float channel)
{
    // Clamping first keeps the result within a byte: 1.2 gives 255, and 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<unsigned>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * Channels::kMax));
}

} // namespace

LColor::LColor(std::uint32_t argb)
{
    const Channels channels = Channels::Of(argb);
    *this = {FromByte(channels.red), FromByte(channels.green), FromByte(channels.blue), FromByte(channels.alpha)};
}

void LColor::FromString(const char* text)
{
    std::string_view digits = text ? text : "";
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        digits.remove_prefix(2);

    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, kHexadecimal);
    const LColor parsed(value);
    // The length decides, so leading zeros count: "80" sets alpha to 128/255, while "000080" sets
    // blue to that and red and green to 0. Six digits leave the top byte 0, hence the present
    // alpha is kept instead of the parsed one.
    if (digits.size() == kAlphaDigits)
        alpha = FromByte(value);
    else if (digits.size() == kRgbDigits)
        *this = {parsed.red, parsed.green, parsed.blue, alpha};
    else if (digits.size() == kArgbDigits)
        *this = parsed;
}

std::uint32_t LColor::ToARGB() const
{
    return Channels{ToByte(alpha), ToByte(red), ToByte(green), ToByte(blue)}.Packed();
}

} // namespace Kio
