#pragma once

#include "kioframework/controlbase/KeyCode.h"
#include "kioframework/notification/NotificationId.h"
#include "kioframework/objectbase/Result.h"
#include "kioframework/utilities/storage/Array.h"

#include <map>

namespace Kio {

class LStringTable;

using KeyCodeArray = Array<KeyCode>;
using KeyCodeMap = std::map<NotificationId, KeyCodeArray>;

/// The prefixes of the string-table keys that bind hot keys.
namespace HotKeyPrefix {
inline constexpr const wchar_t* kGlobal = L"GHK";
inline constexpr const wchar_t* kGlobalPc = L"GHK_WIN"; ///< Global, in the conventions of a PC keyboard.
inline constexpr const wchar_t* kLocal = L"LHK";
} // namespace HotKeyPrefix

/// The hot keys of notifications, by notification id. An id may have several keys; a key belongs to one id.
class LHotKeyMap {
public:
    /// Binds the key in the text of every entry "<prefix>.<notification id>". Texts that name no key are skipped.
    /// E_INVALIDARG without a table.
    Result LoadFromStringTable(const LStringTable* table, const String& prefix);

    /// S_FALSE when the id has the key already; E_INVALIDARG when another id has it or the id is null.
    Result Add(const KeyCode& key, NotificationId id);

    void Clear() { mKeys.clear(); }
    bool IsEmpty() const { return mKeys.empty(); }

    bool Contains(NotificationId id) const { return mKeys.contains(id); }
    KeyCodeArray GetKeys(NotificationId id) const;

    /// The first key of the id, or no key.
    KeyCode Lookup(NotificationId id) const;

    /// The id that has the key, or the null id.
    NotificationId Find(const KeyCode& key) const;

private:
    KeyCodeMap mKeys; ///< No array is empty.
};

} // namespace Kio
