/*
 * Turns a driver's device list into distinct names and finds devices again by name. Equal names
 * are told apart by a suffix such as " (2)", which ParseDeviceName splits off so that
 * FindDeviceForPort can use the number to choose among the matches. The positions returned refer
 * to the list that was passed in.
 */
#include "kioframework/midi/MidiDeviceNames.h"

#include "platform/midi/MidiDriver.h"

#include <algorithm>

namespace Kio {

std::vector<String> GetDeviceNames(const Platform::MidiDeviceList& list)
{
    std::vector<String> names;
    for (const Platform::MidiDevice& device : list.devices)
        names.emplace_back(device.name);
    return names;
}

std::vector<String> MakeDeviceNamesUnique(std::span<const String> names)
{
    std::vector<String> uniqueNames;
    for (auto name = names.begin(); name != names.end(); ++name) {
        // A name is handled at its first occurrence, for all its copies together, so the order can
        // change: "A", "B", "A" gives "A (1)", "A (2)", "B".
        if (std::find(names.begin(), name, *name) != name)
            continue;
        const auto count = std::count(name, names.end(), *name);
        for (int number = 1; number <= count; ++number)
            uniqueNames.push_back(count == 1 ? *name : *name + String::Format(L" (%d)", number));
    }
    return uniqueNames;
}

ParsedDeviceName ParseDeviceName(const String& name)
{
    for (const std::size_t digits : {1, 2}) {
        const std::size_t suffixLength = String::View(L" ()").size() + digits;
        const String suffix = name.Right(suffixLength);
        // The length is tested first because a short name has no character at index 1. "Synth (2)"
        // gives "Synth" and index 1; the number 0 gives -1, which FindDeviceForPort refuses.
        if (suffix.GetLength() == suffixLength && suffix[1] == L'(' && suffix.EndsWith(L")"))
            return {name.Left(name.GetLength() - suffixLength), std::max(suffix.Mid(2, digits).ToInt(), 0) - 1};
    }
    return {name};
}

std::vector<std::size_t> MatchDeviceNames(std::span<const String> names, const String& wanted)
{
    const String lowerWanted = wanted.ToLower();
    std::vector<std::size_t> equal;
    std::vector<std::size_t> containing;
    for (std::size_t position = 0; position < names.size(); ++position) {
        const String lowerName = names[position].ToLower();
        if (lowerName == lowerWanted)
            equal.push_back(position);
        else if (lowerName.Contains(lowerWanted))
            containing.push_back(position);
    }
    // Equal names hide those that merely contain the text: "piano" finds "Piano" but not "Piano 2"
    // beside it.
    return equal.empty() ? containing : equal;
}

std::optional<std::size_t> FindDeviceForPort(std::span<const String> names, const String& portName)
{
    const auto [baseName, index] = ParseDeviceName(portName);
    const std::vector<std::size_t> matches = MatchDeviceNames(names, baseName);
    // With two matches, "Synth (3)" has index 2 and finds no device.
    if (index < 0 || index >= std::ssize(matches))
        return std::nullopt;
    return matches[static_cast<std::size_t>(index)];
}

} // namespace Kio
