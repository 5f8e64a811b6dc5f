#pragma once

#include "kioframework/objectbase/Forward.h"

#include <compare>
#include <cstdint>
#include <string_view>

namespace Kio {

/// The name of a kind of notification, as a small value to pass around and compare.
///
/// Define each id once, in a header of the layer that sends it. It is made at compile time, so it may be used in
/// constant tables and by other statics:
///
///     inline constexpr NotificationId NID_VALUE_CHANGE{L"NID_VALUE_CHANGE"};
///
/// An id read from a string table (FromName) equals the constant of the same name.
class NotificationId {
public:
    /// The null id, which names no notification.
    constexpr NotificationId() = default;

    consteval explicit NotificationId(const wchar_t* name) : mName(name), mHash(Hash(name)) {}

    /// The id of a name known only at run time; null for an empty name. May be called on any thread.
    static NotificationId FromName(const String& name);

    /// Never null, and valid until the process ends.
    constexpr const wchar_t* GetName() const { return mName; }

    constexpr explicit operator bool() const { return *mName != 0; }

    bool operator==(const NotificationId& other) const
    {
        return mHash == other.mHash && (mName == other.mName || std::wstring_view(mName) == other.mName);
    }

    /// By name, for use as a key.
    constexpr std::strong_ordering operator<=>(const NotificationId& other) const
    {
        return std::wstring_view(mName).compare(other.mName) <=> 0;
    }

private:
    static constexpr std::uint32_t Hash(std::wstring_view name)
    {
        constexpr std::uint32_t kMultiplier = 31;
        std::uint32_t hash = 0;
        for (const wchar_t character : name)
            hash = hash * kMultiplier + static_cast<std::uint32_t>(character);
        return hash;
    }

    const wchar_t* mName = L"";
    std::uint32_t mHash = 0; ///< Tells nearly all unequal ids apart without reading their names.
};

/// Sent by a notification queue's distributor in an idle pass. No parameter.
inline constexpr NotificationId NID_IDLE{L"NID_IDLE"};

} // namespace Kio
