/*
 * Checks what a control takes from its skin when it is created and what survives a change of skin.
 * The first tests read parameters, texts and inherited fonts after opening a window; the skin
 * change sets up a control by hand, switches, and compares; the last test reads menu entries from
 * the string table. Looks, layout and values are read from the live controls, since that is where
 * the parts of a skin meet.
 */
#include "kioframework/controlbase/Look.h"
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

class ControlSkinTest : public ProbeTest {};

TEST_F(ControlSkinTest, CreateParametersAndTextsAreRead)
{
    const auto with = [](std::string name, std::map<std::string, std::string> params, std::string attributes = {}) {
        return SkinControl{.name = std::move(name), .attributes = std::move(attributes), .params = std::move(params)};
    };
    Open({with("half", {{"INITIAL_VALUE", "0.5"}, {"NOT_FOCUSABLE", "True"}, {"USE_PARENT_TOOLTIP", "true"}}),
          with("full", {{"INITIAL_VALUE", "2"}, {"NOT_FOCUSABLE", "1"}}, R"(TabStop="-3")"),
          with("deferred", {{"DEFER_CREATE", "True"}})},
         {{"Test.Control|half", {{"LABEL", "Half"}, {"TOOLTIP", "Half of it"}}}});

    const LControl& half = Find("half");
    EXPECT_EQ(half.GetValue(), 0.5);
    EXPECT_EQ(half.GetLayout().tabStop, -1);
    EXPECT_TRUE(half.UsesParentToolTip());
    EXPECT_EQ(half.GetLook()->GetFontText()->GetText(), L"Half");
    EXPECT_EQ(half.GetToolTip(), L"Half of it");
    // The initial value 2 is cut to 1.
    EXPECT_EQ(Find("full").GetValue(), 1);
    // The text "1" does not count as true for NOT_FOCUSABLE, and the tab stop loses its minus
    // sign: -3 becomes 3.
    EXPECT_EQ(Find("full").GetLayout().tabStop, 3);
    // A control with DEFER_CREATE is left out when its parent's children are made.
    EXPECT_EQ(TryFind("deferred"), nullptr);
}

TEST_F(ControlSkinTest, InheritedFontsFollowTheirParent)
{
    Open({Box("parent", {0, 0, 50, 50},
              {Box("larger", {}, {}, R"(FontInheritsFromParent="True" FontSizeIsRelative="True" FontSize="1.5")"),
               Box("bold", {}, {}, R"(FontInheritsFromParent="True" FontStyle="1")"), Box("own")},
              R"(FontSize="10")")});
    const auto fontOf = [this](const char* path) { return Find(path).GetLook()->GetFontText()->GetFont(); };
    EXPECT_EQ(fontOf("parent/larger")->GetSize(), 15);

    EXPECT_EQ(Find("parent").SetFont(L"Liberation Mono", 20, FontStyle::kItalic, false), S_OK);
    // The relative size is applied to the new font: 1.5 * 20 = 30. This child names no style and
    // takes the italic, while the next has a style of its own and stays bold without it.
    EXPECT_EQ(fontOf("parent/larger"), LFont::Get(L"Liberation Mono", 30, FontStyle::kItalic));
    EXPECT_EQ(fontOf("parent/bold"), LFont::Get(L"Liberation Mono", 20, FontStyle::kBold));
    EXPECT_EQ(fontOf("parent/own"), App().GetDefaultFont());
    EXPECT_EQ(Find("parent").ApplyFont(nullptr), E_INVALIDARG);
}

