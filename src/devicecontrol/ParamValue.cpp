#include "devicecontrol/ParamValue.h"

#include "kioframework/utilities/storage/String.h"

#include <array>
#include <string>

namespace Kio {

namespace {

using ValueFields = std::array<Variant, 3>;

ValueFields ToFields(const ParamValue& entry)
{
    return {entry.value, Variant(entry.id), entry.subKey};
}

std::array<Variant, 2> ToFields(const ParamDescriptor& entry)
{
    return {Variant(entry.id), entry.subKey};
}

std::array<Variant, 2> ToFields(const ParamRange& entry)
{
    return {Variant(entry.firstID), Variant(entry.count)};
}

template <class Entry>
Variant ToList(std::span<const Entry> entries)
{
    std::vector<Variant> items(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        items[i].SetArray(ToFields(entries[i]));
    Variant list;
    list.SetArray(items);
    return list;
}

} // namespace

String ParamDescriptorToString(const ParamDescriptor& descriptor)
{
    return String(std::to_string(descriptor.id));
}

ParamValues::ParamValues(std::span<const ParamValue> entries) : Variant(ToList(entries)) {}

Result ParamValues::GetEntry(std::size_t index, ParamValue& entry) const
{
    if (index >= GetArrayCount())
        return DeviceResult::kNoSuchEntry;

    Variant item;
    ValueFields fields;
    if (Failed(GetArrayItem(index, item)) || item.GetArrayCount() != fields.size())
        return DeviceResult::kMalformedEntry;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (Failed(item.GetArrayItem(i, fields[i])))
            return DeviceResult::kMalformedEntry;
    }

    auto& [value, id, subKey] = fields;
    entry = {ParamDescriptor(id.GetAsInt32(), std::move(subKey)), std::move(value)};
    return S_OK;
}

std::vector<ParamValue> ParamValues::GetEntries() const
{
    std::vector<ParamValue> entries;
    const std::size_t count = GetArrayCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (ParamValue entry; Succeeded(GetEntry(i, entry)))
            entries.push_back(std::move(entry));
    }
    return entries;
}

ParamDescriptors::ParamDescriptors(std::span<const ParamDescriptor> entries) : Variant(ToList(entries)) {}

ParamRanges::ParamRanges(std::span<const ParamRange> entries) : Variant(ToList(entries)) {}

} // namespace Kio
