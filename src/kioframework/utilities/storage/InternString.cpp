#include "kioframework/utilities/storage/InternString.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Kio {

namespace {

/// Entries of a set never move, so the addresses handed out stay valid as the table grows.
struct InternTable {
    std::set<std::wstring, std::less<>> texts;
    std::set<const wchar_t*> addresses;
};

/// Call with the notification lock held. Never destroyed: static destructors still send notifications.
InternTable& GetInternTable()
{
    static auto& table = *new InternTable;
    return table;
}

} // namespace

const wchar_t* InternString(const wchar_t* text)
{
    if (!text || *text == 0)
        return nullptr;

    const std::scoped_lock lock(GetNotificationLock());
    InternTable& table = GetInternTable();
    if (table.addresses.contains(text))
        return text;

    auto entry = table.texts.find(std::wstring_view(text));
    if (entry == table.texts.end()) {
        entry = table.texts.emplace(text).first;
        table.addresses.insert(entry->c_str());
    }
    return entry->c_str();
}

bool IsInternedString(const wchar_t* address)
{
    const std::scoped_lock lock(GetNotificationLock());
    return GetInternTable().addresses.contains(address);
}

Mutex& GetNotificationLock()
{
    static auto& lock = *new Mutex;
    return lock;
}

} // namespace Kio
