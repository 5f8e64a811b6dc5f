#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Testing {

using Bytes = std::vector<std::uint8_t>;

inline const Bytes kNote{0x90, 0x3C, 0x64};

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

/// Data bytes in a pattern whose period divides no buffer size, so that a lost or repeated piece shows.
inline Bytes MakeDataBytes(std::size_t count, std::size_t seed = 0)
{
    constexpr std::size_t kPeriod = 127;

    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>((seed + i) % kPeriod);
    return bytes;
}

/// A SysEx message of `length` bytes in all.
inline Bytes MakeSysEx(std::size_t length)
{
    return Join({{0xF0}, MakeDataBytes(length - 2, length), {0xF7}});
}

} // namespace Testing
