#pragma once

#include "kioframework/notification/NotificationReceiver.h"

#include <vector>

namespace Kio {

/// How a receiver is registered for an id.
enum class RegistrationFlags : std::uint32_t {
    None = 0,
    /// Receives only what was posted to a queue of the distributor, and of several waiting posts only the newest.
    PostedOnly = 1,
};

/// Anything that sends notifications. Derive from it virtually.
///
/// A registration holds a reference to the receiver and an internal one to the distributor. So a distributor lives as
/// long as it has clients, unless its class calls UnregisterAll from Detach.
///
/// Registrations may change on any thread, also during a delivery; no lock is held while a receiver runs. Each
/// distributor delivers on one thread at a time.
class LNotificationDistributor : public virtual LRefCountedObject {
public:
    class LNotificationClientPool;

    LNotificationDistributor();
    LNotificationDistributor(const LNotificationDistributor&) = delete;
    LNotificationDistributor& operator=(const LNotificationDistributor&) = delete;
    ~LNotificationDistributor() override;

    /// Delivers at once, on this thread, to every receiver registered for the id, the last registered first. One that
    /// registers meanwhile is not called. S_FALSE when there is no receiver, E_INVALIDARG for a null notification.
    Result Distribute(const RCPtr<LNotification>& notification);
    Result Distribute(NotificationId id, RCPtr<LRefCountedObject> parameter = nullptr);

    /// S_FALSE for a null id and for a receiver that was registered already, whose flags are then updated.
    Result RegisterClient(const RCPtr<LNotificationReceiver>& client, NotificationId id,
                          RegistrationFlags flags = RegistrationFlags::None);

    /// S_FALSE when the receiver was not registered for the id.
    Result UnregisterClient(const RCPtr<LNotificationReceiver>& client, NotificationId id);

    /// The number of registrations removed.
    Result UnregisterClientAll(const RCPtr<LNotificationReceiver>& client);

    /// Has every receiver unsubscribe, and removes those that will not.
    Result UnregisterAll();

    /// S_OK and the flags of the registration, or E_FAIL when there is none.
    Result IsClientRegistered(const LNotificationReceiver* client, NotificationId id, RegistrationFlags& flags) const;
    bool IsClientInAnyPool(const LNotificationReceiver* client) const;

    /// The registrations for one id; null when the id never had any.
    RCPtr<LNotificationClientPool> FindClientPool(NotificationId id) const;

private:
    struct LNotificationRegisteredClientInfo {
        RCPtr<LNotificationDistributor> distributor;
        RCPtr<LNotificationReceiver> client;
        RegistrationFlags flags;
        RCPtr<LNotification> boundNotification; ///< What a posted-only registration waits for.
    };
    using Registrations = std::vector<LNotificationRegisteredClientInfo>;
    using Subscriptions = std::vector<std::pair<RCPtr<LNotificationReceiver>, NotificationId>>;

    Subscriptions GetSubscriptions() const;
    void RemoveRegistration(LNotificationClientPool& pool, LNotificationReceiver& client, Registrations& removed);

    std::vector<RCPtr<LNotificationClientPool>> mPools;
};

/// The registrations for one id at one distributor, oldest first.
class LNotificationDistributor::LNotificationClientPool final : public LRefCountedObject {
public:
    explicit LNotificationClientPool(NotificationId id) : mId(id) {}

    int GetCount() const;

    /// Null when the index is out of range.
    RCPtr<LNotificationReceiver> GetClient(int index) const;

    /// -1 when the receiver is not registered.
    int IndexOfClient(const LNotificationReceiver* client) const;

    /// Delivers to every receiver, last to first. S_FALSE when there is none.
    Result Deliver(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);

    /// Delivers to one receiver only. S_FALSE when there is none at that index, or it waits for another notification.
    Result DeliverAt(const RCPtr<LNotificationDistributor>& sender, int index,
                     const RCPtr<LNotification>& notification);

private:
    friend class LNotificationDistributor;
    friend class LNotificationQueue;

    bool IsValidIndex(int index) const;
    RCPtr<LNotificationReceiver> ClaimRecipient(int index, const RCPtr<LNotification>& notification);
    LNotificationRegisteredClientInfo RemoveAt(int index);

    /// Makes the posted-only registrations wait for `notification`. Returns what they waited for until now.
    std::vector<RCPtr<LNotification>> Bind(const RCPtr<LNotification>& notification);

    const NotificationId mId;
    Registrations mRegistrations;

    /// Where the delivery under way stands. A nested delivery shares it and so ends the outer one: the receivers that
    /// this skips have had the newer notification, and must not get the stale one after it.
    int mCurrentIndex = 0;
};

} // namespace Kio
