#include "controls/MenuSkins.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Kio;

constexpr NotificationId NID_A{L"NID_A"};
constexpr NotificationId NID_B{L"NID_B"};

RCPtr<LMenuDescriptor> MenuOf(LStringTable::Map table)
{
    LStringTable::Entries entries;
    LStringTable::Create(std::move(table))->GetEntries(entries);
    return LMenuDescriptor::Create(entries);
}

TEST(MenuDescriptorTest, KeysGiveTheOrderAndTheSubmenus)
{
    const std::pair<LStringTable::Map, const char*> cases[] = {
        {{{"00.A", "a"}, {"01.-", "-"}, {"02.B", "b"}}, "a - b"},
        {{{"00.A", "a"}, {"02.B", "b"}}, "a"},
        {{{"01.A", "a"}, {"0", "no dot"}, {".0.A", "no level"}}, ""},
        {{{"0.A", "a"}, {"1.B", "b"}, {"10.C", "too early"}, {"2.D", "d"}}, "a b d"},
        {{{"0.S.", "s"}, {"S.0.T.", "t"}, {"S.1.-", ""}, {"T.0.A", "a"}}, "s[t[a] -]"},
        {{{"0.S.", "s"}, {"1.S.", "again"}, {"S.0.A", "a"}}, "s[a] again[a]"},
        {{{"0.S.", "missing"}, {"1.T.", "empty"}, {"2.A", "a"}, {"T.1.B", "b"}}, "a"},
        {{{"0.S.", "s"}, {"S.0.T.", "t"}, {"T.0.S.", "circle"}, {"T.1.A", "a"}}, "s[t[a]]"},
    };
    for (const auto& [table, outline] : cases)
        EXPECT_EQ(Outline(*MenuOf(table)), outline);
}

TEST(MenuDescriptorTest, TextSplitsAtItsFirstBarAndOnlyLeavesHaveCommands)
{
    const auto menu = MenuOf({{"0.NID_A", "A | B | C"}, {"1.-", ""}, {"2.S.", "Sub|More"}, {"S.0.NID_B", "Plain"}});

    EXPECT_EQ(Outline(*menu), "A  - Sub[Plain]");
    EXPECT_EQ(menu->GetItem(0)->statusText, L" B | C");
    EXPECT_EQ(menu->GetItem(2)->statusText, L"More");
    EXPECT_EQ(menu->GetItem(2)->GetItem(0)->statusText, L"");
    EXPECT_FALSE(menu->GetItem(2)->command);
    EXPECT_THAT(menu->GetCommands(), testing::ElementsAre(NID_A, NID_B));
}

TEST(MenuDescriptorTest, CloneIsDeepAndHasNoParent)
{
    const auto menu = MenuOf({{"0.S.", "s"}, {"S.0.NID_A", "a|status"}, {"S.1.-", ""}});
    LMenuItemDescriptor& leaf = *menu->GetItem(0)->GetItem(0);
    leaf.state = {false, true, L"a"};
    leaf.hotKeyText = L"F1";

    const RCPtr<LMenuDescriptor> clone = menu->GetItem(0)->Clone();
    leaf.state.label = L"changed";

    EXPECT_EQ(clone->ToString(), L"s");
    EXPECT_EQ(Outline(*clone), "a -");
    EXPECT_EQ(clone->GetParent(), nullptr);
    const LMenuItemDescriptor& copy = *clone->GetItem(0);
    EXPECT_EQ(copy.GetParent(), clone.Get());
    EXPECT_EQ(copy.state, (LMenuItemState{false, true, L"a"}));
    EXPECT_EQ(std::tie(copy.command, copy.hotKeyText, copy.statusText), std::tuple(NID_A, L"F1", L"status"));
}

TEST(MenuDescriptorTest, BadPlacesAreRefusedAndAnItemOutlivesItsMenu)
{
    RCPtr<LMenuDescriptor> menu = LMenuDescriptor::CreateEmpty();
    EXPECT_EQ(menu->InsertItem(0, L"b", NID_B), 0);
    EXPECT_EQ(menu->InsertItem(0, L"a", NID_A, false, true), 0);
    EXPECT_EQ(menu->InsertSeparator(1), 1);
    EXPECT_EQ(menu->InsertSeparator(4), E_INVALIDARG);
    EXPECT_EQ(menu->InsertSeparator(-1), E_INVALIDARG);
    EXPECT_EQ(menu->InsertChild(0, menu->GetItem(2)), E_INVALIDARG);
    EXPECT_EQ(Outline(*menu), "a - b");

    LMenuItemState state;
    EXPECT_EQ(menu->GetItemInfo(0, state), S_OK);
    EXPECT_EQ(state, (LMenuItemState{false, true, L"a"}));
    EXPECT_EQ(menu->GetItemInfo(3, state), E_INVALIDARG);
    EXPECT_EQ(state, LMenuItemState{});

    const RCPtr<LMenuItemDescriptor> item = menu->GetItem(0);
    menu.Reset();
    EXPECT_EQ(item->GetParent(), nullptr);
    EXPECT_EQ(item->InsertChild(0, item), E_INVALIDARG);
}

} // namespace
} // namespace Testing
