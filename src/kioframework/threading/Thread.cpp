#include "kioframework/threading/Thread.h"

#include "platform/system/ThreadControl.h"

#include <system_error>

namespace Kio {

struct Thread::State {
    Platform::ThreadId systemId = 0; ///< Valid once `created` is set.
    std::atomic<bool> isResumed = false;
    TrafficLight created;
    TrafficLight gate; ///< Opened by Resume, or by Join to end a thread that was never resumed.
    TrafficLight exited;
};

Thread::Thread(std::function<void()> routine) : mState(std::make_shared<State>())
{
    try {
        mThread = std::thread([state = mState, routine = std::move(routine)] {
            state->systemId = Platform::CurrentThreadId();
            state->created.Set();
            state->gate.Wait();
            if (state->isResumed)
                routine();
            state->exited.Set();
        });
        mId = mThread.get_id();
    } catch (const std::system_error&) {
        mState->exited.Set();
    }
}

Thread::~Thread()
{
    Join();
    if (mThread.joinable())
        mThread.detach(); // The thread is destroying its own object, and ends by itself.
}

void Thread::Resume()
{
    mState->isResumed = true;
    mState->gate.Set();
}

bool Thread::SetPriority(int priority)
{
    if (HasExited())
        return false;
    mState->created.Wait();
    return Platform::SetThreadPriority(mState->systemId, priority);
}

bool Thread::Wait(int timeoutMs) const
{
    return mState->exited.Wait(timeoutMs);
}

void Thread::Join()
{
    if (mId == std::this_thread::get_id())
        return;

    mState->gate.Set();
    const std::scoped_lock lock(mJoinMutex);
    if (mThread.joinable())
        mThread.join();
}

} // namespace Kio
