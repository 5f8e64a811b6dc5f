#pragma once

#include "kioframework/notification/NotificationDistributor.h"

#include <functional>
#include <memory>

namespace Kio {

/// Takes notifications from any thread and delivers them later, in order, through one distributor. Everything but
/// posting belongs to the thread that runs the delivery passes.
class LNotificationQueue : public virtual LRefCountedObject {
public:
    LNotificationQueue();
    ~LNotificationQueue() override;

    /// Sets the distributor, once: E_FAIL when there is one already or the queue is shut down.
    ///
    /// The distributor is usually this very object or its owner, so the queue counts its reference as an internal one
    /// of the distributor. Such a distributor calls Shutdown from its Detach, which takes that reference back.
    Result SetDistributor(const RCPtr<LNotificationDistributor>& distributor);

    /// E_INVALIDARG for a null notification and for one that is still queued or being delivered; E_FAIL without a
    /// distributor.
    Result Post(const RCPtr<LNotification>& notification);
    Result Post(NotificationId id, RCPtr<LRefCountedObject> parameter = nullptr);

    /// Delivers what was queued when the call began (nothing, when called from such a delivery), and then NID_IDLE if
    /// asked to. True while notifications remain queued. A handler's exception ends the pass; the rest stays queued.
    bool ProcessPending(bool sendIdle);

    /// True when a pass would have something to do: notifications are queued, or somebody listens for NID_IDLE.
    bool WantsPass() const;

    /// Sets what every post to any queue calls, so that the thread that runs the passes may sleep in between.
    /// It is called on the posting thread, under the notification lock. Null for nothing.
    static void SetPostObserver(std::function<void()> observer);

    /// Discards what is queued. True when something has been posted meanwhile.
    bool Flush();

    /// Discards what is queued, and drops the distributor and the posting receiver for good.
    void Shutdown();

    /// A receiver that posts a copy of everything it receives to this queue. It may outlive the queue.
    /// Null after Shutdown.
    RCPtr<LNotificationReceiver> GetPostingReceiver() const;

private:
    class LPostingReceiver;
    struct Storage;

    std::size_t GetPendingCount() const;
    RCPtr<LNotification> TakeOldest();
    void DeliverPending(LNotificationDistributor& distributor);
    Result Enqueue(const RCPtr<LNotification>& notification, std::vector<RCPtr<LNotification>>& unbound);
    static void ClearQueuedMark(LNotification& notification);

    const std::unique_ptr<Storage> mPending;
    const RCPtr<LNotification> mIdleNotification;
    RCPtr<LNotificationDistributor> mDistributor;
    RCPtr<LPostingReceiver> mPostingReceiver;
    bool mIsDelivering = false;
};

} // namespace Kio