TEST_F(ControlSkinTest, NewSkinRestylesControlsAndKeepsTheirState)
{
    const LIntRect rect{0, 0, 20, 20};
    SkinControl second = MainControl({Box("group", {50, 50, 100, 100},
                                          {Box("new"), Box("kept", {10, 10, 30, 30}, {}, kFloating, "States"),
                                           Box("hides", rect, {}, R"(IsVisible="False")")})});
    second.rect = {5, 5, 80, 80};
    OpenXml(
        SkinXml({{MainControl({Box("group", {0, 0, 50, 50},
                                   {Box("hides"), Box("kept", rect, {}, {}, "States"), Box("old", {30, 30, 9, 9})})})},
                 {second}}));
    const LIntRect window = Root().GetClientRect();
    Probe& kept = At("group/kept");
    kept.SetValue(0.25);
    // A single blank, so that a text set by hand is told apart from having none.
    kept.SetText(L" ");
    kept.SetLookIndex(4);
    kept.SetEnabled(false);
    kept.RequestIdle();
    // Gives the box that is about to vanish both the capture and the focus, so the switch has to
    // clean up after it.
    Press("group/old");

    App().SetSkin(1);
    EXPECT_EQ(Root().GetCaptureControl(), nullptr);
    // Reset after the switch, so that a later count shows that the earlier idle request outlived
    // it.
    kept.idleCount = 0;
    Release();
    // It must be the same object, not a new one with the same name; the checks below rely on this
    // reference.
    ASSERT_EQ(&At("group/kept"), &kept);
    EXPECT_EQ(kept.GetAbsolutePosition(), (LPoint{60, 60}));
    EXPECT_EQ(Pixel(kept), StateColor(4));
    EXPECT_EQ(kept.GetValue(), 0.25);
    EXPECT_EQ(kept.GetLook()->GetFontText()->GetText(), L" ");
    EXPECT_FALSE(kept.IsEnabled(false));
    EXPECT_GT(kept.idleCount, 0);

    EXPECT_FALSE(Find("group/hides").IsVisible(false));
    EXPECT_EQ(TryFind("group/old"), nullptr);
    // A change of skin restyles or removes existing controls but does not create the ones it adds.
    EXPECT_EQ(TryFind("group/new"), nullptr);
    // The focused box is gone, its sibling kept is disabled and hides is invisible, so the group
    // is left to hold the focus.
    EXPECT_EQ(FocusPath(), "group");
    // The new skin makes kept float, and going back to the first skin takes that away, so the
    // count must follow in both directions.
    EXPECT_EQ(Find("").GetUnclippedDescendantCount(), 1);
    // The second skin's main control has another rectangle, but the window keeps its place and
    // size.
    EXPECT_EQ(Root().GetClientRect(), window);

    App().SetSkin(0);
    EXPECT_EQ(Find("").GetUnclippedDescendantCount(), 0);
}

TEST_F(ControlSkinTest, MenusOfAStringTableAreGroupedByTheirNumbers)
{
    Open({Box("several"), Box("one")}, {{"Test.Control|several",
                                         {{"CONTEXT_MENU1.0.A", ""},
                                          {"CONTEXT_MENU1.1.B", ""},
                                          {"CONTEXT_MENU2.0.C", ""},
                                          {"CONTEXT_MENU10.0.D", ""},
                                          {"CONTEXT_MENU", ""},
                                          {"LABEL", ""}}},
                                        {"Test.Control|one", {{"CONTEXT_MENU.0.A", ""}, {"CONTEXT_MENU1.0.B", ""}}}});
    const auto menusOf = [this](const char* path) {
        std::vector<std::string> menus;
        for (const LStringTable::Entries& entries : Find(path).GetStringTableMenus()) {
            menus.emplace_back();
            for (const auto& [key, text] : entries)
                menus.back() += key.ToUtf8() + ';';
        }
        return menus;
    };
    // The part after the first dot is the key within a menu. Menus come in the order of their
    // names as text, so 10 stands before 2, and keys without an entry number are ignored.
    EXPECT_THAT(menusOf("several"), ElementsAre("0.A;1.B;", "0.D;", "0.C;"));
    // An unnumbered menu stands alone: once it is present, the numbered one is left out.
    EXPECT_THAT(menusOf("one"), ElementsAre("0.A;"));
    EXPECT_THAT(menusOf(""), ElementsAre());
}

} // namespace
} // namespace Testing
