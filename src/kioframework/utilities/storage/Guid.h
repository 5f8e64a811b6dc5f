#pragma once

#include <array>
#include <compare>
#include <cstdint>

/// A 128-bit identifier; all zero by default. Its 16 bytes, fields little-endian, are what is stored and sent.
struct _GUID {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4 = {};

    auto operator<=>(const _GUID&) const = default;
};

static_assert(sizeof(_GUID) == 16);
