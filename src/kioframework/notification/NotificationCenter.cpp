#include "kioframework/notification/NotificationCenter.h"

namespace Kio {

RCPtr<LNotificationCenter> LNotificationCenter::Create(const String& name)
{
    RCPtr<LNotificationCenter> center(new LNotificationCenter(name));
    center->SetDistributor(center);
    return center;
}

Result LNotificationCenter::Detach()
{
    UnregisterAll();
    Shutdown();
    return LRefCountedObject::Detach();
}

} // namespace Kio
