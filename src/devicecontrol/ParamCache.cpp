/*
 * Stores one value per parameter id, and for keys with a sub-key a sorted list of entries inside
 * that value. `Set` reports `S_OK` only for a real change and then notifies if asked to; `Get`
 * reads either the whole value or one entry. List access decodes the stored array first and fails
 * if it is not a proper list.
 */
#include "devicecontrol/ParamCache.h"

#include <algorithm>

using namespace Kio;

namespace {

/// An empty value counts as a list without entries.
Result DecodeList(const Variant& cached, std::vector<ParamValue>& entries)
{
    if (!cached.IsEmpty() && cached.GetTag() != VariantTag::Array)
        return DeviceResult::kNoSuchEntry;
    entries = ParamValues(cached).GetEntries();
    // A smaller count means that some elements of the array could not be read as entries.
    return entries.size() == cached.GetArrayCount() ? S_OK : DeviceResult::kMalformedEntry;
}

auto FindEntry(std::vector<ParamValue>& entries, const ParamDescriptor& key)
{
    // Compares entries as plain descriptors, so their values play no part.
    return std::ranges::find_if(entries, [&key](const ParamDescriptor& entry) { return entry == key; });
}

bool OrdersBefore(const ParamDescriptor& a, const ParamDescriptor& b)
{
    // Compared as unsigned, negative ids come last: -1 counts as 4294967295.
    if (a.id != b.id)
        return static_cast<std::uint32_t>(a.id) < static_cast<std::uint32_t>(b.id);
    return a.subKey < b.subKey;
}

Result Store(Variant& cached, const Variant& value)
{
    if (cached == value)
        return S_FALSE;
    cached = value;
    return S_OK;
}

Result StoreInList(Variant& cached, const ParamDescriptor& key, const Variant& value)
{
    std::vector<ParamValue> entries;
    if (const Result result = DecodeList(cached, entries); Failed(result))
        return result;

    if (const auto entry = FindEntry(entries, key); entry != entries.end()) {
        entry->value = value;
    } else {
        // Inserts before the first entry that belongs after the key, or at the end. With ids 1, 5
        // and -1, a new 3 goes before 5.
        const auto next = std::ranges::find_if(entries, [&key](const auto& other) { return OrdersBefore(key, other); });
        entries.emplace(next, key, value);
    }
    return Store(cached, ParamValues(entries));
}

} // namespace

Result LParamCache::Set(const ParamDescriptor& key, const Variant& value, bool notify)
{
    if (!HasIndex(key.id))
        return DeviceResult::kNoTarget;

    Variant& cached = mValues[static_cast<std::size_t>(key.id)];
    const Result result = key.subKey.IsEmpty() ? Store(cached, value) : StoreInList(cached, key, value);
    // An unchanged value gives `S_FALSE` and no notification. The callback gets the entry's value
    // but not its sub-key, and its result is ignored.
    if (result == S_OK && notify)
        OnValueChanged(key.id, value);
    return result;
}

Result LParamCache::Get(const ParamDescriptor& key, Variant& value) const
{
    // Cleared first, so the caller finds an empty value after a failure or a missing entry.
    value.Clear();
    if (!HasIndex(key.id))
        return DeviceResult::kNoTarget;

    const Variant& cached = mValues[static_cast<std::size_t>(key.id)];
    if (key.subKey.IsEmpty()) {
        value = cached;
        return S_OK;
    }

    std::vector<ParamValue> entries;
    if (const Result result = DecodeList(cached, entries); Failed(result))
        return result;
    const auto entry = FindEntry(entries, key);
    if (entry == entries.end())
        return S_FALSE;
    value = entry->value;
    return S_OK;
}

Result LParamCache::OnValueChanged(std::int32_t, const Variant&)
{
    // `Set` does not look at this result, so it succeeds without an override.
    return E_NOTIMPL;
}

bool LParamCache::HasIndex(std::int32_t index) const
{
    return index >= 0 && index < std::ssize(mValues);
}
