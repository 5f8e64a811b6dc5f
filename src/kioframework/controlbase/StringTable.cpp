#include "kioframework/controlbase/StringTable.h"

namespace Kio {

RCPtr<LStringTable> LStringTable::Create(Map entries)
{
    return MakeRC<LStringTable>(std::move(entries));
}

bool LStringTable::Lookup(const String& key, String& text) const
{
    const auto found = mEntries.find(key);
    if (found == mEntries.end())
        return false;
    text = found->second;
    return true;
}

String LStringTable::GetText(const String& key) const
{
    String text;
    Lookup(key, text);
    return text;
}

Result LStringTable::SetString(const String& key, const String& text)
{
    if (key.IsEmpty())
        return E_INVALIDARG;
    const bool isNew = mEntries.insert_or_assign(key, text).second;
    return isNew ? S_OK : S_FALSE;
}

Result LStringTable::GetEntries(Entries& entries) const
{
    FindByPrefix({}, entries);
    return S_OK;
}

void LStringTable::FindByPrefix(const String& prefix, Entries& entries) const
{
    entries.Clear();
    for (auto entry = mEntries.lower_bound(prefix); entry != mEntries.end() && entry->first.StartsWith(prefix); ++entry)
        entries.Add({entry->first, entry->second});
}

} // namespace Kio
