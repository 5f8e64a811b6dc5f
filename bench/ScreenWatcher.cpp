/*
 * Detects screen changes by polling: the screen file is mapped into memory and compared with a
 * private copy of the last picture seen. `TakeChange` does that comparison and updates the copy,
 * and both public waits call it between short sleeps. They share that copy, so a change noticed by
 * one is not reported again by the other.
 */
#include "ScreenWatcher.h"

#include "platform/system/FileDescriptor.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace Bench {
namespace {

/// Short beside a frame, long enough that watching leaves the processors to the programs watched.
constexpr auto kPollInterval = std::chrono::microseconds(500);

} // namespace

ScreenWatcher::ScreenWatcher(const std::filesystem::path& screenFile)
{
    // The mapping stays valid after the descriptor is closed, so the descriptor can be local.
    const Platform::FileDescriptor file = Platform::FileDescriptor::Open(screenFile, {});
    if (!file.IsOpen())
        throw std::system_error(errno, std::generic_category(), screenFile.string());
    mSize = std::filesystem::file_size(screenFile);
    void* screen = mmap(nullptr, mSize, PROT_READ, MAP_SHARED, file.GetNumber(), 0);
    if (screen == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");
    mScreen = static_cast<const char*>(screen);
    mLast.assign(mScreen, mSize);
}

ScreenWatcher::~ScreenWatcher()
{
    munmap(const_cast<char*>(mScreen), mSize);
}

bool ScreenWatcher::TakeChange()
{
    // A change that is undone between two polls goes unnoticed.
    if (std::memcmp(mScreen, mLast.data(), mSize) == 0)
        return false;
    mLast.assign(mScreen, mSize);
    return true;
}

ScreenWatcher::Clock::duration ScreenWatcher::WaitForLastPicture(Clock::time_point start,
                                                                 std::chrono::milliseconds quiet,
                                                                 const std::function<bool()>& isReady,
                                                                 std::chrono::seconds limit)
{
    struct Change {
        Clock::time_point at;
        std::size_t picture;
    };
    // Pictures are remembered by hash, which avoids keeping a copy of the screen for each change.
    const auto hash = [this] { return std::hash<std::string_view>()(mLast); };
    // The picture known at the start counts as the first one, so the list is never empty.
    std::vector<Change> changes{{start, hash()}};

    while (true) {
        const Clock::time_point now = Clock::now();
        if (TakeChange())
            changes.push_back({now, hash()});
        else if (now - changes.back().at > quiet && isReady())
            break;
        if (now - start > limit)
            throw std::runtime_error("The screen did not come to rest");
        std::this_thread::sleep_for(kPollInterval);
    }

    // The final picture may have been on screen earlier, as with something that blinks. For A at 0
    // ms, B at 40, C at 60 and B again at 80, the result is 40 ms.
    const std::size_t last = changes.back().picture;
    return std::ranges::find(changes, last, &Change::picture)->at - start;
}

int ScreenWatcher::CountChanges(Clock::duration duration)
{
    int count = 0;
    for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
        // Adds 0 or 1, so several changes within one poll count as one.
        count += TakeChange();
        std::this_thread::sleep_for(kPollInterval);
    }
    return count;
}

} // namespace Bench
