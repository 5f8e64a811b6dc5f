#pragma once

#include <chrono>
#include <functional>

namespace Kio {

/// Tells a renderer when to drop the cached objects it has stopped using.
class PurgeTimer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    static constexpr std::chrono::minutes kInterval{5};

    explicit PurgeTimer(Clock clock = std::chrono::steady_clock::now) : mClock(std::move(clock)), mLastPurge(mClock())
    {
    }

    /// True, and the wait starts anew, once more than the interval has passed.
    bool TakeDue()
    {
        const TimePoint now = mClock();
        if (now - mLastPurge <= kInterval)
            return false;
        mLastPurge = now;
        return true;
    }

private:
    Clock mClock;
    TimePoint mLastPurge;
};

} // namespace Kio
