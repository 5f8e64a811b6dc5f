#pragma once

#include <utility>

namespace Kio {

/// Sets a flag for the length of a scope and then gives it back its former value.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : mFlag(flag), mFormerValue(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { mFlag = mFormerValue; }

private:
    bool& mFlag;
    bool mFormerValue;
};

} // namespace Kio
