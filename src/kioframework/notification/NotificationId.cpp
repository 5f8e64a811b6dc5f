/*
 * Makes an id from a run-time name, interned so that it outlives the caller's string; without an
 * interned name the id stays null.
 */
#include "kioframework/notification/NotificationId.h"

#include "kioframework/utilities/storage/InternString.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

NotificationId NotificationId::FromName(const String& name)
{
    NotificationId id;
    if (const wchar_t* interned = InternString(name.GetData())) {
        id.mName = interned;
        id.mHash = Hash(interned);
    }
    return id;
}

} // namespace Kio
