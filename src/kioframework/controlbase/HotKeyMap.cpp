/*
 * Keeps which keys trigger which notification, filled from string-table entries or key by key.
 * Both ways end in Add, which uses Find to keep a key from belonging to two ids.
 */
#include "kioframework/controlbase/HotKeyMap.h"

#include "kioframework/controlbase/StringTable.h"

#include <algorithm>

namespace Kio {

Result LHotKeyMap::LoadFromStringTable(const LStringTable* table, const String& prefix)
{
    constexpr wchar_t kSeparator = L'.';
    if (!table)
        return E_INVALIDARG;

    LStringTable::Entries entries;
    table->FindByPrefix(prefix + kSeparator, entries);
    for (const auto& [name, text] : entries) {
        // The id is what follows the last dot, so "LHK.Edit.Copy" binds "Copy". The result of Add
        // is dropped: a key that is already taken stays with its first owner, and loading goes on.
        if (const KeyCode key = KeyCode::Parse(text); key.IsValid())
            Add(key, NotificationId::FromName(name.Mid(name.FindLast(kSeparator) + 1)));
    }
    return S_OK;
}

Result LHotKeyMap::Add(const KeyCode& key, NotificationId id)
{
    if (!id)
        return E_INVALIDARG;
    if (const NotificationId owner = Find(key))
        return owner == id ? S_FALSE : E_INVALIDARG;

    // Creates the array and fills it in one step; Lookup reads element 0 without a check and
    // depends on that.
    mKeys[id].Add(key);
    return S_OK;
}

KeyCodeArray LHotKeyMap::GetKeys(NotificationId id) const
{
    const auto found = mKeys.find(id);
    return found != mKeys.end() ? found->second : KeyCodeArray();
}

KeyCode LHotKeyMap::Lookup(NotificationId id) const
{
    const auto found = mKeys.find(id);
    return found != mKeys.end() ? found->second[0] : KeyCode();
}

NotificationId LHotKeyMap::Find(const KeyCode& key) const
{
    for (const auto& [id, keys] : mKeys) {
        if (std::ranges::find(keys, key) != keys.end())
            return id;
    }
    return {};
}

} // namespace Kio
