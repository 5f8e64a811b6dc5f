/*
 * Runs the UTF-8 and UTF-16 converters directly and through the string classes. The direct tests
 * go through RunConverter(), which reports the result code, the source units used and the text
 * written, so that a converter stopping early is checked for its exact position. The string tests
 * then check what remains in a string after a fault.
 */
#include "kioframework/utilities/storage/TextConversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kio {
namespace {

using enum ConversionMode;
using enum ConversionResult;

/// The result, how many source units were used, and what was written.
template <class To>
using Outcome = std::tuple<ConversionResult, std::ptrdiff_t, std::basic_string<To>>;

template <class From, class To>
Outcome<To> RunConverter(ConversionResult (*convert)(const From**, const From*, To**, To*, ConversionMode),
                         std::basic_string_view<From> text, ConversionMode mode, std::size_t room)
{
    // Blocks of the exact size, so that a sanitizer sees any step beyond them.
    const std::vector<From> from(text.begin(), text.end());
    std::vector<To> to(room);
    const From* source = from.data();
    To* target = to.data();
    // The converter moves `source` and `target` past what it handled, and the return line turns
    // both into a length.
    const ConversionResult result = convert(&source, source + from.size(), &target, target + room, mode);
    return {result, source - from.data(), {to.data(), target}};
}

Outcome<char> ToUtf8(std::u16string_view text, ConversionMode mode, std::size_t room = 16)
{
    return RunConverter(&Utf16ToUtf8, text, mode, room);
}

Outcome<char16_t> ToUtf16(std::string_view text, std::size_t room = 16)
{
    return RunConverter(&Utf8ToUtf16, text, Lenient, room);
}

TEST(TextConversion, CharactersOfEveryLengthConvertBothWays)
{
    // The four characters take 1, 2, 3 and 4 bytes, 10 in all, but 5 units in UTF-16, where the
    // last one is a surrogate pair.
    const std::string utf8 = "\x41\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string utf16 = u"Aé€\U0001F600";
    const String wide = L"Aé€\U0001F600";
    EXPECT_EQ(ToUtf8(utf16, Strict), Outcome<char>(Complete, 5, utf8));
    EXPECT_EQ(ToUtf16(utf8), Outcome<char16_t>(Complete, 10, utf16));
    EXPECT_EQ(String(utf8), wide);
    EXPECT_EQ(ConvertFromUTF16(utf16), wide);
    EXPECT_EQ(wide.ToUtf8(), utf8);
}

TEST(TextConversion, BoundariesBetweenLengthsRoundTrip)
{
    // These are the first and last codes of each UTF-8 length, plus U+D7FF and U+E000 on either
    // side of the surrogates.
    const String boundaries = L"\x7F\x80\x7FF\x800\xD7FF\xE000\xFFFF\x10000\x10FFFF";
    EXPECT_EQ(boundaries.ToUtf8().size(), 1u + 2 * 2 + 4 * 3 + 2 * 4);
    EXPECT_EQ(String(boundaries.ToUtf8()), boundaries);
}

TEST(TextConversion, IllegalUtf8StopsAtItsFirstByte)
{
    // Among these are overlong forms such as C0 80, the surrogate ED A0 80, F4 90 80 80 above
    // U+10FFFF, a lone continuation byte and a lead byte without one.
    for (const std::string sequence :
         {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80",
          "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\x80", "\xC3("}) {
        EXPECT_EQ(ToUtf16("a" + sequence), Outcome<char16_t>(SourceIllegal, 1, u"a"));
        EXPECT_FALSE(IsLegalUtf8(sequence.data(), static_cast<int>(sequence.size())));
    }
    EXPECT_TRUE(IsLegalUtf8("€", 3));
    EXPECT_FALSE(IsLegalUtf8("€", 2));
    EXPECT_FALSE(IsLegalUtf8("ab", 2));
}

TEST(TextConversion, CharacterIsNeverSplitAtEitherEnd)
{
    EXPECT_EQ(ToUtf16("a\xC3"), Outcome<char16_t>(SourceExhausted, 1, u"a"));
    // A high surrogate at the very end may still get its partner, so even lenient mode leaves it
    // unread.
    EXPECT_EQ(ToUtf8(u"a\xD800", Lenient), Outcome<char>(SourceExhausted, 1, "a"));
    EXPECT_EQ(ToUtf16("a\U0001F600", 2), Outcome<char16_t>(TargetExhausted, 1, u"a"));
    // After `a`, three bytes of room remain and the emoji needs four, so none of it is written.
    EXPECT_EQ(ToUtf8(u"a\U0001F600", Lenient, 4), Outcome<char>(TargetExhausted, 1, "a"));
}

TEST(TextConversion, LoneSurrogateIsEncodedOnlyWhenLenient)
{
    EXPECT_EQ(ToUtf8(u"\xD800Z", Strict), Outcome<char>(SourceIllegal, 0, ""));
    EXPECT_EQ(ToUtf8(u"\xDC00Z", Strict), Outcome<char>(SourceIllegal, 0, ""));
    EXPECT_EQ(ToUtf8(u"\xD800Z", Lenient), Outcome<char>(Complete, 2, "\xED\xA0\x80Z"));
}

TEST(TextConversion, WideStringAlwaysGivesLegalUtf8)
{
    // The first two values form a pair and become one emoji. The other four are no characters and
    // give one U+FFFD each.
    const wchar_t text[] = {0xD83D, 0xDE00, 0xDC00, 0x110000, -1, 0xD800, 0};
    EXPECT_EQ(String(text).ToUtf8(), "\U0001F600\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(TextConversion, StringKeepsWhatCameBeforeAFault)
{
    String wide = L"old";
    // The call fails, yet the old text is already replaced by what was converted before the bad
    // byte.
    EXPECT_EQ(ConvertFromUTF8(wide, "a\xFFz"), E_FAIL);
    EXPECT_EQ(wide.GetView(), L"a");
    EXPECT_EQ(ConvertFromUTF8(wide, nullptr), S_OK);
    EXPECT_TRUE(wide.IsEmpty());

    NarrowString narrow;
    EXPECT_EQ(ConvertToUTF8(narrow, L"abc", 2), S_OK);
    EXPECT_EQ(narrow.GetView(), "ab");
}

} // namespace
} // namespace Kio
