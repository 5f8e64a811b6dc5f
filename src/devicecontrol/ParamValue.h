#pragma once

#include "kioframework/objectbase/Forward.h"
#include "kioframework/utilities/storage/Variant.h"

#include <cstdint>
#include <span>
#include <vector>

/// Failures of the device layer, beside the framework's results.
namespace DeviceResult {

/// Nobody there to take the call: no parent, no such parameter, no client library or no such entry point.
inline constexpr Kio::Result kNoTarget = -1;
inline constexpr Kio::Result kNotConnected = -3;
/// The value is no list, or the list is too short.
inline constexpr Kio::Result kNoSuchEntry = -4;
inline constexpr Kio::Result kMalformedEntry = -7;

} // namespace DeviceResult

namespace Kio {

/// The key of every value operation. The sub-key is empty for a whole parameter.
struct ParamDescriptor {
    ParamDescriptor() = default;
    explicit ParamDescriptor(std::int32_t paramID, Variant key = {}) : id(paramID), subKey(std::move(key)) {}

    bool operator==(const ParamDescriptor&) const = default;

    std::int32_t id = -1;
    Variant subKey;
};

/// A key with its value.
struct ParamValue : ParamDescriptor {
    ParamValue() = default;
    ParamValue(ParamDescriptor key, Variant paramValue) : ParamDescriptor(std::move(key)), value(std::move(paramValue))
    {
    }

    bool operator==(const ParamValue&) const = default;

    Variant value;
};

/// Consecutive parameter ids.
struct ParamRange {
    std::int32_t firstID = 0;
    std::int32_t count = 0;
};

/// The parameter id in decimal.
String ParamDescriptorToString(const ParamDescriptor& descriptor);

// The lists exchanged with the client library: arrays in which every entry is itself an array.

/// Entries of (value, id, sub-key).
class ParamValues : public Variant {
public:
    ParamValues() = default;
    explicit ParamValues(std::span<const ParamValue> entries);
    /// Takes any value; reading finds out whether it is such a list.
    explicit ParamValues(Variant list) : Variant(std::move(list)) {}

    /// `S_OK`, `kNoSuchEntry` or `kMalformedEntry`. A failure leaves `entry` as it was.
    Result GetEntry(std::size_t index, ParamValue& entry) const;
    /// Every well-formed entry, in order.
    [[nodiscard]] std::vector<ParamValue> GetEntries() const;
};

/// Entries of (id, sub-key).
class ParamDescriptors : public Variant {
public:
    explicit ParamDescriptors(std::span<const ParamDescriptor> entries);
};

/// Entries of (first id, count).
class ParamRanges : public Variant {
public:
    explicit ParamRanges(std::span<const ParamRange> entries);
};

} // namespace Kio
