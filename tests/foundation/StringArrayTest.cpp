/*
 * Looks strings up by content and by address, and splits text on any character of a separator set.
 */
#include "kioframework/utilities/storage/StringArray.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

TEST(StringArray, FindsWholeTextsFromAStart)
{
    const StringArray names = {L"Pad", L"Knob 1", L"pad"};
    EXPECT_EQ(names.Find(L"pad"), 2);
    EXPECT_EQ(names.Find(L"PAD", false), 0);
    EXPECT_EQ(names.Find(L"PAD", false, 1), 2);
    EXPECT_EQ(names.Find(L"pad", true, 3), kNotFound);
    EXPECT_EQ(names.Find(L"pad", true, -1), kNotFound);
    EXPECT_EQ(names.Find(L"Knob"), kNotFound);
}

TEST(StringArray, FindPointerGoesByAddressFromTheEnd)
{
    const String shared = L"a";
    const StringArray texts = {shared, shared, L"a"};
    // The first two items share the text of `shared`, so both match its address; getting 1 shows
    // that the search starts at the back.
    EXPECT_EQ(texts.FindPointer(shared.GetData()), 1);
    EXPECT_EQ(texts.FindPointer(L"a"), kNotFound);
}

TEST(SplitString, KeepsEmptyPiecesExceptAfterTheLastSeparator)
{
    const std::pair<String, StringArray> cases[] = {{L"", {L""}},         {L"ab", {L"ab"}},
                                                    {L"a.", {L"a"}},      {L".", {L""}},
                                                    {L".a", {L"", L"a"}}, {L"a.,b,,", {L"a", L"", L"b", L""}}};
    // In `a.,b,,` the final comma ends the empty piece before it and opens no other, giving four
    // pieces.
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(SplitString(text, L".,"), pieces) << text;
}

} // namespace
} // namespace Kio
