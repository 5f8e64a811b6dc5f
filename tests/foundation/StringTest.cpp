/*
 * Exercises how wide and narrow strings store, change, compare and convert their text. Copies
 * share one block of characters until one of them changes, so several tests set up sharing first
 * and then check that the other strings kept their text. Lock() hands out the characters for
 * direct writing until Unlock(), and the calls made in between have to respect that state. The
 * later tests read numbers from text, format in printf style and place decimal points.
 */
#include "kioframework/utilities/storage/String.h"

#include "kioframework/utilities/storage/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace Kio {
namespace {

// Gives the null pointer a wide character type, so that constructing and comparing with it pick
// the wide text overloads.
constexpr const wchar_t* kNoText = nullptr;

TEST(String, AllEmptyStringsShareOneText)
{
    String cleared = L"a";
    cleared.Clear();
    String cut = L"a";
    cut.Assign(L"b", 0);
    String unlocked = L"a";
    *unlocked.Lock() = 0;
    unlocked.Unlock();

    for (const String& text : {cleared, cut, unlocked, String(kNoText), String(""), String(L'\0')}) {
        EXPECT_EQ(text.GetData(), String().GetData());
        EXPECT_EQ(text.GetLength(), 0u);
        EXPECT_TRUE(text == kNoText);
    }
    EXPECT_FALSE(String(L'x') == kNoText);
}

TEST(String, CopiesShareUntilOneChanges)
{
    const String first = L"ab";
    String second = first;
    EXPECT_EQ(second.GetData(), first.GetData());
    second += L'c';
    // `third` still shares with `first` here, so Lock() must detach it before handing out
    // characters, or the x would show up in `first` too.
    String third = first;
    *third.Lock() = L'x';
    third.Unlock();
    EXPECT_EQ(first + L"," + second + L',' + third, L"ab,abc,xb");
}

TEST(String, CopiesMayChangeOnOtherThreads)
{
    std::vector<String> copies(4, L"x");
    {
        // All four copies start out on one shared text, so the appends detach from it
        // concurrently. The threads join when this block ends, which has to happen before the
        // copies are compared.
        std::vector<std::jthread> threads;
        for (String& copy : copies)
            threads.emplace_back([&copy] { copy.Append(L"y"); });
    }
    EXPECT_EQ(copies, std::vector<String>(4, L"xy"));
}

TEST(String, CountedTextNeedsNoTerminator)
{
    // Neither vector ends in a zero, so reading past the given count would leave the buffer. The
    // three bytes are UTF-8 for two characters, `aé`, which is why inserting at 1 lands between
    // them.
    const std::vector<char> bytes = {'a', '\xC3', '\xA9'};
    const std::vector<wchar_t> characters = {L'x', L'y'};
    String text;
    text.AssignNarrow(bytes.data(), bytes.size());
    text.Insert(0, bytes.data(), bytes.size());
    text.InsertAt(1, characters.data(), characters.size());
    EXPECT_EQ(text, L"axyéaé");

    NarrowString narrow;
    narrow.Assign(bytes.data(), bytes.size());
    EXPECT_EQ(narrow, "aé");
    // The count is only an upper limit: the zero after `ab` stops the copy at 2 although 10 is
    // allowed.
    narrow.Assign("ab", 10);
    EXPECT_EQ(narrow.GetLength(), 2u);
}

TEST(String, OwnTextCanBeAssignedAndInserted)
{
    for (const bool locked : {false, true}) {
        String text = L"abcd";
        if (locked)
            text.Lock();
        // Each argument points into the text being changed, so its characters must survive until
        // they are copied. The steps give `bcd`, then `bcdbcd`, then `cd` from offset 4 goes in at
        // 1 for `bcdcdbcd`.
        text.Assign(text.GetData() + 1);
        text.Append(text);
        text.InsertAt(1, text.GetData() + 4);
        EXPECT_EQ(text, L"bcdcdbcd");
        EXPECT_EQ(text.Unlock(), locked ? S_OK : S_FALSE);
    }
}

TEST(String, LockOpensTheTextForWriting)
{
    String text = L"abc";
    wchar_t* const characters = text.Lock();
    EXPECT_EQ(text.Lock(), nullptr);
    characters[2] = 0;
    // A copy taken during a lock gets its own characters, cut at the zero just written. The x
    // stored afterwards therefore reaches `text` but not `copy`.
    const String copy = text;
    characters[0] = L'x';
    EXPECT_EQ(text.GetLength(), 2u);
    EXPECT_EQ(text.Unlock(), S_OK);
    EXPECT_EQ(text.GetView(), L"xb");
    EXPECT_EQ(copy.GetView(), L"ab");

    std::fill_n(text.Lock(3), 3, L'z');
    text.Unlock();
    EXPECT_STREQ(text.GetData(), L"zzz") << "a lost terminator is put back";
}

TEST(String, LockedStringIsAssignedInPlaceWhileTheTextFits)
{
    String text;
    // The pointer stays valid while new text fits the four characters asked for, so the
    // assignments below can be observed through it.
    const wchar_t* const characters = text.Lock(4);
    text = String(L"abc");
    EXPECT_STREQ(characters, L"abc");
    text.Clear();
    text.AssignNarrow("é");
    EXPECT_STREQ(characters, L"é");

    // This text outgrows the locked room, so `characters` is not read again. The lock itself
    // lasts, as Unlock() still returns S_OK.
    text = L"longer than the room";
    EXPECT_EQ(text.Unlock(), S_OK);
    EXPECT_EQ(text, L"longer than the room");
}

TEST(String, InsertsAnywhereUpToTheEnd)
{
    String text = L"bd";
    // With a length of 2, position 2 appends and position 3 is refused, leaving the text as it
    // was.
    EXPECT_EQ(text.Insert(3, L"x"), E_INVALIDARG);
    EXPECT_EQ(text.Insert(2, L"e"), S_OK);
    text.Insert(1, L"c");
    text.InsertAt(0, L"axyz", 1);
    // A zero adds nothing, and neither does the lone byte \xC3, which is no whole UTF-8 character.
    // Only f and € arrive.
    text.Append('f').Append('\0').Append('\xC3').AppendChar(0).Append(L'€');
    EXPECT_EQ(text.GetView(), L"abcdef€");
}

TEST(String, PartsAreClippedToTheText)
{
    const String text = L"abcdef";
    // A negative start counts from the end, and the part is clipped only after its count is
    // applied. Start -8 in six characters lies two before the front, so a count of 4 leaves `ab`
    // and a count of 2 leaves nothing. SIZE_MAX must not overflow when added to the start.
    const std::tuple<int, std::size_t, const wchar_t*> cases[] = {{1, 2, L"bc"}, {4, 10, L"ef"}, {6, 1, L""},
                                                                  {2, 0, L""},   {-2, 5, L"ef"}, {-8, 4, L"ab"},
                                                                  {-8, 2, L""},  {-8, 1, L""},   {3, SIZE_MAX, L"def"}};
    for (const auto& [start, count, part] : cases)
        EXPECT_EQ(text.Mid(start, count), part) << start << ", " << count;
    EXPECT_EQ(text.Left(2) + text.Right(1) + text.Left(0) + text.Right(9), L"abfabcdef");
    // Narrow strings count bytes, and é takes two of them.
    EXPECT_EQ(NarrowString("éa").Mid(2), "a");
}

TEST(String, FindsFromAStartAndFromTheEnd)
{
    const String text = L"a.b.c";
    EXPECT_EQ(text.Find(L""), 0);
    EXPECT_EQ(text.Find(L".", 2), 3);
    EXPECT_EQ(text.Find(L'.', 9), kNotFound);
    EXPECT_EQ(text.FindLast(L'.'), 3);
    EXPECT_EQ(text.FindLast(L'x'), kNotFound);
}

TEST(String, TrimCharsTrimsOnlyTheEnd)
{
    const String text = L" a b \t\r\n";
    EXPECT_EQ(text.TrimChars(L" \t\r\n"), L" a b");
    EXPECT_EQ(text.TrimStart(), L"a b \t\r\n");
    EXPECT_EQ(text.Trim(), L"a b");
    EXPECT_EQ(String(L"  ").TrimChars(L" "), L"");
    EXPECT_EQ(String(L"  ").Trim(), L"");
}

TEST(String, MapsAndReplacesCharacters)
{
    EXPECT_EQ(String(L"aÉ1").ToLower(), L"aé1");
    EXPECT_EQ(String(L"aé1").ToUpper(), L"AÉ1");
    // Only ASCII letters change in narrow text, since é is two bytes there and not one character.
    EXPECT_EQ(NarrowString("aé").ToUpper(), "Aé");
    EXPECT_EQ(String(L"a.b,c").ReplaceAny(L".,", L'_'), L"a_b_c");
    // A replacement of zero changes nothing; storing it would end the text at the dot.
    EXPECT_EQ(String(L"a.b").ReplaceAny(L".", 0), L"a.b");
}

TEST(String, OrdersByUnsignedCharacterCode)
{
    const std::vector<String> ascending = {L"", L"B", L"ab", L"abc", L"z", L"é", L"\uFFFD", L"\U0001F600"};
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_TRUE(ascending[i - 1].Less(ascending[i]));
        EXPECT_FALSE(ascending[i].Less(ascending[i - 1]) || ascending[i].Less(ascending[i]));
        // UTF-8 keeps code point order only if its bytes compare as unsigned. As signed values,
        // the first byte of é, 0xC3, would sort before B.
        EXPECT_LT(ascending[i - 1].GetNarrow(), ascending[i].GetNarrow());
    }
    EXPECT_GT(String(L"B").CompareIgnoreCase(L"a"), 0);
    EXPECT_TRUE(String(L"Éa").EqualsIgnoreCase(L"éA"));
}

