#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// A language and region as the string tables number them: the language in the low ten bits, its region above.
using LocaleId = std::uint32_t;

inline constexpr LocaleId kEnglishLocaleId = 0x0409;

/// The id for a POSIX locale name such as "de_AT.UTF-8@euro". An unknown region gives the language's main region;
/// an unknown language, "C" and "POSIX" give English.
LocaleId LocaleIdFromName(std::string_view name);

/// The locale in which the user wants to read messages, from the environment.
LocaleId UserLocaleId();

} // namespace Platform
