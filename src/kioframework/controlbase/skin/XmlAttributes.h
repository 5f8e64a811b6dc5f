#pragma once

#include "kioframework/utilities/graphics/Color.h"
#include "kioframework/utilities/storage/String.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Kio {

/// The attributes of one element, as the kinds of value that skins and string tables use. Each getter answers
/// nothing for an absent attribute; no conversion depends on the user's locale.
class XmlAttributes {
public:
    /// Views a null-terminated list of alternating names and values in UTF-8.
    explicit XmlAttributes(const char* const* namesAndValues);

    bool HasAll(std::initializer_list<std::string_view> names) const;

    std::optional<std::string_view> GetUtf8(std::string_view name) const;
    std::optional<String> GetText(std::string_view name) const;

    /// True only for "True".
    std::optional<bool> GetBool(std::string_view name) const;

    /// The decimal number that the value begins with, else 0.
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<std::int32_t> GetInt(std::string_view name) const;

    /// Up to four hexadecimal digits after "0x", or a decimal integer.
    std::optional<std::int32_t> GetHexOrDecimal(std::string_view name) const;

    /// Channels that the value does not give are 0.
    std::optional<LColor> GetColor(std::string_view name) const;

private:
    std::vector<std::pair<std::string_view, std::string_view>> mAttributes;
};

} // namespace Kio
