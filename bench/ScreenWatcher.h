#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

namespace Bench {

/// Watches a virtual desktop's screen from outside its programs, through the file in which the X server keeps it.
class ScreenWatcher {
public:
    using Clock = std::chrono::steady_clock;

    explicit ScreenWatcher(const std::filesystem::path& screenFile);
    ~ScreenWatcher();

    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    /// Waits until the screen has stood still for `quiet` and `isReady` holds, and gives how long after `start` it
    /// first showed what it shows then. Throws after `limit`.
    Clock::duration WaitForLastPicture(Clock::time_point start, std::chrono::milliseconds quiet,
                                       const std::function<bool()>& isReady, std::chrono::seconds limit);

    /// Watches for `duration`, and gives how often the screen changed meanwhile.
    int CountChanges(Clock::duration duration);

private:
    /// True when the screen differs from the last picture, which it then becomes.
    bool TakeChange();

    std::size_t mSize = 0;
    const char* mScreen = nullptr;
    std::string mLast;
};

} // namespace Bench
