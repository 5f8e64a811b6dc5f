#pragma once

#include "kioframework/threading/EventPool.h"
#include "kioframework/threading/RetriggerableThreader.h"

#include <deque>

namespace Kio {

/// Runs jobs on a fixed number of threads. A job that finds them all busy waits its turn: higher priorities first,
/// equal ones in the order they came. May be used from any thread.
///
/// A job's target and argument are held until it has ended, and released on a thread of the pool. An owner that is its
/// own jobs' target, and must not be destroyed on such a thread, calls Shutdown before it is let go.
class LThreadPool final : public LRefCountedObject {
public:
    static constexpr int kNoIdleWorker = -1;

    /// `queuePriority` is the priority of the thread that hands waiting jobs to the workers.
    LThreadPool(int workerCount, int queuePriority);

    /// Shuts the pool down.
    ~LThreadPool() override;

    /// Starts the job, or queues it. Does nothing after Shutdown.
    void QueueWork(RCPtr<LThreadWorker> target, RCPtr<LRefCountedObject> argument,
                   int priority = kNormalThreadPriority);

    /// Starts the job only if that is possible at once. The index of its worker, or kNoIdleWorker.
    int DispatchToIdleWorker(RCPtr<LThreadWorker> target, RCPtr<LRefCountedObject> argument,
                             int priority = kNormalThreadPriority);

    /// Drops the jobs that have not begun and waits, without a limit, for the running ones (but not for the one that
    /// calls this). May be called repeatedly.
    void Shutdown();

private:
    struct LWorkerParams {
        RCPtr<LThreadWorker> target;
        RCPtr<LRefCountedObject> argument;
        int priority;
    };

    int Dispatch(LWorkerParams& job);
    int StartOnIdleWorker(LWorkerParams& job);
    bool HandOutQueuedJobs();
    void QueueThreadProc();

    const int mQueuePriority;
    EventPool mCompletions; ///< One a worker.
    std::vector<RetriggerableThreader> mWorkers;
    const RCPtr<LEvent> mQueueThreaderIdle = MakeRC<LEvent>();
    RetriggerableThreader mQueueThreader{L"LThreadPool::mQueueThreader"};

    std::mutex mMutex;                ///< Guards the choice of a worker, and the members below.
    std::deque<LWorkerParams> mQueue; ///< The next job first.
    bool mIsQueueAttended = false;    ///< The queue threader runs, or is about to be started.
    bool mIsShutDown = false;
};

} // namespace Kio
