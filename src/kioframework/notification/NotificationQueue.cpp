/*
 * Holds posted notifications until the owning thread runs a pass that hands them to the
 * distributor. Post and the posting receiver both end in Enqueue, which marks a notification as
 * queued; the mark is cleared after delivery or by Flush. The pending list, the marks and the
 * receiver's link to the queue are guarded by the notification lock, but delivery runs without
 * taking it. Shutdown cuts off posting before it empties the list, and the destructor relies on
 * it.
 */
#include "kioframework/notification/NotificationQueue.h"

#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/utilities/storage/InternString.h"
#include "kioframework/utilities/storage/RCPtrQueue.h"

namespace Kio {
namespace {

constexpr std::uint32_t kInitialSlotCount = 256;

/// Guarded by the notification lock.
std::function<void()>& PostObserver()
{
    // Constructed on first use, so it is ready even for a post made while other statics are being
    // initialized.
    static std::function<void()> observer;
    return observer;
}

} // namespace

struct LNotificationQueue::Storage : RCPtrQueue<LNotification, kInitialSlotCount> {};

class LNotificationQueue::LPostingReceiver final : public LNotificationReceiver {
public:
    explicit LPostingReceiver(LNotificationQueue& queue) : mQueue(&queue) {}

    Result ReceiveNotification(const RCPtr<LNotificationDistributor>&,
                               const RCPtr<LNotification>& notification) override
    {
        if (!notification)
            return false;

        // A copy, because the notification received may be in some queue itself.
        const auto copy = LNotification::Create(notification->GetId(), notification->GetParameter());
        // Declared before the lock, so it is destroyed after the lock is released, and so are the
        // notifications it holds.
        std::vector<RCPtr<LNotification>> unbound;
        const std::scoped_lock lock(GetNotificationLock());
        // The queue pointer is tested and used under one lock, so Shutdown cannot clear it in
        // between.
        return mQueue && Succeeded(mQueue->Enqueue(copy, unbound));
    }

    Result Unsubscribe(const RCPtr<LNotificationDistributor>&, NotificationId) override { return E_FAIL; }

