/*
 * Wraps the attribute list of one element and converts values on request. Every typed getter finds
 * the text through GetUtf8 and passes it to a parser only if the attribute exists, so "absent" and
 * "present but malformed" stay distinct.
 */
#include "kioframework/controlbase/skin/XmlAttributes.h"

#include "kioframework/utilities/storage/PlainText.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Kio {

namespace {

/// Besides the decimal digits, the punctuation around them in ASCII counts, with its low four bits.
std::optional<int> GetHexDigit(char character)
{
    constexpr int kValueOfA = 10;
    constexpr int kLowBits = 0xF;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + kValueOfA;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + kValueOfA;
    // In ASCII '7' is 0x37 and gives 7, while ':' is 0x3A and gives 10, the same as 'a'.
    if (character >= '*' && character <= '?')
        return character & kLowBits;
    return std::nullopt;
}

std::int32_t ParseInt(std::string_view text)
{
    return PlainText::ParseInt(std::string(text));
}

std::int32_t ParseHexOrDecimal(std::string_view text)
{
    constexpr std::string_view kHexPrefix = "0x";
    constexpr std::size_t kMaxDigits = 4;
    constexpr int kBase = 16;
    // The prefix is case-sensitive, so "0X10" is read as a decimal integer.
    if (!text.starts_with(kHexPrefix))
        return ParseInt(text);

    std::int32_t value = 0;
    // "0x1F" gives 1, then 1 * 16 + 15 = 31. "0x12345" stops after four digits at 4660, and "0x"
    // alone gives 0. Four digits reach at most 65535, so the value cannot overflow or turn
    // negative.
    for (const char character : text.substr(kHexPrefix.size(), kMaxDigits)) {
        const std::optional<int> digit = GetHexDigit(character);
        if (!digit)
            break;
        value = value * kBase + *digit;
    }
    return value;
}

float ParseFloat(std::string_view text)
{
    // Held finite, so that no arithmetic on a skin's numbers starts from an infinity.
    constexpr double kLimit = std::numeric_limits<float>::max();
    // The clamp has to happen in double, because converting an out-of-range double such as 1e39 to
    // float is undefined.
    return static_cast<float>(std::clamp(PlainText::ParseDouble(std::string(text)), -kLimit, kLimit));
}

LColor ParseColor(std::string_view text)
{
    LColor color;
    color.FromString(std::string(text).c_str());
    return color;
}

template <class Parse>
auto ParseIfPresent(const std::optional<std::string_view>& text, Parse parse)
{
    return text ? std::optional(parse(*text)) : std::nullopt;
}

} // namespace

XmlAttributes::XmlAttributes(const char* const* namesAndValues)
{
    // Only views are stored, so the strings must outlive this object. The list ends at a null
    // name, not at a null value.
    for (const char* const* pair = namesAndValues; pair[0]; pair += 2)
        mAttributes.emplace_back(pair[0], pair[1]);
}

bool XmlAttributes::HasAll(std::initializer_list<std::string_view> names) const
{
    // Presence alone counts, so an empty value passes. Callers use this to dereference the
    // getters' results without further checks.
    return std::ranges::all_of(names, [this](std::string_view name) { return GetUtf8(name).has_value(); });
}

std::optional<std::string_view> XmlAttributes::GetUtf8(std::string_view name) const
{
    for (const auto& [attribute, value] : mAttributes) {
        if (attribute == name)
            return value;
    }
    return std::nullopt;
}

std::optional<String> XmlAttributes::GetText(std::string_view name) const
{
    return ParseIfPresent(GetUtf8(name), [](std::string_view text) { return String(text); });
}

std::optional<bool> XmlAttributes::GetBool(std::string_view name) const
{
    // "true" and "1" give false, which differs from the empty result for an absent attribute.
    return ParseIfPresent(GetUtf8(name), [](std::string_view text) { return text == "True"; });
}

std::optional<float> XmlAttributes::GetFloat(std::string_view name) const
{
    return ParseIfPresent(GetUtf8(name), ParseFloat);
}

std::optional<std::int32_t> XmlAttributes::GetInt(std::string_view name) const
{
    return ParseIfPresent(GetUtf8(name), ParseInt);
}

std::optional<std::int32_t> XmlAttributes::GetHexOrDecimal(std::string_view name) const
{
    return ParseIfPresent(GetUtf8(name), ParseHexOrDecimal);
}

std::optional<LColor> XmlAttributes::GetColor(std::string_view name) const
{
    return ParseIfPresent(GetUtf8(name), ParseColor);
}

} // namespace Kio
