#include "kioframework/notification/NotificationReceiver.h"

#include "kioframework/notification/NotificationDistributor.h"

namespace Kio {

void SendNotificationTo(const RCPtr<LNotificationReceiver>& receiver, NotificationId id,
                        RCPtr<LRefCountedObject> parameter)
{
    // A copy, because the handler may clear the caller's handle.
    if (const RCPtr<LNotificationReceiver> target = receiver; target && id)
        target->ReceiveNotification(nullptr, LNotification::Create(id, std::move(parameter)));
}

} // namespace Kio