    void ForgetQueue() { mQueue = nullptr; }

private:
    LNotificationQueue* mQueue; ///< Guarded by the notification lock, under which the queue clears it before it goes.
};

LNotificationQueue::LNotificationQueue()
    : mPending(std::make_unique<Storage>()),
      mIdleNotification(LNotification::Create(NID_IDLE)),
      mPostingReceiver(MakeRC<LPostingReceiver>(*this))
{
}

LNotificationQueue::~LNotificationQueue()
{
    Shutdown();
}

Result LNotificationQueue::SetDistributor(const RCPtr<LNotificationDistributor>& distributor)
{
    const std::scoped_lock lock(GetNotificationLock());
    // A missing posting receiver is the sign that Shutdown has run. A null distributor passes this
    // test and returns S_OK, but leaves the queue without one, so a later call can still set it.
    if (mDistributor || !mPostingReceiver)
        return E_FAIL;
    mDistributor = distributor;
    if (mDistributor)
        mDistributor->AddToRefCount(1);
    return S_OK;
}

Result LNotificationQueue::Post(const RCPtr<LNotification>& notification)
{
    std::vector<RCPtr<LNotification>> unbound;
    return Enqueue(notification, unbound);
}

Result LNotificationQueue::Post(NotificationId id, RCPtr<LRefCountedObject> parameter)
{
    return Post(LNotification::Create(id, std::move(parameter)));
}

// The notifications that this one replaces go to `unbound`, for the caller to release outside the lock.
Result LNotificationQueue::Enqueue(const RCPtr<LNotification>& notification, std::vector<RCPtr<LNotification>>& unbound)
{
    const std::scoped_lock lock(GetNotificationLock());
    // The mark is tested and set under the same lock, so two threads cannot queue one notification
    // twice.
    if (!notification || notification->mIsQueued)
        return E_INVALIDARG;
    if (!mDistributor)
        return E_FAIL;

    if (const auto pool = mDistributor->FindClientPool(notification->GetId()))
        unbound = pool->Bind(notification);
    mPending->Enqueue(notification);
    notification->mIsQueued = true;
    if (PostObserver())
        PostObserver()();
    return S_OK;
}

bool LNotificationQueue::ProcessPending(bool sendIdle)
{
    // Held to the end, because a handler may shut the queue down or let go of its owner.
    const RCPtr<LNotificationDistributor> distributor = mDistributor;
    if (distributor && !mIsDelivering)
        DeliverPending(*distributor);
    // mDistributor is read again because a handler may have shut the queue down during the pass;
    // the local reference would still be set, and NID_IDLE must not follow a shutdown.
    if (sendIdle && mDistributor)
        distributor->Distribute(mIdleNotification);
    return GetPendingCount() > 0;
}

void LNotificationQueue::DeliverPending(LNotificationDistributor& distributor)
{
    mIsDelivering = true;
    const ScopeExit endPass{[this] { mIsDelivering = false; }};

    // The count is fixed at the start, so a handler that posts cannot prolong the pass. With three
    // queued and one more posted by the first handler, three are delivered and the fourth waits
    // for the next pass.
    for (std::size_t remaining = GetPendingCount(); remaining > 0; --remaining) {
        const RCPtr<LNotification> notification = TakeOldest();
        if (!notification)
            return; // A handler has flushed the queue.
        // Runs even when a handler throws, and before `notification` lets go of its reference.
        // Until then, a handler that posts the same object again gets E_INVALIDARG.
        const ScopeExit endDelivery{[&] { ClearQueuedMark(*notification); }};
        distributor.Distribute(notification);
    }
}

bool LNotificationQueue::Flush()
{
    // Bounded by the count at the start, so steady posting from other threads cannot keep the loop
    // going. Each notification is released outside the lock.
    for (std::size_t remaining = GetPendingCount(); remaining > 0; --remaining) {
        if (const RCPtr<LNotification> notification = TakeOldest())
            ClearQueuedMark(*notification);
    }
    return GetPendingCount() > 0;
}

void LNotificationQueue::Shutdown()
{
    // Lives outside the locked block, so that the reference is dropped after the flush and without
    // the lock.
    RCPtr<LNotificationDistributor> distributor;
    {
        // Posting stops first, so that nothing can slip in behind the flush.
        const std::scoped_lock lock(GetNotificationLock());
        distributor = std::move(mDistributor);
        // Takes back the internal count added by SetDistributor. On a second call, such as the
        // destructor's after an explicit Shutdown, both pointers are already null and only the
        // flush is repeated.
        if (distributor)
            distributor->AddToRefCount(-1);
        // Others may still hold the receiver, so it must lose its pointer to the queue before the
        // queue drops it.
        if (mPostingReceiver)
            mPostingReceiver->ForgetQueue();
        mPostingReceiver.Reset();
    }
    Flush();
}

RCPtr<LNotificationReceiver> LNotificationQueue::GetPostingReceiver() const
{
    const std::scoped_lock lock(GetNotificationLock());
    return mPostingReceiver;
}

bool LNotificationQueue::WantsPass() const
{
    const std::scoped_lock lock(GetNotificationLock());
    const auto listeners = mDistributor ? mDistributor->FindClientPool(NID_IDLE) : nullptr;
    return mPending->GetCount() > 0 || (listeners && listeners->GetCount() > 0);
}

void LNotificationQueue::SetPostObserver(std::function<void()> observer)
{
    const std::scoped_lock lock(GetNotificationLock());
    PostObserver() = std::move(observer);
}

std::size_t LNotificationQueue::GetPendingCount() const
{
    const std::scoped_lock lock(GetNotificationLock());
    return mPending->GetCount();
}

RCPtr<LNotification> LNotificationQueue::TakeOldest()
{
    const std::scoped_lock lock(GetNotificationLock());
    // The count is checked under the same lock as the removal; null tells the caller that the
    // queue was emptied since it last counted.
    return mPending->GetCount() > 0 ? mPending->Dequeue() : nullptr;
}

void LNotificationQueue::ClearQueuedMark(LNotification& notification)
{
    const std::scoped_lock lock(GetNotificationLock());
    notification.mIsQueued = false;
}

} // namespace Kio
