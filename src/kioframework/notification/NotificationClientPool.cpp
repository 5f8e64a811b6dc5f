#include "kioframework/notification/NotificationDistributor.h"
#include "kioframework/utilities/storage/InternString.h"

namespace Kio {

int LNotificationDistributor::LNotificationClientPool::GetCount() const
{
    const std::scoped_lock lock(GetNotificationLock());
    return static_cast<int>(mRegistrations.size());
}

RCPtr<LNotificationReceiver> LNotificationDistributor::LNotificationClientPool::GetClient(int index) const
{
    const std::scoped_lock lock(GetNotificationLock());
    return IsValidIndex(index) ? mRegistrations[index].client : nullptr;
}

int LNotificationDistributor::LNotificationClientPool::IndexOfClient(const LNotificationReceiver* client) const
{
    const std::scoped_lock lock(GetNotificationLock());
    int index = GetCount() - 1;
    while (index >= 0 && mRegistrations[index].client != client)
        --index;
    return index;
}

Result LNotificationDistributor::LNotificationClientPool::Deliver(const RCPtr<LNotificationDistributor>& sender,
                                                                  const RCPtr<LNotification>& notification)
{
    // A copy, because a receiver may clear the caller's handle.
    const RCPtr<LNotification> held = notification;

    std::unique_lock lock(GetNotificationLock());
    if (mRegistrations.empty())
        return S_FALSE;

    for (int index = GetCount() - 1; index >= 0; --index) {
        RCPtr<LNotificationReceiver> client = ClaimRecipient(index, held);
        if (!client)
            continue;

        mCurrentIndex = index;
        lock.unlock();
        client->ReceiveNotification(sender, held);
        client.Reset();
        lock.lock();
        index = mCurrentIndex;
    }
    return S_OK;
}

Result LNotificationDistributor::LNotificationClientPool::DeliverAt(const RCPtr<LNotificationDistributor>& sender,
                                                                    int index, const RCPtr<LNotification>& notification)
{
    if (!notification)
        return E_INVALIDARG;
    const RCPtr<LNotificationReceiver> client = ClaimRecipient(index, notification);
    if (!client)
        return S_FALSE;
    client->ReceiveNotification(sender, notification);
    return S_OK;
}

bool LNotificationDistributor::LNotificationClientPool::IsValidIndex(int index) const
{
    return index >= 0 && index < GetCount();
}

RCPtr<LNotificationReceiver>
LNotificationDistributor::LNotificationClientPool::ClaimRecipient(int index, const RCPtr<LNotification>& notification)
{
    const std::scoped_lock lock(GetNotificationLock());
    if (!IsValidIndex(index))
        return nullptr;

    LNotificationRegisteredClientInfo& registration = mRegistrations[index];
    if (registration.flags == RegistrationFlags::PostedOnly && registration.boundNotification != notification)
        return nullptr;
    if (registration.boundNotification == notification)
        registration.boundNotification.Reset();
    return registration.client;
}

LNotificationDistributor::LNotificationRegisteredClientInfo
LNotificationDistributor::LNotificationClientPool::RemoveAt(int index)
{
    LNotificationRegisteredClientInfo removed = std::move(mRegistrations[index]);
    mRegistrations.erase(mRegistrations.begin() + index);
    if (index < mCurrentIndex)
        --mCurrentIndex;
    return removed;
}

std::vector<RCPtr<LNotification>>
LNotificationDistributor::LNotificationClientPool::Bind(const RCPtr<LNotification>& notification)
{
    std::vector<RCPtr<LNotification>> unbound;
    for (LNotificationRegisteredClientInfo& registration : mRegistrations) {
        if (registration.flags != RegistrationFlags::PostedOnly)
            continue;
        if (RCPtr<LNotification> earlier = std::exchange(registration.boundNotification, notification))
            unbound.push_back(std::move(earlier));
    }
    return unbound;
}

} // namespace Kio
