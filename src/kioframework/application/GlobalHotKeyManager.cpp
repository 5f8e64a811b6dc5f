#include "kioframework/application/GlobalHotKeyManager.h"

namespace Kio {

Result LGlobalHotKeyManager::OnHotKey(const KeyCode& key)
{
    const NotificationId id = mHotKeys.Find(key);
    if (!id)
        return S_FALSE;

    SendNotificationTo(mReceiver, id);
    return S_OK;
}

} // namespace Kio
