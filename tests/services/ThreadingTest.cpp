/*
 * Exercises the threading classes from the bottom up: events, a single thread, a threader that
 * runs one job at a time, a threader started by an event, and the pool that spreads queued jobs
 * over workers. Jobs are small lambdas wrapped in a reference-counted worker, so reference counts
 * show when a job or argument has been let go. Where timing matters, a test holds a job at a known
 * point and frees it later instead of sleeping. Objects that a job refers to are declared before
 * the threader or pool that runs it, because they must outlive it.
 */
#include "kioframework/threading/EventGatedThreader.h"
#include "kioframework/threading/ThreadPool.h"
#include "support/system/WaitUntil.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Kio {
namespace {

using testing::ElementsAre;
using Testing::WaitUntil;

// Bounds the waits that ought to succeed, so a lost signal fails the test instead of hanging it.
constexpr int kPatienceMs = Testing::kPatience.count();

struct Job : LThreadWorker {
    explicit Job(std::function<void()> steps) : body(std::move(steps)) {}

    Result Run(const RCPtr<LRefCountedObject>&) override
    {
        body();
        // Differs from the S_OK of a successful start, so a test can tell that GetResult gives the
        // job's own result.
        return S_FALSE;
    }

    std::function<void()> body;
};

RCPtr<Job> MakeJob(std::function<void()> body)
{
    return MakeRC<Job>(std::move(body));
}

/// A job that keeps its thread busy until told to finish.
struct Blocker {
    // The job keeps a plain pointer to this blocker, which must therefore stay in place until the
    // job has ended.
    RCPtr<Job> GetJob()
    {
        return MakeJob([this] {
            started.Set();
            finish.Wait();
            // Set only after the wait, so a true value proves that the job ran to its end and was
            // not merely started.
            finished = true;
        });
    }

    TrafficLight started;
    TrafficLight finish;
    std::atomic<bool> finished = false;
};

TEST(EventTest, TrafficLightStaysSetWhileAnAutoResetEventIsConsumed)
{
    TrafficLight light;
    EXPECT_FALSE(light.Wait(1));
    light.Set();
    EXPECT_TRUE(light.Wait());
    EXPECT_TRUE(light.IsSet());
    light.Reset();
    EXPECT_FALSE(light.IsSet());

    LEvent event;
    event.Set();
    // A second Set on an event that is already set adds nothing, and IsSet takes the signal: two
    // sets give one true, then false.
    event.Set();
    EXPECT_TRUE(event.IsSet());
    EXPECT_FALSE(event.IsSet());
}

TEST(EventTest, WaitingForAnyConsumesOnlyTheLowestSetEvent)
{
    EventPool pool(3);
    // Set in the order 2, 1, so that the answer 1 shows the index deciding and not the time of
    // setting. Event 2 must remain set for the next call.
    pool.GetEvent(2)->Set();
    pool.GetEvent(1)->Set();
    EXPECT_EQ(pool.WaitAny(), 1);
    EXPECT_EQ(pool.WaitAny(0), 2);
    EXPECT_EQ(pool.WaitAny(1), EventPool::kTimedOut);

    const std::jthread setter([&] { pool.GetEvent(0)->Set(); });
    EXPECT_EQ(pool.WaitAny(kPatienceMs), 0);
}

TEST(ThreadTest, RoutineRunsOnlyOnceResumed)
{
    std::atomic<int> runs = 0;
    // This thread is destroyed at the end of the statement without having been resumed; its
    // routine must not run then either.
    Thread([&] { ++runs; }).SetPriority(-1);
    EXPECT_EQ(runs, 0);

    Thread thread([&] { ++runs; });
    EXPECT_TRUE(thread.SetPriority(-1));
    EXPECT_FALSE(thread.HasExited());
    thread.Resume();
    EXPECT_TRUE(thread.Wait(kPatienceMs));
    EXPECT_EQ(runs, 1);
}

TEST(ThreaderTest, RefusesAStartWhileBusyAndSignalsCompletionOnce)
{
    Blocker blocker;
    RetriggerableThreader threader;
    const auto completion = MakeRC<LEvent>();
    const auto argument = MakeRC<LRefCountedObject>();
    // A stale signal from earlier use: StartWork has to clear it, or a caller would take the new
    // job for finished at once.
    completion->Set();

    ASSERT_EQ(threader.StartWork(blocker.GetJob(), argument, completion), S_OK);
    EXPECT_FALSE(completion->IsSet());
    EXPECT_EQ(threader.Start(MakeJob([] { ADD_FAILURE(); })), E_FAIL);
    blocker.finish.Set();

    ASSERT_TRUE(completion->Wait(kPatienceMs));
    EXPECT_EQ(threader.GetResult(), S_FALSE);
    // The argument must already be released when completion is signalled, which leaves only the
    // reference held here.
    EXPECT_EQ(argument->GetRefCount(), 1);
    // This start names no completion event, so the earlier one, whose signal the wait above
    // consumed, must stay unset. After Stop the threader takes no more work.
    EXPECT_EQ(threader.Start(MakeJob([] {})), S_OK);
    threader.Stop();
    EXPECT_FALSE(completion->IsSet());
    EXPECT_EQ(threader.Start(MakeJob([] {})), E_FAIL);
}

TEST(ThreaderTest, DestructionWaitsForTheRunningJob)
{
    Blocker blocker;
    auto threader = std::make_unique<RetriggerableThreader>();
    threader->Start(blocker.GetJob());
    blocker.started.Wait();
    // The reset below blocks until the job ends, so the job has to be freed from another thread.
    const std::jthread finisher([&] { blocker.finish.Set(); });
    threader.reset();
    EXPECT_TRUE(blocker.finished);
}

TEST(ThreaderTest, ExceptionIsReportedAndFailsOnlyItsJob)
{
    RetriggerableThreader threader;
    testing::internal::CaptureStderr();
    threader.Start(MakeJob([] { throw std::runtime_error("out of cheese"); }));
    EXPECT_TRUE(WaitUntil([&] { return !threader.IsBusy(); }));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("out of cheese"));
    EXPECT_EQ(threader.GetResult(), E_FAIL);
    EXPECT_TRUE(threader.CanStart());
}

