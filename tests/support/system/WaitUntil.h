#pragma once

#include <chrono>
#include <thread>

namespace Testing {

/// How long a test waits for something that should happen at once. Generous, since only a failing test waits it out.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(60);

/// Polls a condition that nothing signals. False when it still does not hold after `limit`.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition&& condition, std::chrono::milliseconds limit = kPatience)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Testing
