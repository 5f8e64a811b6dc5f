#pragma once

#include "kioframework/utilities/storage/String.h"

namespace Kio {

enum class ConversionResult : std::uint32_t {
    Complete,
    SourceExhausted, ///< The source ends inside a character.
    TargetExhausted, ///< The next character does not fit.
    SourceIllegal,
};

/// The modes differ only in a UTF-16 surrogate without its partner: strict refuses it, lenient encodes it by itself.
enum class ConversionMode { Strict, Lenient };

/// Convert until the source is used up or a character fails, and advance both start pointers past what was converted.
ConversionResult Utf16ToUtf8(const char16_t** sourceStart, const char16_t* sourceEnd, char** targetStart,
                             char* targetEnd, ConversionMode mode);
ConversionResult Utf8ToUtf16(const char** sourceStart, const char* sourceEnd, char16_t** targetStart,
                             char16_t* targetEnd, ConversionMode mode);

/// Whether the `length` bytes are exactly one character in its shortest form, and no surrogate.
bool IsLegalUtf8(const char* sequence, int length);

/// Replaces `out` by the UTF-8 form of `length` characters (negative: up to the terminator). The result is always
/// legal UTF-8: a pair of surrogates is joined, and any other value that is no character becomes U+FFFD.
Result ConvertToUTF8(NarrowString& out, const wchar_t* text, int length = -1);

/// Replaces `out` by the characters of `length` bytes (negative: up to the terminator). An illegal or truncated
/// sequence gives E_FAIL, and `out` holds what came before it.
Result ConvertFromUTF8(String& out, const char* text, int length = -1);

/// The characters of UTF-16 text, up to the first surrogate that has no partner.
String ConvertFromUTF16(std::u16string_view text);

} // namespace Kio
