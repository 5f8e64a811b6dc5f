#include "kioframework/notification/NotificationClient.h"

#include "kioframework/notification/NotificationHandler.h"
#include "kioframework/utilities/storage/InternString.h"

#include <algorithm>

namespace Kio {

NotificationId LNotificationClient::Subscribe(const RCPtr<LNotificationDistributor>& sender, NotificationId id,
                                              RegistrationFlags flags)
{
    if (!sender || !id)
        return {};
    sender->RegisterClient(this, id, flags);
    return id;
}

Result LNotificationClient::Unsubscribe(const RCPtr<LNotificationDistributor>& sender, NotificationId id)
{
    for (NotificationHandlerTable* table = mFirstTable; table; table = table->mNextTable)
        table->RemoveHandler(sender, id);

    if (!GetLastDistributor())
        return S_FALSE;
    return sender ? sender->UnregisterClient(this, id) : E_INVALIDARG;
}

int LNotificationClient::UnsubscribeAll()
{
    for (NotificationHandlerTable* table = mFirstTable; table; table = table->mNextTable)
        table->RemoveHandlersWithSender();

    if (!GetLastDistributor())
        return 0;

    const RCPtr<LNotificationReceiver> self(this);
    int count = 0;
    while (const RCPtr<LNotificationDistributor> distributor = GetLastDistributor())
        count += distributor->UnregisterClientAll(self);
    return count;
}

Result LNotificationClient::ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                                                const RCPtr<LNotification>& notification)
{
    Result handled = 0;
    if (!IsReadyForNotifications())
        return handled;
    for (NotificationHandlerTable* table = mFirstTable; table && !handled; table = table->mNextTable)
        handled = table->HandleNotification(sender, notification);
    return handled;
}

Result LNotificationClient::Detach()
{
    UnsubscribeAll();
    return LRefCountedObject::Detach();
}

void LNotificationClient::OnRegistered(LNotificationDistributor& distributor)
{
    mDistributors.push_back(&distributor);
    AddToRefCount(1);
}

void LNotificationClient::OnUnregistered(LNotificationDistributor& distributor)
{
    mDistributors.erase(std::find(mDistributors.begin(), mDistributors.end(), &distributor));
    AddToRefCount(-1);
}

RCPtr<LNotificationDistributor> LNotificationClient::GetLastDistributor() const
{
    const std::scoped_lock lock(GetNotificationLock());
    return mDistributors.empty() ? nullptr : mDistributors.back();
}

} // namespace Kio
