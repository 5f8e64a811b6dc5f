#pragma once

#include "kioframework/notification/NotificationCenter.h"

namespace Kio {

/// Holds the process's notification centers. Centers may be looked up on any thread.
class LNotificationCenterManager final : public LRefCountedObject {
public:
    /// The one manager, made on first use.
    static RCPtr<LNotificationCenterManager> GetInstance();

    /// Lets go of the manager and so of its centers, with their subscriptions and whatever they have queued.
    /// The next use starts afresh.
    static void ReleaseInstance();

    /// The center named "application".
    static RCPtr<LNotificationCenter> GetDefaultCenter();

    /// The center of that name, made if there is none yet. Null for an empty name.
    RCPtr<LNotificationCenter> GetCenter(const String& name);

    /// One delivery pass over every center, the newest first. True when any of them has notifications left.
    bool ProcessIdle(bool sendIdle);

    /// True when such a pass would have something to do.
    bool WantsPass() const;

private:
    LNotificationCenterManager() = default;

    std::vector<RCPtr<LNotificationCenter>> mCenters;
};

} // namespace Kio
