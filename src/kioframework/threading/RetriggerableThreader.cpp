#include "kioframework/threading/RetriggerableThreader.h"

namespace Kio {

struct RetriggerableThreader::State {
    std::mutex mutex; ///< Guards everything below.
    std::condition_variable triggered;
    bool isBusy = false;
    bool isStopping = false;
    RCPtr<LThreadWorker> worker;
    RCPtr<LRefCountedObject> argument;
    RCPtr<LEvent> completion;
    Result result = S_OK;
    String name;
};

RetriggerableThreader::RetriggerableThreader(const String& name)
    : mState(std::make_shared<State>()), mThread([state = mState] { Run(*state); })
{
    mState->name = name;
    mState->isStopping = mThread.HasExited();
    mThread.Resume();
}

RetriggerableThreader::~RetriggerableThreader()
{
    Stop();
}

Result RetriggerableThreader::Start(RCPtr<LThreadWorker> worker, RCPtr<LRefCountedObject> argument, int priority)
{
    return StartWork(std::move(worker), std::move(argument), nullptr, priority);
}

Result RetriggerableThreader::StartWork(RCPtr<LThreadWorker> worker, RCPtr<LRefCountedObject> argument,
                                        RCPtr<LEvent> completion, int priority)
{
    const std::scoped_lock lock(mState->mutex);
    if (mState->isBusy || mState->isStopping)
        return E_FAIL;

    mThread.SetPriority(priority); // A refusal is no reason not to run the job.
    if (completion)
        completion->Reset();
    mState->worker = std::move(worker);
    mState->argument = std::move(argument);
    mState->completion = std::move(completion);
    mState->isBusy = true;
    mState->triggered.notify_one();
    return S_OK;
}

void RetriggerableThreader::Stop()
{
    {
        const std::scoped_lock lock(mState->mutex);
        mState->isStopping = true;
        mState->triggered.notify_one();
    }
    mThread.Join();
}

void RetriggerableThreader::Run(State& state)
{
    std::unique_lock lock(state.mutex);
    while (true) {
        state.triggered.wait(lock, [&] { return state.isBusy || state.isStopping; });
        if (!state.isBusy)
            return;

        RCPtr<LThreadWorker> worker = std::move(state.worker);
        RCPtr<LRefCountedObject> argument = std::move(state.argument);
        const bool mayRun = worker && !state.isStopping;
        Result result = state.result;

        lock.unlock();
        if (mayRun)
            result = worker->RunGuarded(argument);
        argument.Reset();
        worker.Reset();
        lock.lock();

        // Both under the lock, so that the next start's reset of the event cannot come before this set.
        state.result = result;
        state.isBusy = false;
        if (const RCPtr<LEvent> completion = std::move(state.completion))
            completion->Set();
    }
}

bool RetriggerableThreader::IsBusy() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->isBusy;
}

bool RetriggerableThreader::CanStart() const
{
    const std::scoped_lock lock(mState->mutex);
    return !mState->isBusy && !mState->isStopping;
}

Result RetriggerableThreader::GetResult() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->result;
}

String RetriggerableThreader::GetName() const
{
    const std::scoped_lock lock(mState->mutex);
    return mState->name;
}

void RetriggerableThreader::SetName(const String& name)
{
    const std::scoped_lock lock(mState->mutex);
    mState->name = name;
}

} // namespace Kio
