#pragma once

#include "kioframework/utilities/storage/String.h"

#include <optional>
#include <span>
#include <vector>

namespace Platform {
struct MidiDeviceList;
}

namespace Kio {

/// The names as the driver lists them, in its order.
std::vector<String> GetDeviceNames(const Platform::MidiDeviceList& list);

/// Gives devices that share a name the suffixes " (1)", " (2)" and so on, and lists them together.
std::vector<String> MakeDeviceNamesUnique(std::span<const String> names);

struct ParsedDeviceName {
    String baseName;
    int index = 0; ///< Among the devices of that name, from 0; -1 for a suffix that holds no number above 0.
};

/// Takes the suffix of MakeDeviceNamesUnique, of one or two digits, off a name.
ParsedDeviceName ParseDeviceName(const String& name);

/// The positions of the names that equal `wanted` or, when none does, of those that contain it. Ignores case.
std::vector<std::size_t> MatchDeviceNames(std::span<const String> names, const String& wanted);

/// The position, among names as the driver lists them, of the device that a port's name stands for.
std::optional<std::size_t> FindDeviceForPort(std::span<const String> names, const String& portName);

} // namespace Kio
