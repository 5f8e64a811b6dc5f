#include "kioframework/threading/ThreadPool.h"

#include "kioframework/threading/MethodWorker.h"

#include <algorithm>

namespace Kio {

LThreadPool::LThreadPool(int workerCount, int queuePriority)
    : mQueuePriority(queuePriority),
      mCompletions(workerCount),
      mWorkers(mCompletions.GetCount()),
      mIsShutDown(mWorkers.empty())
{
    mQueueThreaderIdle->Set();
}

LThreadPool::~LThreadPool()
{
    Shutdown();
}

void LThreadPool::QueueWork(RCPtr<LThreadWorker> target, RCPtr<LRefCountedObject> argument, int priority)
{
    LWorkerParams job{std::move(target), std::move(argument), priority};
    {
        const std::scoped_lock lock(mMutex);
        if (mIsShutDown || !job.target || Dispatch(job) != kNoIdleWorker)
            return;

        const auto place = std::partition_point(mQueue.begin(), mQueue.end(),
                                                [&](const LWorkerParams& other) { return other.priority >= priority; });
        mQueue.insert(place, std::move(job));
        if (std::exchange(mIsQueueAttended, true))
            return;
    }

    // The previous run has found the queue empty, but may not have quite ended yet.
    mQueueThreaderIdle->Wait();
    mQueueThreader.StartWork(MakeRC<LMethodWorker<LThreadPool>>(*this, &LThreadPool::QueueThreadProc), nullptr,
                             mQueueThreaderIdle, mQueuePriority);
}

int LThreadPool::DispatchToIdleWorker(RCPtr<LThreadWorker> target, RCPtr<LRefCountedObject> argument, int priority)
{
    LWorkerParams job{std::move(target), std::move(argument), priority};
    const std::scoped_lock lock(mMutex);
    return mIsShutDown || !job.target ? kNoIdleWorker : Dispatch(job);
}

int LThreadPool::Dispatch(LWorkerParams& job)
{
    // A pool of one worker promises order, so there a new job must not overtake those that wait.
    return mWorkers.size() == 1 && !mQueue.empty() ? kNoIdleWorker : StartOnIdleWorker(job);
}

// Moves the job's references to the worker: were this thread to keep any, it might release the last under the mutex.
int LThreadPool::StartOnIdleWorker(LWorkerParams& job)
{
    const auto worker = std::find_if(mWorkers.begin(), mWorkers.end(), std::mem_fn(&RetriggerableThreader::CanStart));
    if (worker == mWorkers.end())
        return kNoIdleWorker;

    const auto index = static_cast<int>(worker - mWorkers.begin());
    worker->SetName(job.target->ToString());
    worker->StartWork(std::move(job.target), std::move(job.argument), mCompletions.GetEvent(index), job.priority);
    return index;
}

void LThreadPool::QueueThreadProc()
{
    // Looking comes before waiting: the event of a worker that is idle already may have been consumed.
    while (HandOutQueuedJobs())
        mCompletions.WaitAny();
}

// True when jobs are left over because every worker is busy.
bool LThreadPool::HandOutQueuedJobs()
{
    const std::scoped_lock lock(mMutex);
    while (!mQueue.empty() && StartOnIdleWorker(mQueue.front()) != kNoIdleWorker)
        mQueue.pop_front();
    mIsQueueAttended = !mQueue.empty();
    return mIsQueueAttended;
}

void LThreadPool::Shutdown()
{
    // Released last, because a dropped job may hold the last reference to the pool's owner.
    std::deque<LWorkerParams> dropped;
    {
        const std::scoped_lock lock(mMutex);
        mIsShutDown = true;
        dropped.swap(mQueue);
    }

    // Any one event wakes the queue threader, which then finds the queue empty.
    if (!mWorkers.empty())
        mCompletions.GetEvent(0)->Set();
    mQueueThreader.Stop();
    std::for_each(mWorkers.rbegin(), mWorkers.rend(), std::mem_fn(&RetriggerableThreader::Stop));
}

} // namespace Kio
