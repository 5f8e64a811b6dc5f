#include "kioframework/utilities/storage/TextConversion.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Kio {

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = (1 << kTrailBits) - 1;
constexpr char32_t kTrailMark = 0x80;
constexpr int kMaxUtf8Length = 4;
/// Five- and six-byte forms are illegal, but their lead bytes still announce that length.
constexpr int kMaxAnnouncedLength = 6;

// By the length of a UTF-8 sequence, from 1.
constexpr std::array<char32_t, kMaxUtf8Length> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, kMaxUtf8Length> kLowestCodePoints = {0x00, 0x80, 0x800, kFirstSupplementary};

bool IsHighSurrogate(char32_t unit)
{
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= kFirstLowSurrogate && unit <= kLastSurrogate;
}

bool IsCharacter(char32_t code)
{
    return code <= kLastCodePoint && !IsHighSurrogate(code) && !IsLowSurrogate(code);
}

int GetUtf8Length(char32_t code)
{
    return static_cast<int>(std::ranges::upper_bound(kLowestCodePoints, code) - kLowestCodePoints.begin());
}

/// The first character of a source, and the number of units it takes there.
struct Decoded {
    ConversionResult result;
    char32_t code = 0;
    int length = 0;
};

Decoded DecodeUtf8(const char* source, const char* end)
{
    const auto lead = static_cast<std::uint8_t>(*source);
    // Most text is ASCII.
    if (lead < kLowestCodePoints[1])
        return {ConversionResult::Complete, lead, 1};
    const int leadingOnes = std::countl_one(lead);
    const int length = std::clamp(leadingOnes, 1, kMaxAnnouncedLength);
    if (length > end - source)
        return {ConversionResult::SourceExhausted};
    if (leadingOnes == 1 || length > kMaxUtf8Length)
        return {ConversionResult::SourceIllegal};

    char32_t code = lead - kLeadMarks[length - 1];
    for (int i = 1; i < length; ++i) {
        const char32_t trail = static_cast<std::uint8_t>(source[i]);
        if ((trail & ~kTrailMask) != kTrailMark)
            return {ConversionResult::SourceIllegal};
        code = code << kTrailBits | (trail & kTrailMask);
    }
    if (!IsCharacter(code) || GetUtf8Length(code) != length)
        return {ConversionResult::SourceIllegal};
    return {ConversionResult::Complete, code, length};
}

/// Joins a pair of surrogates, and gives any other unit as it is.
template <class Unit>
Decoded DecodeUnits(const Unit* source, const Unit* end)
{
    const auto first = static_cast<char32_t>(*source);
    if (!IsHighSurrogate(first) || end - source < 2 || !IsLowSurrogate(source[1]))
        return {ConversionResult::Complete, first, 1};
    const char32_t offset = (first & kSurrogateMask) << kSurrogateBits | (source[1] & kSurrogateMask);
    return {ConversionResult::Complete, kFirstSupplementary + offset, 2};
}

template <ConversionMode Mode>
Decoded DecodeUtf16(const char16_t* source, const char16_t* end)
{
    if (IsHighSurrogate(*source) && end - source == 1)
        return {ConversionResult::SourceExhausted};
    const Decoded decoded = DecodeUnits(source, end);
    if (Mode == ConversionMode::Strict && !IsCharacter(decoded.code))
        return {ConversionResult::SourceIllegal};
    return decoded;
}

Decoded DecodeWide(const wchar_t* source, const wchar_t* end)
{
    Decoded decoded = DecodeUnits(source, end);
    if (!IsCharacter(decoded.code))
        decoded.code = kReplacementCharacter;
    return decoded;
}

// Each Encode writes one character and advances the target; false, with nothing written, when it does not fit.

bool Encode(char32_t code, char*& target, const char* end)
{
    const int length = GetUtf8Length(code);
    if (length > end - target)
        return false;
    for (int i = length - 1; i > 0; --i, code >>= kTrailBits)
        target[i] = static_cast<char>(kTrailMark | (code & kTrailMask));
    target[0] = static_cast<char>(kLeadMarks[length - 1] | code);
    target += length;
    return true;
}

bool Encode(char32_t code, char16_t*& target, const char16_t* end)
{
    const bool needsPair = code >= kFirstSupplementary;
    if (end - target < (needsPair ? 2 : 1))
        return false;
    if (needsPair) {
        *target++ = static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstSupplementary) >> kSurrogateBits));
        code = kFirstLowSurrogate + (code & kSurrogateMask);
    }
    *target++ = static_cast<char16_t>(code);
    return true;
}

bool Encode(char32_t code, wchar_t*& target, const wchar_t* end)
{
    if (target == end)
        return false;
    *target++ = static_cast<wchar_t>(code);
    return true;
}

template <class From, class To>
ConversionResult Convert(Decoded (*decode)(const From*, const From*), const From*& source, const From* sourceEnd,
                         To*& target, const To* targetEnd)
{
    while (source < sourceEnd) {
        const Decoded character = decode(source, sourceEnd);
        if (character.result != ConversionResult::Complete)
            return character.result;
        if (!Encode(character.code, target, targetEnd))
            return ConversionResult::TargetExhausted;
        source += character.length;
    }
    return ConversionResult::Complete;
}

/// Converts in one pass into room for the worst case, which unlocking then gives back.
template <class From, class Text>
Result ConvertToString(Decoded (*decode)(const From*, const From*), std::basic_string_view<From> text, Text& out)
{
    if (text.empty() || text.front() == 0) {
        out.Clear();
        return S_OK;
    }

    const std::size_t worstLength = text.size() * (std::is_same_v<Text, NarrowString> ? kMaxUtf8Length : 1);
    Text converted;
    const From* source = text.data();
    auto* target = converted.Lock(worstLength + 1);
    const ConversionResult result = Convert(decode, source, source + text.size(), target, target + worstLength);
    converted.Unlock();
    out = std::move(converted);
    return result == ConversionResult::Complete ? S_OK : E_FAIL;
}

template <class Char>
std::basic_string_view<Char> MakeView(const Char* text, int length)
{
    if (!text)
        return {};
    return {text, length < 0 ? std::char_traits<Char>::length(text) : static_cast<std::size_t>(length)};
}

} // namespace

ConversionResult Utf16ToUtf8(const char16_t** sourceStart, const char16_t* sourceEnd, char** targetStart,
                             char* targetEnd, ConversionMode mode)
{
    const auto decode =
        mode == ConversionMode::Strict ? &DecodeUtf16<ConversionMode::Strict> : &DecodeUtf16<ConversionMode::Lenient>;
    return Convert(decode, *sourceStart, sourceEnd, *targetStart, targetEnd);
}

ConversionResult Utf8ToUtf16(const char** sourceStart, const char* sourceEnd, char16_t** targetStart,
                             char16_t* targetEnd, ConversionMode)
{
    return Convert(&DecodeUtf8, *sourceStart, sourceEnd, *targetStart, targetEnd);
}

bool IsLegalUtf8(const char* sequence, int length)
{
    return length > 0 && DecodeUtf8(sequence, sequence + length).length == length;
}

Result ConvertToUTF8(NarrowString& out, const wchar_t* text, int length)
{
    return ConvertToString(&DecodeWide, MakeView(text, length), out);
}

Result ConvertFromUTF8(String& out, const char* text, int length)
{
    return ConvertToString(&DecodeUtf8, MakeView(text, length), out);
}

String ConvertFromUTF16(std::u16string_view text)
{
    String result;
    ConvertToString(&DecodeUtf16<ConversionMode::Strict>, text, result);
    return result;
}

} // namespace Kio
