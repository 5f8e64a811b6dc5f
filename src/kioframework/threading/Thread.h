#pragma once

#include "kioframework/threading/Event.h"

#include <functional>
#include <thread>

namespace Kio {

/// Thread priorities run from -2 (least urgent) to 2 (most urgent).
inline constexpr int kNormalThreadPriority = 0;

/// A thread that is made suspended, so that its owner can finish setting itself up first.
/// When the system cannot make a thread, the object behaves as one whose thread has exited.
class Thread {
public:
    /// The routine must not throw.
    explicit Thread(std::function<void()> routine);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    /// Joins the thread.
    ~Thread();

    /// Lets the routine run.
    void Resume();

    /// False when the system refuses, as it refuses any rise to an ordinary user's process.
    bool SetPriority(int priority);

    bool HasExited() const { return Wait(0); }

    /// True when the thread ends in time.
    bool Wait(int timeoutMs = kWaitForever) const;

    /// Waits, without a limit, until the thread is gone; one that was never resumed ends without running its routine.
    /// Called on the thread itself this returns at once, and the routine must not touch this object's owner again.
    void Join();

private:
    struct State;

    const std::shared_ptr<State> mState; ///< Shared with the thread, which may outlive this object.
    std::mutex mJoinMutex;
    std::thread mThread;
    std::thread::id mId;
};

} // namespace Kio
