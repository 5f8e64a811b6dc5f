#pragma once

#include "kioframework/notification/NotificationDistributor.h"

namespace Kio {

class NotificationHandlerTable;

/// A receiver that keeps track of its subscriptions and passes what it receives to its handler tables (see
/// LNotificationHandler). Derive from it virtually.
///
/// Subscriptions count as internal references, so they end by themselves when the last holder lets the client go.
/// A class that overrides Detach must call this class's Detach, or UnsubscribeAll. Never subscribe in a constructor.
class LNotificationClient : public virtual LNotificationReceiver {
public:
    LNotificationClient() = default;
    LNotificationClient(const LNotificationClient&) = delete;
    LNotificationClient& operator=(const LNotificationClient&) = delete;

    /// Makes `sender` deliver `id` to ReceiveNotification. Returns the id, or the null id without a sender.
    NotificationId Subscribe(const RCPtr<LNotificationDistributor>& sender, NotificationId id,
                             RegistrationFlags flags = RegistrationFlags::None);

    /// Undoes Subscribe or AddHandler: ends the subscription and removes its handler from every table.
    /// S_FALSE when there was no subscription, E_INVALIDARG without a sender or an id.
    Result Unsubscribe(const RCPtr<LNotificationDistributor>& sender, NotificationId id) override;

    /// Unsubscribes from everything, and returns the number of subscriptions ended. Handlers without a sender stay.
    int UnsubscribeAll();

    /// Offers the notification to the handler tables, that of the most derived class first, until one handles it.
    Result ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                               const RCPtr<LNotification>& notification) override;

    Result Detach() override;

protected:
    /// While this is false, no handler is called.
    virtual bool IsReadyForNotifications() const { return true; }

private:
    friend class NotificationHandlerTable;

    void OnRegistered(LNotificationDistributor& distributor) final;
    void OnUnregistered(LNotificationDistributor& distributor) final;
    RCPtr<LNotificationDistributor> GetLastDistributor() const;

    std::vector<LNotificationDistributor*> mDistributors; ///< One entry a subscription, which keeps it alive.
    NotificationHandlerTable* mFirstTable = nullptr;
};

} // namespace Kio
