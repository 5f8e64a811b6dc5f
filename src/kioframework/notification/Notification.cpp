#include "kioframework/notification/Notification.h"

#include "kioframework/utilities/storage/InternString.h"

#include <vector>

namespace Kio {
namespace {

/// Guarded by the notification lock.
struct Pool {
    bool isEnabled = false;
    std::vector<RCPtr<LNotification>> idle;
};

// Never destroyed: other statics may still release notifications at exit.
Pool& GetPool()
{
    static Pool& pool = *new Pool;
    return pool;
}

} // namespace

RCPtr<LNotification> LNotification::Create(NotificationId id, RCPtr<LRefCountedObject> parameter)
{
    if (!id)
        return nullptr;

    RCPtr<LNotification> notification = TakeFromPool();
    if (!notification)
        notification = new LNotification;
    notification->mId = id;
    notification->mParameter = std::move(parameter);
    return notification;
}

void LNotification::SetPoolingEnabled(bool enabled)
{
    const std::scoped_lock lock(GetNotificationLock());
    Pool& pool = GetPool();
    pool.isEnabled = enabled;
    if (!enabled)
        pool.idle.clear();
}

std::int32_t LNotification::Release()
{
    if (GetRefCount() == 1)
        ReturnToPool();
    return LRefCountedObject::Release();
}

RCPtr<LNotification> LNotification::TakeFromPool()
{
    const std::scoped_lock lock(GetNotificationLock());
    auto& idle = GetPool().idle;
    if (idle.empty())
        return nullptr;
    RCPtr<LNotification> notification = std::move(idle.back());
    idle.pop_back();
    return notification;
}

void LNotification::ReturnToPool()
{
    mParameter.Reset();

    // Once it is in the pool another thread may take it, so nothing but its count is touched after this.
    const std::scoped_lock lock(GetNotificationLock());
    if (Pool& pool = GetPool(); pool.isEnabled)
        pool.idle.emplace_back(this);
}

} // namespace Kio
