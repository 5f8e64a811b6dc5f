/*
 * Converts colours between straight and premultiplied alpha by scaling the three colour channels
 * and leaving alpha alone.
 */
#include "platform/graphics/Pixels.h"

namespace Platform {

namespace {

/// Multiplies the colour channels by a fraction, to the nearest value.
std::uint32_t ScaleColorChannels(const Channels& color, unsigned numerator, unsigned denominator)
{
    // Half the denominator rounds to nearest: 100 at alpha 128 gives 12927 / 255 = 50. The cap
    // keeps a channel above its alpha, such as 200 over 100, from spilling into its neighbour.
    const auto scale = [=](unsigned channel) {
        return std::min((channel * numerator + denominator / 2) / denominator, Channels::kMax);
    };
    return Channels{color.alpha, scale(color.red), scale(color.green), scale(color.blue)}.Packed();
}

} // namespace

PremultipliedArgb Premultiply(Argb color)
{
    const Channels channels = Channels::Of(color);
    return ScaleColorChannels(channels, channels.alpha, Channels::kMax);
}

Argb Unpremultiply(PremultipliedArgb pixel)
{
    const Channels channels = Channels::Of(pixel);
    // Alpha 0 would divide by zero.
    return channels.alpha == 0 ? 0 : ScaleColorChannels(channels, Channels::kMax, channels.alpha);
}

} // namespace Platform
