#include "kioframework/utilities/storage/PlainText.h"

#include <locale.h>
#include <stdlib.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <limits>

namespace Kio::PlainText {

namespace {

constexpr std::size_t kFormatBufferSize = 16384;
constexpr int kDecimal = 10;

/// Numbers as in C, characters as in Unicode.
locale_t GetNeutralLocale()
{
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_ALL_MASK, "C", nullptr);
    }();
    return locale;
}

bool IsAscii(char character)
{
    return static_cast<unsigned char>(character) < 0x80;
}

/// The number of characters written, or a negative number when the text was cut off.
int FormatInto(std::array<wchar_t, kFormatBufferSize>& buffer, const wchar_t* format, std::va_list arguments)
{
    std::va_list copy;
    va_copy(copy, arguments);
    const locale_t previous = uselocale(GetNeutralLocale());
    const int length = std::vswprintf(buffer.data(), buffer.size(), format, copy);
    uselocale(previous);
    va_end(copy);
    return length;
}

} // namespace

wchar_t ToLower(wchar_t character)
{
    return static_cast<wchar_t>(towlower_l(character, GetNeutralLocale()));
}

wchar_t ToUpper(wchar_t character)
{
    return static_cast<wchar_t>(towupper_l(character, GetNeutralLocale()));
}

char ToLower(char character)
{
    return IsAscii(character) ? static_cast<char>(ToLower(wchar_t{character})) : character;
}

char ToUpper(char character)
{
    return IsAscii(character) ? static_cast<char>(ToUpper(wchar_t{character})) : character;
}

bool IsSpace(wchar_t character)
{
    return iswspace_l(character, GetNeutralLocale()) != 0;
}

bool IsPrintable(wchar_t character)
{
    return iswprint_l(character, GetNeutralLocale()) != 0;
}

int ParseInt(const std::string& text)
{
    using Limits = std::numeric_limits<int>;
    const std::int64_t value = strtoll_l(text.c_str(), nullptr, kDecimal, GetNeutralLocale());
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

double ParseDouble(const std::string& text)
{
    // Cut the text at the first other letter, or strtod would also take "0x10", "inf" and "nan".
    const std::string decimal = text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.0123456789eE"));
    return strtod_l(decimal.c_str(), nullptr, GetNeutralLocale());
}

std::wstring Format(const wchar_t* format, std::va_list arguments)
{
    std::array<wchar_t, kFormatBufferSize> buffer;
    if (FormatInto(buffer, format, arguments) < 0) {
        // Text that was cut off has no terminator. Clearing the buffer is too slow to do before every attempt.
        buffer.fill(0);
        FormatInto(buffer, format, arguments);
        buffer.back() = 0;
    }
    return buffer.data();
}

} // namespace Kio::PlainText
