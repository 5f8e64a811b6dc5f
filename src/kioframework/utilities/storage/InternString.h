#pragma once

#include "kioframework/objectbase/Mutex.h"

namespace Kio {

/// The one stored copy of `text`, valid until the process ends, so that equal names can be compared by address.
/// Null for a null or empty text. May be called on any thread.
const wchar_t* InternString(const wchar_t* text);

/// The process-wide lock of the interned strings and of the notification system. Never destroyed.
Mutex& GetNotificationLock();

} // namespace Kio
