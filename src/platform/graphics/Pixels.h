#pragma once

#include <algorithm>
#include <cstdint>

namespace Platform {

/// A colour as 0xAARRGGBB with straight alpha: the colour channels are not scaled by it.
using Argb = std::uint32_t;

/// A pixel as an `Image` stores it: 0xAARRGGBB with each colour channel already multiplied by alpha.
using PremultipliedArgb = std::uint32_t;

/// A colour or pixel taken apart.
struct Channels {
    static constexpr unsigned kMax = 255;

    unsigned alpha = 0;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;

    [[nodiscard]] static constexpr Channels Of(std::uint32_t packed)
    {
        return {packed >> 24, (packed >> 16) & kMax, (packed >> 8) & kMax, packed & kMax};
    }

    [[nodiscard]] constexpr std::uint32_t Packed() const { return alpha << 24 | red << 16 | green << 8 | blue; }
};

[[nodiscard]] PremultipliedArgb Premultiply(Argb color);
[[nodiscard]] Argb Unpremultiply(PremultipliedArgb pixel);

struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The pixels that lie in both rectangles; all zero when there are none. Far edges may exceed the range of int.
    [[nodiscard]] constexpr PixelRect Intersection(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const auto right = std::min(std::int64_t{x} + width, std::int64_t{other.x} + other.width);
        const auto bottom = std::min(std::int64_t{y} + height, std::int64_t{other.y} + other.height);
        if (right <= left || bottom <= top)
            return {};
        return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace Platform
