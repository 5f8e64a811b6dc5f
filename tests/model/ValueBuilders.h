/*
 * Short builders for values, entries and batches, with printers that make failed comparisons
 * readable. The printers have to be in the namespace of the printed types, because GoogleTest
 * finds PrintTo by argument-dependent lookup.
 */
#pragma once

#include "devicecontrol/ParamValue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace Kio {

inline void PrintTo(const Variant& value, std::ostream* out)
{
    // Widened to int so that bytes print as numbers and not as characters.
    const auto bytes = value.GetBytes();
    *out << "tag " << static_cast<int>(value.GetTag()) << ' '
         << testing::PrintToString(std::vector<int>(bytes.begin(), bytes.end()));
}

inline void PrintTo(const ParamValue& entry, std::ostream* out)
{
    *out << "id " << entry.id << ": " << testing::PrintToString(entry.value);
}

} // namespace Kio

namespace Testing {

inline Kio::Variant Blob(std::initializer_list<std::uint8_t> bytes)
{
    return Kio::Variant::FromBlob(bytes);
}

inline Kio::Variant List(std::initializer_list<Kio::Variant> items)
{
    // Starts empty and becomes an array; lists may nest, since an item can itself be a list.
    Kio::Variant list;
    list.SetArray(items);
    return list;
}

inline Kio::ParamDescriptor Key(std::int32_t id)
{
    return Kio::ParamDescriptor(id);
}

inline Kio::ParamValue Entry(std::int32_t id, Kio::Variant value)
{
    return {Key(id), std::move(value)};
}

inline Kio::ParamValues Batch(std::initializer_list<Kio::ParamValue> entries)
{
    return Kio::ParamValues(std::span(entries));
}

} // namespace Testing