TEST(GatedThreaderTest, RunsForEachSetEvenOneThatArrivesDuringARun)
{
    const auto gate = MakeRC<LEvent>();
    std::atomic<int> runs = 0;
    // The first run sets the gate while it is itself still running. That signal must lead to a
    // second run, and the second sets nothing, so the count ends at 2.
    auto threader = MakeRC<LEventGatedThreader>(gate, MakeJob([&] {
                                                    if (++runs == 1)
                                                        gate->Set();
                                                }));
    gate->Set();
    EXPECT_TRUE(WaitUntil([&] { return runs == 2; }));
    threader.Reset();
    EXPECT_EQ(runs, 2);
}

TEST(ThreadPoolTest, WaitingJobsRunByPriorityThenInOrderOfArrival)
{
    Blocker blocker;
    TrafficLight done;
    std::vector<int> order;
    const auto pool = MakeRC<LThreadPool>(1, 2);
    // Occupies the only worker while the others queue up. Arriving with priorities -1, 0, 2, 0,
    // they run as 2, 1, 3 and finally the job that sets done, so order is complete once done is
    // set.
    pool->QueueWork(blocker.GetJob(), nullptr);
    pool->QueueWork(MakeJob([&] { done.Set(); }), nullptr, -1);
    pool->QueueWork(MakeJob([&] { order.push_back(1); }), nullptr, 0);
    pool->QueueWork(MakeJob([&] { order.push_back(2); }), nullptr, 2);
    pool->QueueWork(MakeJob([&] { order.push_back(3); }), nullptr, 0);
    blocker.finish.Set();

    ASSERT_TRUE(done.Wait(kPatienceMs));
    EXPECT_THAT(order, ElementsAre(2, 1, 3));
}

TEST(ThreadPoolTest, WorkersRunSideBySideUntilAllAreBusy)
{
    std::array<Blocker, 2> blockers;
    const auto pool = MakeRC<LThreadPool>(2, 0);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(pool->DispatchToIdleWorker(blockers[index].GetJob(), nullptr), index);
        // The worker must be known to be busy before the next dispatch, which then has to pick the
        // other one.
        EXPECT_TRUE(blockers[index].started.Wait(kPatienceMs));
    }
    EXPECT_EQ(pool->DispatchToIdleWorker(MakeJob([] { ADD_FAILURE(); }), nullptr), LThreadPool::kNoIdleWorker);
    for (Blocker& blocker : blockers)
        blocker.finish.Set();
}

