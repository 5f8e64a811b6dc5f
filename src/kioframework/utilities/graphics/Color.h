#pragma once

#include <cstdint>

namespace Kio {

/// A colour with straight alpha; each channel runs from 0 to 1. Transparent black by default.
struct LColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    constexpr LColor() = default;
    constexpr LColor(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}

    /// From 0xAARRGGBB.
    explicit LColor(std::uint32_t argb);

    /// Sets channels from hexadecimal digits after an optional "0x": two digits set alpha, six set red, green and blue,
    /// and eight set all four. Null, or any other length, changes nothing.
    void FromString(const char* text);

    /// As 0xAARRGGBB; channels are rounded and held to their range.
    [[nodiscard]] std::uint32_t ToARGB() const;

    [[nodiscard]] constexpr LColor WithAlphaScaledBy(float factor) const { return {red, green, blue, alpha * factor}; }

    friend bool operator==(const LColor&, const LColor&) = default;
};

} // namespace Kio
