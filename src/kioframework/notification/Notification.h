#pragma once

#include "kioframework/notification/NotificationId.h"
#include "kioframework/objectbase/RCPtr.h"

namespace Kio {

/// One event: an id and, optionally, a parameter object of the class that the id implies.
/// Notifications may be made and released on any thread.
class LNotification final : public LRefCountedObject {
public:
    /// Null for the null id.
    static RCPtr<LNotification> Create(NotificationId id, RCPtr<LRefCountedObject> parameter = nullptr);

    /// While pooling is on, released notifications are kept for reuse. Switching it off frees them.
    static void SetPoolingEnabled(bool enabled);

    NotificationId GetId() const { return mId; }
    const RCPtr<LRefCountedObject>& GetParameter() const { return mParameter; }

    /// The parameter, or null when there is none or it is no T. It lives at least as long as the notification is held.
    template <class T>
    T* GetParameterAs() const
    {
        return dynamic_cast<T*>(mParameter.Get());
    }

    std::int32_t Release() override;

private:
    friend class LNotificationQueue;

    LNotification() = default;

    static RCPtr<LNotification> TakeFromPool();
    void ReturnToPool();

    NotificationId mId;
    RCPtr<LRefCountedObject> mParameter;
    bool mIsQueued = false; ///< From being posted until its delivery is over. Guarded by the notification lock.
};

} // namespace Kio
