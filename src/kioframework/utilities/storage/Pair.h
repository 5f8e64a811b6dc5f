#pragma once

namespace Kio {

/// Two values, held by value. `LPair` is the reference-counted kind.
template <class First, class Second>
struct Pair {
    First first{};
    Second second{};

    bool operator==(const Pair&) const = default;
};

} // namespace Kio
