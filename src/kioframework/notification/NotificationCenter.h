#pragma once

#include "kioframework/notification/NotificationQueue.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// A named meeting point: anyone may subscribe to it, and distribute or post through it.
/// Centers are had from LNotificationCenterManager, whose idle pass delivers what was posted.
class LNotificationCenter final : public LNotificationDistributor, public LNotificationQueue {
public:
    static RCPtr<LNotificationCenter> Create(const String& name);

    const String& GetName() const { return mName; }

    Result Detach() override;

private:
    explicit LNotificationCenter(const String& name) : mName(name) {}

    const String mName;
};

} // namespace Kio
