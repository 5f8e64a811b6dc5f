#pragma once

#include "kioframework/threading/Thread.h"
#include "kioframework/threading/ThreadWorker.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// One long-lived thread that runs a job each time it is started. May be used from any thread.
///
/// The threader holds the worker and the argument until the job has ended and releases them on its own thread. That
/// release may destroy the threader's owner and with it the threader, which is safe.
class RetriggerableThreader {
public:
    explicit RetriggerableThreader(const String& name = {});

    /// Stops the threader.
    ~RetriggerableThreader();

    /// Has `worker` run once. E_FAIL, with nothing changed, while a job is under way and after Stop.
    Result Start(RCPtr<LThreadWorker> worker, RCPtr<LRefCountedObject> argument = nullptr,
                 int priority = kNormalThreadPriority);

    /// Like Start; resets `completion` now and sets it when the threader is ready for the next job.
    Result StartWork(RCPtr<LThreadWorker> worker, RCPtr<LRefCountedObject> argument, RCPtr<LEvent> completion,
                     int priority = kNormalThreadPriority);

    /// Waits, without a limit, for a running job and ends the thread. A job that has not begun yet is dropped.
    void Stop();

    /// From a start until that job has ended.
    bool IsBusy() const;

    /// Whether a start would succeed now.
    bool CanStart() const;

    /// What the last job returned.
    Result GetResult() const;

    String GetName() const;
    void SetName(const String& name);

private:
    struct State;

    static void Run(State& state);

    const std::shared_ptr<State> mState; ///< Shared with the thread, which may outlive this object.
    Thread mThread;
};

} // namespace Kio
