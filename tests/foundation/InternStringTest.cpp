/*
 * Checks that equal wide strings are mapped to one lasting address, so that they can be compared
 * by pointer. Null and empty text both map to null.
 */
#include "kioframework/utilities/storage/InternString.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Kio {
namespace {

TEST(InternString, EqualTextsShareOneAddress)
{
    const std::wstring text = L"NID_A";
    // Interning must work on a thread that already holds this lock.
    const std::scoped_lock lock(GetNotificationLock());
    const wchar_t* const interned = InternString(text.c_str());
    EXPECT_EQ(InternString(L"NID_A"), interned);
    EXPECT_EQ(InternString(interned), interned);
    EXPECT_NE(InternString(L"NID_a"), interned);
    EXPECT_EQ(InternString(L""), nullptr);
    EXPECT_EQ(InternString(nullptr), nullptr);
}

TEST(InternString, AddressesSurviveGrowthOnSeveralThreads)
{
    const auto internNumbers = [](std::vector<const wchar_t*>& addresses) {
        for (int i = 0; i < 500; ++i)
            addresses.push_back(InternString(std::to_wstring(i).c_str()));
    };
    std::vector<const wchar_t*> mine, theirs;
    std::thread other(internNumbers, std::ref(theirs));
    internNumbers(mine);
    other.join();
    // Compares pointers and not characters; the join above makes the other thread's list complete
    // first.
    EXPECT_EQ(mine, theirs);
    EXPECT_STREQ(mine.front(), L"0");
}

} // namespace
} // namespace Kio
