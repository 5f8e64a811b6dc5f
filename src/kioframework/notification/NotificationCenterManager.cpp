#include "kioframework/notification/NotificationCenterManager.h"

#include "kioframework/utilities/storage/InternString.h"

#include <algorithm>

namespace Kio {
namespace {

constexpr const wchar_t* kDefaultCenterName = L"application";

// Guarded by the notification lock. Never destroyed, so that no client's code runs among the destructors at exit.
RCPtr<LNotificationCenterManager>& TheInstance()
{
    static auto& instance = *new RCPtr<LNotificationCenterManager>;
    return instance;
}

} // namespace

RCPtr<LNotificationCenterManager> LNotificationCenterManager::GetInstance()
{
    const std::scoped_lock lock(GetNotificationLock());
    RCPtr<LNotificationCenterManager>& instance = TheInstance();
    if (!instance)
        instance = new LNotificationCenterManager;
    return instance;
}

void LNotificationCenterManager::ReleaseInstance()
{
    RCPtr<LNotificationCenterManager> releasedOutsideTheLock;
    const std::scoped_lock lock(GetNotificationLock());
    releasedOutsideTheLock = std::move(TheInstance());
}

RCPtr<LNotificationCenter> LNotificationCenterManager::GetDefaultCenter()
{
    static const String& name = *new String(kDefaultCenterName);
    return GetInstance()->GetCenter(name);
}

RCPtr<LNotificationCenter> LNotificationCenterManager::GetCenter(const String& name)
{
    if (name.IsEmpty())
        return nullptr;

    const std::scoped_lock lock(GetNotificationLock());
    for (const RCPtr<LNotificationCenter>& center : mCenters) {
        if (center->GetName() == name)
            return center;
    }
    return mCenters.emplace_back(LNotificationCenter::Create(name));
}

bool LNotificationCenterManager::ProcessIdle(bool sendIdle)
{
    // A copy, because a handler or another thread may add a center meanwhile.
    std::unique_lock lock(GetNotificationLock());
    const std::vector<RCPtr<LNotificationCenter>> centers = mCenters;
    lock.unlock();

    bool hasMore = false;
    for (auto center = centers.rbegin(); center != centers.rend(); ++center)
        hasMore |= (*center)->ProcessPending(sendIdle);
    return hasMore;
}

bool LNotificationCenterManager::WantsPass() const
{
    const std::scoped_lock lock(GetNotificationLock());
    return std::ranges::any_of(mCenters, [](const auto& center) { return center->WantsPass(); });
}

} // namespace Kio
