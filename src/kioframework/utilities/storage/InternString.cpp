#include "kioframework/utilities/storage/InternString.h"

#include <set>
#include <string>

namespace Kio {

const wchar_t* InternString(const wchar_t* text)
{
    // Entries of a set never move, so the addresses handed out stay valid as it grows. It is never destroyed, because
    // static destructors still send notifications.
    static auto& texts = *new std::set<std::wstring>;
    if (!text || *text == 0)
        return nullptr;

    const std::scoped_lock lock(GetNotificationLock());
    return texts.emplace(text).first->c_str();
}

Mutex& GetNotificationLock()
{
    static auto& lock = *new Mutex;
    return lock;
}

} // namespace Kio
