#pragma once

#include <cstdint>

namespace Kio {

/// Outcome of an operation that does not throw: negative is a failure, anything else (often a count) a success.
using Result = std::int32_t;

inline constexpr Result S_OK = 0;
/// Succeeded, but there was nothing to do.
inline constexpr Result S_FALSE = 1;
inline constexpr Result E_NOTIMPL = static_cast<Result>(0x80004001);
inline constexpr Result E_POINTER = static_cast<Result>(0x80004003);
inline constexpr Result E_FAIL = static_cast<Result>(0x80004005);
inline constexpr Result E_OUTOFMEMORY = static_cast<Result>(0x8007000E);
inline constexpr Result E_INVALIDARG = static_cast<Result>(0x80070057);

constexpr bool Failed(Result result)
{
    return result < 0;
}

constexpr bool Succeeded(Result result)
{
    return result >= 0;
}

} // namespace Kio
