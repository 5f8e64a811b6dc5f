#pragma once

#include "kioframework/notification/Notification.h"

namespace Kio {

class LNotificationDistributor;

/// Anything that notifications can be delivered to. Most receivers are an LNotificationClient.
class LNotificationReceiver : public virtual LRefCountedObject {
public:
    /// Non-zero when the notification was handled. The sender is null when it was handed over directly.
    virtual Result ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                                       const RCPtr<LNotification>& notification) = 0;

    /// Stops receiving `id` from `sender`. A distributor that drops all its registrations asks this of each receiver.
    virtual Result Unsubscribe(const RCPtr<LNotificationDistributor>& sender, NotificationId id) = 0;

private:
    friend class LNotificationDistributor;

    // Called under the notification lock, once for each registration made or removed.
    virtual void OnRegistered(LNotificationDistributor&) {}
    virtual void OnUnregistered(LNotificationDistributor&) {}
};

/// Hands a new notification straight to `receiver`, without a sender; nothing happens without a receiver or an id.
void SendNotificationTo(const RCPtr<LNotificationReceiver>& receiver, NotificationId id,
                        RCPtr<LRefCountedObject> parameter = nullptr);

} // namespace Kio