TEST(ThreadPoolTest, ShutdownFinishesTheRunningJobAndDropsAllOthers)
{
    Blocker blocker;
    const auto dropped = MakeJob([] { ADD_FAILURE(); });
    const auto pool = MakeRC<LThreadPool>(1, 0);
    pool->QueueWork(blocker.GetJob(), nullptr);
    pool->QueueWork(dropped, nullptr);
    blocker.started.Wait();

    // The running job ends only once the queue is shut, which its refusing a job shows.
    const std::jthread finisher([&] {
        const auto probe = MakeJob([] {});
        // An open queue keeps a reference to the probe, so the count rises, say from 1 to 2, and
        // the loop goes on. A shut queue keeps none, and may have dropped earlier probes
        // meanwhile, so the count stays or falls.
        EXPECT_TRUE(WaitUntil([&] {
            const int before = probe->GetRefCount();
            pool->QueueWork(probe, nullptr);
            return probe->GetRefCount() <= before;
        }));
        blocker.finish.Set();
    });
    pool->Shutdown();
    EXPECT_TRUE(blocker.finished);
    EXPECT_EQ(dropped->GetRefCount(), 1);
}

TEST(ThreadPoolTest, OneWorkerLosesNoJobAndKeepsTheirOrder)
{
    // Short bursts make the queue threader end and start again all the time, which is where a job could be stranded.
    std::vector<int> order;
    LEvent burstDone;
    const auto pool = MakeRC<LThreadPool>(1, 2);
    int queued = 0;
    for (int burst = 0; burst < 2000; ++burst) {
        // Bursts hold 1, 2 or 3 numbered jobs. Each number is taken here, when the lambda is made,
        // so the 2000 bursts must yield 0 to 3998 in order.
        for (int job = 0; job <= burst % 3; ++job)
            pool->QueueWork(MakeJob([&order, number = queued++] { order.push_back(number); }), nullptr);
        // Queued last, so with one worker its signal means that the whole burst has run.
        pool->QueueWork(MakeJob([&] { burstDone.Set(); }), nullptr);
        ASSERT_TRUE(burstDone.Wait(kPatienceMs));
    }
    std::vector<int> expected(queued);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

TEST(ThreadPoolTest, JobsFromManyThreadsAllRun)
{
    constexpr int kThreads = 4;
    constexpr int kJobsEach = 1000;
    std::atomic<int> runs = 0;
    // One job object is queued 4000 times and may run on three workers at once, hence the atomic
    // counter.
    const auto job = MakeJob([&] { ++runs; });
    const auto pool = MakeRC<LThreadPool>(3, 0);
    std::vector<std::jthread> callers;
    for (int thread = 0; thread < kThreads; ++thread) {
        callers.emplace_back([&] {
            for (int count = 0; count < kJobsEach; ++count)
                pool->QueueWork(job, nullptr);
        });
    }
    EXPECT_TRUE(WaitUntil([&] { return runs == kThreads * kJobsEach; }));
}

TEST(ThreadPoolTest, ThousandsOfPoolsShutDownAtAnyMomentAndReleaseEveryJob)
{
    const auto job = MakeJob([] {});
    for (int round = 0; round < 2000; ++round) {
        auto pool = MakeRC<LThreadPool>(1, 2);
        // Between 0 and 4 jobs are waiting, running or done when the pool goes. By the time Reset
        // returns, the pool must hold no reference to the job.
        for (int count = 0; count < round % 5; ++count)
            pool->QueueWork(job, nullptr);
        pool.Reset();
        ASSERT_EQ(job->GetRefCount(), 1);
    }
}

TEST(ThreadPoolTest, JobMayHoldTheLastReferenceToThePoolsOwner)
{
    // The owner holds the pool while the pool's queue holds the owner. Once the test drops its own
    // reference, the last one is released by the pool, so the pool is torn down from within its
    // own work.
    struct Owner : Job {
        explicit Owner(std::function<void()> steps, TrafficLight& signal) : Job(std::move(steps)), gone(signal) {}

        ~Owner() override
        {
            // Done before signalling, so gone also tells that giving up the pool did not deadlock.
            pool.Reset();
            gone.Set();
        }

        TrafficLight& gone;
        RCPtr<LThreadPool> pool = MakeRC<LThreadPool>(1, 0);
    };

    TrafficLight released;
    TrafficLight gone;
    auto owner = MakeRC<Owner>([&] { released.Wait(); }, gone);
    for (int count = 0; count < 3; ++count)
        owner->pool->QueueWork(owner, nullptr);
    owner.Reset();
    released.Set();
    EXPECT_TRUE(gone.Wait(kPatienceMs));
}

} // namespace
} // namespace Kio
