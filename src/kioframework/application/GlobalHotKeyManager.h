#pragma once

#include "kioframework/controlbase/HotKeyMap.h"
#include "kioframework/notification/NotificationReceiver.h"

namespace Kio {

/// Turns the keys that no control has used into notifications. Each root window has one, which posts to the window's
/// own queue, and the application has one that posts to the default center.
class LGlobalHotKeyManager final : public LRefCountedObject {
public:
    explicit LGlobalHotKeyManager(RCPtr<LNotificationReceiver> receiver) : mReceiver(std::move(receiver)) {}

    /// S_OK when the key has sent its notification, S_FALSE when it is no hot key.
    Result OnHotKey(const KeyCode& key);

    LHotKeyMap& GetHotKeyMap() { return mHotKeys; }
    const LHotKeyMap& GetHotKeyMap() const { return mHotKeys; }
    const RCPtr<LNotificationReceiver>& GetReceiver() const { return mReceiver; }

private:
    LHotKeyMap mHotKeys;
    const RCPtr<LNotificationReceiver> mReceiver;
};

} // namespace Kio
