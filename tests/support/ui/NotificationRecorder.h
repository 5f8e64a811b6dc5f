#pragma once

#include "kioframework/notification/NotificationClient.h"

#include <functional>
#include <vector>

namespace Testing {

/// Keeps what one sender distributes under some ids, for as long as it lives:
///
///     NotificationRecorder clicks(button, {NID_LEFT_CLICK});
///     Click(button);
///     EXPECT_EQ(clicks.Count(), 1);
///
/// Its subscriptions keep the sender alive.
class NotificationRecorder {
public:
    using Ids = std::vector<Kio::NotificationId>;

    NotificationRecorder(Kio::LNotificationDistributor& sender, const Ids& ids);
    ~NotificationRecorder();

    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    int Count() const { return static_cast<int>(mIds.size()); }
    int Count(Kio::NotificationId id) const;

    /// The ids received so far, in order; they are then forgotten.
    Ids Take();

    /// The parameter of the newest notification; throws when there is none or it is no T. A sender may reuse its
    /// parameter object, so look at anything but the newest from `onReceive`.
    template <class T>
    T& Last() const
    {
        return dynamic_cast<T&>(GetLastParameter());
    }

    /// Called during each delivery, if set.
    std::function<void(const Kio::LNotification&)> onReceive;

private:
    class Client;

    Kio::LRefCountedObject& GetLastParameter() const;

    Ids mIds;
    Kio::RCPtr<Kio::LRefCountedObject> mLastParameter;
    Kio::RCPtr<Client> mClient;
};

} // namespace Testing
