#include "kioframework/controls/MainMenu.h"

#include "controls/MenuSkins.h"
#include "kioframework/controls/ComboMenu.h"
#include "kioframework/controls/Label.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr NotificationId NID_OPEN{L"NID_OPEN"};
constexpr NotificationId NID_EXIT{L"NID_EXIT"};
constexpr NotificationId NID_SECOND{L"NID_SECOND"};
constexpr NotificationId NID_ABOUT{L"NID_ABOUT"};

/// Disables every item that it is asked about.
class Refuser : public LControl {
public:
    using LControl::LControl;

    Result QueryCommandState(const LMenuDescriptor&, std::int32_t, NotificationId, LMenuItemState& state) override
    {
        state.isEnabled = false;
        return S_OK;
    }
};

class MainMenuTest : public ControlsTest {
protected:
    void OpenWindow(std::vector<SkinControl> controls = {MenuBar()})
    {
        commands.reset();
        Open(std::move(controls), strings);
        commands.emplace(Root(), NotificationRecorder::Ids{NID_OPEN, NID_EXIT, NID_SECOND, NID_ABOUT});
    }

    void OpenWithFields()
    {
        OpenWindow({MenuBar(),
                    {"Framework.Button", "button", {200, 200, 40, 20}, "States"},
                    {"Framework.TextBox", "text", {300, 200, 80, 20}, "States"}});
    }

    LMainMenu& Bar() { return Find<LMainMenu>("mainMenu"); }
    LComboMenu& Title(const std::string& label) { return Find<LComboMenu>("mainMenu/" + label); }
    LMenuListBoxItem& Row(const std::string& title, const std::string& label)
    {
        return RowOf(*Title(title).GetPopupMenu(), label);
    }
    LMenuListBoxItem& SubmenuRow(const std::string& label)
    {
        return RowOf(Find<LPopupMenu>("mainMenu/File/popupMenu/submenu"), label);
    }

    /// The texts of the titles, which must follow each other without a gap. An open one has a star.
    std::string Titles()
    {
        std::string titles;
        for (int index = 0; const LComboMenu* menu = Bar().GetMenuAt(index); ++index) {
            if (const LComboMenu* before = Bar().GetMenuAt(index - 1))
                titles += before->GetRect().Right() == menu->GetRect().x ? " " : " (gap) ";
            titles += menu->GetText().ToUtf8() + (menu->IsDropDownShown() ? "*" : "");
            EXPECT_EQ(menu->IsDropDownShown(), menu->GetFirstWeightedLookIndex() == ComboMenuLook::kOpen);
        }
        return titles;
    }

    std::string Items(const std::string& title) { return Outline(*LMainMenu::GetMenuDescriptor(&Title(title))); }

    StringTables strings{{"Test.Control|mainMenu",
                          {{"MENU_LABEL.00", "File"},
                           {"MENU_LABEL.01", "Help"},
                           {"CONTEXT_MENU0.00.SEND.", "Send"},
                           {"CONTEXT_MENU0.01.-", "-"},
                           {"CONTEXT_MENU0.02.NID_OPEN", "Open"},
                           {"CONTEXT_MENU0.03.NID_EXIT", "Exit"},
                           {"CONTEXT_MENU0.SEND.0.NID_FIRST", "First"},
                           {"CONTEXT_MENU0.SEND.1.NID_SECOND", "Second"},
                           {"CONTEXT_MENU1.00.NID_ABOUT", "About"}}}};
    std::map<std::string, std::string>& table = strings.begin()->second;
    std::optional<NotificationRecorder> commands;
};

TEST_F(MainMenuTest, ShowsTheMenusOfItsStringTableWithTheirHotKeys)
{
    strings["Test|mainControl"] = {{"GHK.NID_OPEN", "Ctrl+VKEY_O"}};
    strings["|Test"] = {{"GHK.NID_EXIT", "Ctrl+VKEY_Q"}};
    OpenWindow();

    EXPECT_EQ(Titles(), "File Help");
    EXPECT_EQ(Items("File"), "Send[First Second] - Open Exit");
    EXPECT_EQ(Items("Help"), "About");
    EXPECT_EQ(Row("File", "Open").GetHotKeyLabel()->GetText(), L"Ctrl+O");
    EXPECT_EQ(Row("File", "Exit").GetHotKeyLabel()->GetText(), L"Ctrl+Q");
    EXPECT_EQ(FocusPath(), "");
}

