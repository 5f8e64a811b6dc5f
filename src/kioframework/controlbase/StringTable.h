#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/objectbase/RefCountedObject.h"
#include "kioframework/objectbase/Result.h"
#include "kioframework/utilities/storage/Array.h"
#include "kioframework/utilities/storage/Pair.h"
#include "kioframework/utilities/storage/String.h"

#include <map>

namespace Kio {

/// Texts by key: those of the application, the framework or one control in the user's language, or the create
/// parameters of a control. Keys are case-sensitive and ordered by character code ("ITEM.100" before "ITEM.11").
class LStringTable : public LRefCountedObject {
public:
    using Map = std::map<String, String>;
    using Entry = Pair<String, String>; ///< Key and text.
    using Entries = Array<Entry>;

    explicit LStringTable(Map entries = {}) : mEntries(std::move(entries)) {}

    static RCPtr<LStringTable> Create(Map entries = {});

    /// False, with `text` untouched, when the key is missing.
    bool Lookup(const String& key, String& text) const;

    /// Empty when the key is missing.
    String GetText(const String& key) const;

    /// S_OK for a new entry, S_FALSE for a replaced text, E_INVALIDARG for an empty key.
    Result SetString(const String& key, const String& text);

    /// Replaces `entries` by all entries, in key order.
    Result GetEntries(Entries& entries) const;

    /// Replaces `entries` by those whose key begins with the prefix, in key order.
    void FindByPrefix(const String& prefix, Entries& entries) const;

private:
    Map mEntries;
};

} // namespace Kio
