/*
 * Checks how LColor reads hexadecimal text and packs its channels into 32-bit ARGB.
 */
#include "kioframework/utilities/graphics/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Kio {
namespace {

TEST(Color, TextSetsTheChannelsItsLengthStandsFor)
{
    constexpr std::uint32_t kBefore = 0x11223344;
    // Two digits set alpha, six the colour, eight both; other lengths change nothing. A bad digit
    // ends the number, but the length still counts, so "12zz5678" gives 0x00000012.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0x80", 0x80223344}, {"FF0000", 0x11FF0000},   {"0XfedCBA98", 0xFEDCBA98},
        {"0x12345", kBefore}, {"123456789", kBefore},   {"", kBefore},
        {nullptr, kBefore},   {"12zz5678", 0x00000012}, {"zz", 0x00223344},
    };
    for (const auto& [text, expected] : cases) {
        LColor color(kBefore);
        color.FromString(text);
        EXPECT_EQ(color.ToARGB(), expected) << (text ? text : "null");
    }
}

TEST(Color, PackingRoundsAndClamps)
{
    // 0.5 * 255 = 127.5 rounds up to 0x80.
    EXPECT_EQ(LColor(1, 0.5f, 0, 1).ToARGB(), 0xFFFF8000);
    EXPECT_EQ(LColor(7, -1, NAN, 1e30f).ToARGB(), 0xFFFF0000);
    EXPECT_EQ(LColor(0xFFFFFFFF), LColor(1, 1, 1, 1));
}

} // namespace
} // namespace Kio