TEST_F(MainMenuTest, EveryWayOfChoosingSendsOneCommandAndCloses)
{
    using enum VirtualKey;
    const auto keys = [this](std::initializer_list<VirtualKey> sequence) {
        for (const VirtualKey key : sequence)
            Key(key);
    };
    const std::pair<NotificationId, std::function<void()>> ways[] = {
        {NID_OPEN, [&] { Release(), Click(Row("File", "Open")); }},
        {NID_EXIT, [&] { Move(Row("File", "Open")), Release(Row("File", "Exit")); }},
        {NID_OPEN,
         [&] {
             Release(), keys({Down, Down, Return});
         }},
        {NID_OPEN, [&] { Move(Row("File", "Open")), Key(Return), Release(); }},
        {NID_SECOND, [&] { Release(), Click(Row("File", "Send")), Click(SubmenuRow("Second")); }},
        {NID_SECOND, [&] { Release(), Move(Row("File", "Send")), AdvanceTime(300ms), Click(SubmenuRow("Second")); }},
        {NID_SECOND, [&] { Move(Row("File", "Send")), AdvanceTime(300ms), Release(SubmenuRow("Second")); }},
        {NID_SECOND,
         [&] {
             Release(), keys({Down, Right, Down, Return});
         }},
        {NID_ABOUT, [&] { Release(), Move(Title("Help")), Click(Row("Help", "About")); }},
        {NID_ABOUT, [&] { Move(Title("Help")), Release(Row("Help", "About")); }},
    };

    // With a control that gets the focus back, and without.
    for (const bool hasFields : {true, false}) {
        hasFields ? OpenWithFields() : OpenWindow();
        if (hasFields)
            Click("text");
        for (int way = 0; const auto& [command, choose] : ways) {
            SCOPED_TRACE(testing::Message() << "way " << way++ << ", fields " << hasFields);
            Press(Title("File"));
            ASSERT_EQ(Titles(), "File* Help");
            choose();
            EXPECT_THAT(commands->Take(), ElementsAre(command));
            EXPECT_EQ(Titles(), "File Help");
            EXPECT_EQ(FocusPath() == "text", hasFields);
            EXPECT_TRUE(DirtyRepaintMatchesFull());
        }
    }
}

TEST_F(MainMenuTest, ClosesWithoutACommand)
{
    const std::function<void()> ways[] = {
        [this] { Click(Title("File")); },     [this] { Click("button"); },
        [this] { Click({300, 100}); },        [this] { Click({300, 10}); },
        [this] { Deactivate(), Activate(); }, [this] { Drag(Row("File", "Open"), {300, 100}); },
    };
    OpenWithFields();
    for (int way = 0; const auto& close : ways) {
        SCOPED_TRACE(way++);
        Click(Title("File"));
        Click(Row("File", "Send"));
        Key(VirtualKey::Escape);
        ASSERT_EQ(Titles(), "File* Help");
        close();
        EXPECT_EQ(Titles(), "File Help");
        EXPECT_EQ(TryFind("mainMenu/File/popupMenu/submenu"), nullptr);
        EXPECT_THAT(commands->Take(), IsEmpty());
        EXPECT_TRUE(DirtyRepaintMatchesFull());
    }
}

TEST_F(MainMenuTest, PointerSwitchesMenusOnlyWhileOneIsOpen)
{
    OpenWindow();
    Move(Title("Help"));
    EXPECT_EQ(Title("Help").GetFirstWeightedLookIndex(), ComboMenuLook::kHover);

    Click(Title("File"));
    Move(Title("Help"));
    EXPECT_EQ(Titles(), "File Help*");
    EXPECT_EQ(Title("File").GetFirstWeightedLookIndex(), ComboMenuLook::kNormal);
    Move(Title("File"));
    EXPECT_EQ(Titles(), "File* Help");

    Title("Help").SetEnabled(false);
    Move(Title("Help"));
    EXPECT_EQ(Titles(), "File* Help");
    EXPECT_EQ(Title("Help").GetFirstWeightedLookIndex(), ComboMenuLook::kDisabled);
}

TEST_F(MainMenuTest, MenuNearTheRightEdgeMovesLeft)
{
    SkinControl title = MenuTitle();
    title.rect.x = kWindowWidth - kMenuWidth;
    OpenWindow({MenuBar({title})});

    for (const char* label : {"File", "Help", "File", "Help"}) {
        Title(label).ShowDropDown(true);
        EXPECT_EQ(Title(label).GetPopupMenu()->GetAbsolutePosition(),
                  (LPoint{kWindowWidth - kMenuWidth, kMenuBarHeight}));
    }
}

