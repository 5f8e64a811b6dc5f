/*
 * Under a Turkish locale, with its decimal comma and its dotless lower-case ı for I, number
 * formatting, parsing and case mapping must give the same results as elsewhere.
 */
#include "kioframework/utilities/storage/NumberFormat.h"
#include "support/system/TurkishLocale.h"

#include <gtest/gtest.h>

#include <clocale>

namespace Kio {
namespace {

TEST(UserLocale, DoesNotReachNumbersOrLetterCase)
{
    const Testing::TurkishLocale locale;
    EXPECT_EQ(FormatDouble(1.5, 1), L"1.5");
    EXPECT_EQ(String(L"1.5").ToDouble(), 1.5);
    EXPECT_EQ(String(L"MIDI").ToLower(), L"midi");
    EXPECT_EQ(String::Format(L"%s", "é"), L"é");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the user's locale stays in force";
}

} // namespace
} // namespace Kio