TEST(String, ReadsOnlyDecimalNumbers)
{
    // Reading stops at the first character that cannot continue a number, so `2e` gives 2 and
    // `0x10` gives 0. Integers beyond 32 bits are clamped: 4294967297 gives INT32_MAX, where
    // wrapping would give 1.
    const std::tuple<const wchar_t*, int, double> cases[] = {{L" \t-12.5e1x", -12, -125},
                                                             {L"+7 8", 7, 7},
                                                             {L"1,5", 1, 1},
                                                             {L".5", 0, 0.5},
                                                             {L"2e", 2, 2},
                                                             {L"0x10", 0, 0},
                                                             {L"inf", 0, 0},
                                                             {L"nan", 0, 0},
                                                             {L"", 0, 0},
                                                             {L"4294967297", INT32_MAX, 4294967297.0},
                                                             {L"-100000000000000000000", INT32_MIN, -1e20}};
    for (const auto& [text, integer, fraction] : cases) {
        EXPECT_EQ(String(text).ToInt(), integer) << String(text);
        EXPECT_EQ(String(text).ToDouble(), fraction) << String(text);
    }
}

TEST(String, FormatsTextOfBothWidths)
{
    // In a wide format, `%ls` takes wide text and `%s` takes UTF-8, each as a string object or a
    // plain pointer.
    EXPECT_EQ(String::Format(L"%ls %ls %s %s %02d %.1f", String(L"é"), L"€", NarrowString("é"), "€", 7, 1.5),
              L"é € é € 07 1.5");
}

TEST(String, OverlongFormattingIsCutOff)
{
    const String huge(std::wstring(20000, L'x'));
    EXPECT_EQ(String::Format(L"%ls", huge), huge.Left(16383));
}

TEST(NumberFormat, PutsThePointAmongTheDigitsAndTheSignInFront)
{
    // The digits are padded with zeros up to the point but get none in front of it, so 5 with
    // three decimals is `.005`. INT32_MIN needs care because its magnitude does not fit an int32.
    const std::tuple<int, int, const wchar_t*> cases[] = {{1234, 2, L"12.34"},
                                                          {5, 3, L".005"},
                                                          {-5, 2, L"-.05"},
                                                          {-123, 2, L"-1.23"},
                                                          {7, 0, L"7"},
                                                          {-7, -1, L"-7"},
                                                          {INT32_MIN, 1, L"-214748364.8"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatInt(value, decimals), text);
    EXPECT_EQ(FormatUInt(UINT32_MAX, 2), L"42949672.95");
    EXPECT_EQ(FormatDouble(1.5, 2), L"1.50");
    // A negative precision counts as none given, which in printf means six decimals.
    EXPECT_EQ(FormatDouble(1.5, -1), L"1.500000");
}

} // namespace
} // namespace Kio
