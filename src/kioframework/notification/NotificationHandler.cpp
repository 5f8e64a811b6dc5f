/*
 * Keeps a client's handlers keyed by sender and id, and runs the one that matches an arriving
 * notification. Subscribe stores the handler through Insert and then has the client subscribe,
 * while lookups go through Find, which returns a copy. The notification lock guards the entries,
 * and Find has let go of it by the time the handler runs. The tables of one client are chained
 * through its mFirstTable.
 */
#include "kioframework/notification/NotificationHandler.h"

#include "kioframework/utilities/storage/InternString.h"

#include <algorithm>

namespace Kio {

// Members are constructed base class first and destroyed in reverse, so the tables form a stack with the most derived
// class's on top.
NotificationHandlerTable::NotificationHandlerTable(LNotificationClient& client)
    : mClient(client), mNextTable(std::exchange(client.mFirstTable, this))
{
}

NotificationHandlerTable::~NotificationHandlerTable()
{
    mClient.mFirstTable = mNextTable;
}

Result NotificationHandlerTable::Subscribe(Handler handler, const RCPtr<LNotificationDistributor>& sender,
                                           NotificationId id, RegistrationFlags flags)
{
    if (!sender)
        return E_INVALIDARG;

    // The handler comes first: the sender may deliver on another thread as soon as the subscription stands.
    const Result result = Insert(std::move(handler), sender.Get(), id);
    mClient.Subscribe(sender, id, flags);
    return result;
}

Result NotificationHandlerTable::Insert(Handler handler, const LNotificationDistributor* sender, NotificationId id)
{
    if (!id)
        return E_FAIL;

    const Receivable key{sender, id};
    // Spans the search and the append, so that two threads cannot both add the same key. Find
    // locks again on the same thread, so the lock has to be recursive.
    const std::scoped_lock lock(GetNotificationLock());
    if (!Find(key))
        mEntries.push_back({key, std::move(handler)});
    return S_OK;
}

bool NotificationHandlerTable::RemoveHandler(const RCPtr<LNotificationDistributor>& sender, NotificationId id)
{
    const Receivable key{sender.Get(), id};
    const std::scoped_lock lock(GetNotificationLock());
    return std::erase_if(mEntries, [&](const Entry& entry) { return entry.key == key; }) > 0;
}

void NotificationHandlerTable::RemoveHandlersWithSender()
{
    const std::scoped_lock lock(GetNotificationLock());
    // Entries with a null sender stay, since they were made without a subscription.
    std::erase_if(mEntries, [](const Entry& entry) { return entry.key.sender != nullptr; });
}

bool NotificationHandlerTable::HasHandler(const RCPtr<LNotificationDistributor>& sender, NotificationId id) const
{
    return Find({sender.Get(), id}) != nullptr;
}

Result NotificationHandlerTable::HandleNotification(const RCPtr<LNotificationDistributor>& sender,
                                                    const RCPtr<LNotification>& notification)
{
    const Handler handler = notification ? Find({sender.Get(), notification->GetId()}) : nullptr;
    // The table is passed along because a bound handler captures only its method and reaches the
    // owner through the table.
    return handler ? handler(*this, sender, notification) : 0;
}

Result NotificationHandlerTable::QueryRegistration(const RCPtr<LNotificationDistributor>& sender, NotificationId id,
                                                   Handler& handler, RegistrationFlags& flags) const
{
    handler = Find({sender.Get(), id});
    // `handler` is filled in even when the sender is null and the result is E_FAIL; `flags` is
    // then left untouched.
    return handler && sender ? sender->IsClientRegistered(&mClient, id, flags) : E_FAIL;
}

NotificationHandlerTable::Handler NotificationHandlerTable::Find(const Receivable& key) const
{
    const std::scoped_lock lock(GetNotificationLock());
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& entry) { return entry.key == key; });
    return found != mEntries.end() ? found->handler : nullptr;
}

} // namespace Kio