TEST_F(MainMenuTest, EditsGoToThePreviousFocusAndStatesComeFromTheUpdater)
{
    Register<Refuser>(L"Test.Refuser");
    OpenWindow({MenuBar(), {"Framework.TextBox", "text", {300, 200, 80, 20}, "States"}, {"Test.Refuser", "refuser"}});
    Bar().SetItemUpdater(Find("refuser").GetMenuItemUpdater());
    Click("text");
    Click(Title("File"));
    Click(Row("File", "Send"));

    EXPECT_EQ(Root().GetFocusControl()->GetEditTarget(), &Find("text"));
    EXPECT_FALSE(Row("File", "Open").IsEnabled(false));
    EXPECT_FALSE(SubmenuRow("Second").IsEnabled(false));

    Find("refuser").Close();
    LMenuItemState state;
    EXPECT_EQ(Bar().QueryCommandState(*LMenuDescriptor::CreateEmpty(), 0, NID_OPEN, state), E_FAIL);
}

TEST_F(MainMenuTest, InsertingKeepsTheOtherMenusAndAFailureChangesNothing)
{
    strings["Framework.MainMenu|own"] = {{"LABEL", "Own"}};
    OpenWindow({MenuBar({MenuTitle("own")})});
    const auto items = LMenuDescriptor::CreateEmpty();
    items->InsertItem(0, L"Undo", NID_SECOND);

    EXPECT_EQ(Bar().InsertMenu(L"Help", L"A long title", items), S_OK);
    EXPECT_EQ(Bar().InsertMenu(L"File", L"Help", items), E_INVALIDARG);
    EXPECT_EQ(Bar().InsertMenu(L"Missing", L"New", items), E_INVALIDARG);
    EXPECT_EQ(Bar().InsertMenuAt(4, L"New", items), E_INVALIDARG);
    EXPECT_EQ(Bar().AddMenu(L"Empty"), S_OK);

    EXPECT_EQ(Titles(), "Own File A long title Help Empty");
    EXPECT_EQ(Bar().GetMenuCount(), 5);
    EXPECT_EQ(Bar().FindMenu(L"Help"), 2);
    EXPECT_EQ(Bar().GetMenuLabel(0), L"File");
    Click(Title("Empty"));
    Move(Title("A long title"));
    Click(Row("A long title", "Undo"));
    Click(Title("Help"));
    Click(Row("Help", "About"));
    EXPECT_THAT(commands->Take(), ElementsAre(NID_SECOND, NID_ABOUT));
}

TEST_F(MainMenuTest, FaultyTablesAndSkinsLoseOnlyWhatIsFaulty)
{
    OpenWindow({MenuBar({})});
    EXPECT_EQ(Bar().AddMenu(L"New"), E_FAIL);
    EXPECT_EQ(Titles(), "");

    table.insert({{"MENU_LABEL.-1", "Negative"}, {"MENU_LABEL.2000000000", "Huge"}});
    OpenWindow();
    EXPECT_EQ(Titles(), "File Help");

    table["MENU_LABEL.02"] = "File";
    OpenWindow();
    EXPECT_EQ(Titles(), "") << "There are more labels than menus";

    table["CONTEXT_MENU2.00.NID_TWICE"] = "Twice";
    OpenWindow();
    EXPECT_EQ(Titles(), "File Help");
    EXPECT_EQ(Items("Help"), "About");
}

TEST_F(MainMenuTest, ChangeOfSkinKeepsTheMenus)
{
    strings["Framework.MainMenu|own"] = {{"LABEL", "Own"}};
    strings["Framework.ComboMenu|popupMenu"] = {{"0.NID_EXIT", "Quit"}};
    SkinControl movedTitle = MenuTitle();
    movedTitle.rect.x = 100;
    OpenXml(SkinXml({{MainControl({MenuBar({MenuTitle("own")})})},
                     {MainControl({MenuBar({MenuTitle("own"), movedTitle})})}}),
            StringsXml(strings));
    commands.emplace(Root(), NotificationRecorder::Ids{NID_EXIT, NID_ABOUT});
    Click(Title("File"));
    Click(Row("File", "Send"));
    const LPoint ownSize = Title("own").GetPopupMenu()->GetSize();

    App().SetSkin(1);

    EXPECT_EQ(Titles(), "Own (gap) File Help");
    EXPECT_EQ(Items("File"), "Send[First Second] - Open Exit");
    EXPECT_EQ(Title("own").GetPopupMenu()->GetSize(), ownSize);
    Click(Title("Help"));
    Click(Row("Help", "About"));
    Click(Title("own"));
    Click(Row("own", "Quit"));
    EXPECT_THAT(commands->Take(), ElementsAre(NID_ABOUT, NID_EXIT));
}

} // namespace
} // namespace Testing
