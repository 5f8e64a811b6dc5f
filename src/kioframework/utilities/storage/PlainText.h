#pragma once

#include <cstdarg>
#include <string>

/// The C library's text functions, made independent of the user's locale. For the strings and for parsers of UTF-8.
namespace Kio::PlainText {

/// The narrow forms map ASCII letters only, because any other byte is just part of a character.
wchar_t ToLower(wchar_t character);
wchar_t ToUpper(wchar_t character);
char ToLower(char character);
char ToUpper(char character);

bool IsSpace(wchar_t character);
bool IsPrintable(wchar_t character);

/// The number at the start of `text`, after any white space; 0 when there is none.
int ParseInt(const std::string& text);
double ParseDouble(const std::string& text);

/// At most 16383 characters.
std::wstring Format(const wchar_t* format, std::va_list arguments);

} // namespace Kio::PlainText
