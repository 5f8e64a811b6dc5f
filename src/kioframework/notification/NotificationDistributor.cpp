#include "kioframework/notification/NotificationDistributor.h"

#include "kioframework/utilities/storage/InternString.h"

#include <algorithm>

// One lock guards all registrations. Releasing a reference can run any destructor, so whatever is removed under the
// lock is moved to a variable declared before it, and released only once the lock has been left.

namespace Kio {

LNotificationDistributor::LNotificationDistributor() = default;
LNotificationDistributor::~LNotificationDistributor() = default;

Result LNotificationDistributor::Distribute(const RCPtr<LNotification>& notification)
{
    if (!notification)
        return E_INVALIDARG;
    const RCPtr<LNotificationClientPool> pool = FindClientPool(notification->GetId());
    return pool ? pool->Deliver(this, notification) : S_FALSE;
}

Result LNotificationDistributor::Distribute(NotificationId id, RCPtr<LRefCountedObject> parameter)
{
    // Most of what a control sends has no subscriber, and then needs no notification.
    if (id && !FindClientPool(id))
        return S_FALSE;
    return Distribute(LNotification::Create(id, std::move(parameter)));
}

Result LNotificationDistributor::RegisterClient(const RCPtr<LNotificationReceiver>& client, NotificationId id,
                                                RegistrationFlags flags)
{
    if (!client)
        return E_INVALIDARG;
    if (!id)
        return S_FALSE;

    const std::scoped_lock lock(GetNotificationLock());
    RCPtr<LNotificationClientPool> pool = FindClientPool(id);
    if (!pool)
        pool = mPools.emplace_back(MakeRC<LNotificationClientPool>(id));

    if (const int index = pool->IndexOfClient(client.Get()); index >= 0) {
        pool->mRegistrations[index].flags = flags;
        return S_FALSE;
    }

    pool->mRegistrations.push_back({this, client, flags, nullptr});
    AddToRefCount(1);
    client->OnRegistered(*this);
    return S_OK;
}

Result LNotificationDistributor::UnregisterClient(const RCPtr<LNotificationReceiver>& client, NotificationId id)
{
    if (!client || !id)
        return E_INVALIDARG;

    Registrations removed;
    const std::scoped_lock lock(GetNotificationLock());
    if (const RCPtr<LNotificationClientPool> pool = FindClientPool(id))
        RemoveRegistration(*pool, *client, removed);
    return removed.empty() ? S_FALSE : S_OK;
}

Result LNotificationDistributor::UnregisterClientAll(const RCPtr<LNotificationReceiver>& client)
{
    if (!client)
        return E_INVALIDARG;

    Registrations removed;
    const std::scoped_lock lock(GetNotificationLock());
    for (const RCPtr<LNotificationClientPool>& pool : mPools)
        RemoveRegistration(*pool, *client, removed);
    return static_cast<Result>(removed.size());
}

void LNotificationDistributor::RemoveRegistration(LNotificationClientPool& pool, LNotificationReceiver& client,
                                                  Registrations& removed)
{
    const int index = pool.IndexOfClient(&client);
    if (index < 0)
        return;

    // The internal counts fall before the references do; the other way round, an object that is still held from
    // outside would for a moment seem not to be, and be detached.
    removed.push_back(pool.RemoveAt(index));
    AddToRefCount(-1);
    client.OnUnregistered(*this);
}

Result LNotificationDistributor::UnregisterAll()
{
    Subscriptions subscriptions = GetSubscriptions();
    if (subscriptions.empty())
        return S_OK;

    const RCPtr<LNotificationDistributor> self(this);
    for (; !subscriptions.empty(); subscriptions.pop_back()) {
        const auto& [client, id] = subscriptions.back();
        client->Unsubscribe(self, id);
        UnregisterClient(client, id);
    }
    return S_OK;
}

LNotificationDistributor::Subscriptions LNotificationDistributor::GetSubscriptions() const
{
    Subscriptions subscriptions;
    const std::scoped_lock lock(GetNotificationLock());
    for (const RCPtr<LNotificationClientPool>& pool : mPools) {
        for (const LNotificationRegisteredClientInfo& registration : pool->mRegistrations)
            subscriptions.emplace_back(registration.client, pool->mId);
    }
    return subscriptions;
}

Result LNotificationDistributor::IsClientRegistered(const LNotificationReceiver* client, NotificationId id,
                                                    RegistrationFlags& flags) const
{
    const std::scoped_lock lock(GetNotificationLock());
    const RCPtr<LNotificationClientPool> pool = FindClientPool(id);
    const int index = pool ? pool->IndexOfClient(client) : -1;
    if (index < 0)
        return E_FAIL;
    flags = pool->mRegistrations[index].flags;
    return S_OK;
}

bool LNotificationDistributor::IsClientInAnyPool(const LNotificationReceiver* client) const
{
    const std::scoped_lock lock(GetNotificationLock());
    return std::any_of(mPools.begin(), mPools.end(),
                       [&](const auto& pool) { return pool->IndexOfClient(client) >= 0; });
}

RCPtr<LNotificationDistributor::LNotificationClientPool>
LNotificationDistributor::FindClientPool(NotificationId id) const
{
    const std::scoped_lock lock(GetNotificationLock());
    const auto found = std::find_if(mPools.begin(), mPools.end(), [&](const auto& pool) { return pool->mId == id; });
    return found != mPools.end() ? *found : nullptr;
}

} // namespace Kio
