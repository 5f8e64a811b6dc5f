#pragma once

#include "kioframework/threading/Thread.h"
#include "kioframework/threading/ThreadWorker.h"

#include <atomic>

namespace Kio {

/// A thread that runs one worker, with a null argument, each time an event is set. Sets that arrive during a run
/// bring one more run. The worker is held until the thread ends, so it should hold no reference to this object's owner.
class LEventGatedThreader final : public LRefCountedObject {
public:
    /// Starts the thread. Throws a runtime error without an event or a worker.
    LEventGatedThreader(const RCPtr<LEvent>& event, const RCPtr<LThreadWorker>& worker,
                        int priority = kNormalThreadPriority);

    /// Stops the threader.
    ~LEventGatedThreader() override;

    /// Waits, without a limit, for a run under way and ends the thread.
    void Stop();

private:
    const RCPtr<LEvent> mEvent;
    const std::shared_ptr<std::atomic<bool>> mIsStopping = std::make_shared<std::atomic<bool>>(false);
    Thread mThread;
};

} // namespace Kio
