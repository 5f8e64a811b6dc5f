#include "controls/ListSkins.h"
#include "controls/MenuSkins.h"
#include "kioframework/controlbase/Look.h"
#include "kioframework/controls/Button.h"
#include "kioframework/controls/Label.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr NotificationId NID_FIRST{L"NID_FIRST"};
constexpr NotificationId NID_LAST{L"NID_LAST"};
constexpr NotificationId NID_INNER{L"NID_INNER"};
constexpr NotificationId NID_DEEPEST{L"NID_DEEPEST"};

constexpr std::chrono::milliseconds kHoverDelay{LPopupMenu::kHoverDelayMs};

/// Has the menu of its string table as its context menu, and keeps the commands that reach it.
class Owner : public LControl {
public:
    using LControl::LControl;

    Result ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                               const RCPtr<LNotification>& notification) override
    {
        if (auto* choice = notification->GetParameterAs<LMenuActivationParam>()) {
            commands.push_back(notification->GetId());
            lastChoice = choice;
        }
        return LControl::ReceiveNotification(sender, notification);
    }

    Result QueryCommandState(const LMenuDescriptor&, std::int32_t, NotificationId id, LMenuItemState& state) override
    {
        if (states.contains(id))
            state = states[id];
        return S_OK;
    }

    std::vector<NotificationId> commands;
    RCPtr<LMenuActivationParam> lastChoice;
    std::map<NotificationId, LMenuItemState> states;

protected:
    Result OnCreateComplete() override { return SetContextMenuDescriptor(BuildStringTableMenu(*this).at(0)); }
};

class PopupMenuTest : public ControlsTest {
protected:
    PopupMenuTest()
    {
        Register<Owner>(L"Test.Owner");
        strings["Test.Control|owner"] = {
            {"CONTEXT_MENU.0.NID_FIRST", "First|Comes first"},
            {"CONTEXT_MENU.1.-", "-"},
            {"CONTEXT_MENU.2.MORE.", "More"},
            {"CONTEXT_MENU.3.NID_LAST", "Last"},
            {"CONTEXT_MENU.MORE.0.NID_INNER", "Inner"},
            {"CONTEXT_MENU.MORE.1.DEEPER.", "Deeper"},
            {"CONTEXT_MENU.MORE.2.NID_OTHER", "Other"},
            {"CONTEXT_MENU.DEEPER.0.NID_DEEPEST", "Deepest"},
        };
    }

    void OpenWindow()
    {
        Open({{"Test.Owner", "owner", {0, 20, kWindowWidth, kWindowHeight - 20}},
              {"Framework.Button", "button", {0, 0, 40, 20}, "States"}},
             strings, {PopupMenu()});
    }

    void OpenMenu(const Spot& spot = {30, 40})
    {
        if (!std::exchange(mHasWindow, true))
            OpenWindow();
        RightClick(spot);
    }

    /// The menu of the chain at that depth, or null.
    LPopupMenu* TryMenu(int depth = 0)
    {
        std::string path = "owner/contextMenu";
        while (depth-- > 0)
            path += "/submenu";
        return TryFind<LPopupMenu>(path);
    }

    LPopupMenu& Menu(int depth = 0) { return TryMenu(depth) ? *TryMenu(depth) : throw std::logic_error("No menu"); }
    LMenuListBoxItem& Row(const std::string& label, int depth = 0) { return RowOf(Menu(depth), label); }
    std::string Selected(int depth = 0) { return Menu(depth).GetItemText(Menu(depth).GetFocusIndex()).ToUtf8(); }
    Owner& TheOwner() { return Find<Owner>("owner"); }

    static LRect Bounds(const LControl& control)
    {
        return LRect::FromOriginAndSize(control.GetAbsolutePosition(), control.GetSize());
    }

    StringTables strings;

private:
    bool mHasWindow = false;
};

TEST_F(PopupMenuTest, OpensAtThePointerAsHighAsItsRowsAndStaysInTheWindow)
{
    OpenMenu({30, 40});
    const double height = 3 * Menu().GetRowHeight() + kSeparatorHeight + 2 * kListFrame;
    EXPECT_EQ(Bounds(Menu()), (LRect{30, 40, kMenuWidth, height}));
    EXPECT_EQ(Bounds(Row("Last")).Bottom(), 40 + height - kListFrame);
    EXPECT_EQ(FocusPath(), "owner/contextMenu");

    EXPECT_EQ(Pixel(*Menu().GetItemControl(1)), StateColor(LListBoxItem::kSeparatorLook));
    EXPECT_EQ(Pixel({Row("More"), 60, 1}), StateColor(LListBoxItem::kAlternateLookOffset));

    OpenMenu({kWindowWidth - 5, kWindowHeight - 5});
    EXPECT_EQ(Bounds(Menu()), (LRect{kWindowWidth - kMenuWidth, kWindowHeight - height, kMenuWidth, height}));
}

TEST_F(PopupMenuTest, ChoiceReachesTheOwnerOnceAndTheMenuGoes)
{
    OpenMenu();
    Click(Row("Last"));

    EXPECT_THAT(TheOwner().commands, ElementsAre(NID_LAST));
    EXPECT_EQ(TheOwner().lastChoice->index, 3);
    EXPECT_EQ(TheOwner().lastChoice->menu->GetItem(3)->command, NID_LAST);
    EXPECT_EQ(TryMenu(), nullptr);
    EXPECT_EQ(FocusPath(), "owner");
    EXPECT_TRUE(DirtyRepaintMatchesFull());
}

TEST_F(PopupMenuTest, WholeChainGoesWithoutAChoice)
{
    const std::function<void()> ways[] = {
        [this] { Key(VirtualKey::Escape); },
        [this] {
            Click({300, 250});
        },
        [this] { Click("button"); },
        [this] {
            Click({300, 10});
        },
        [this] {
            Deactivate();
            Activate();
        },
    };
    for (int way = 0; const auto& dismiss : ways) {
        SCOPED_TRACE(way++);
        OpenMenu();
        Click(Row("More"));
        ASSERT_NE(TryMenu(1), nullptr);
        dismiss();
        EXPECT_EQ(TryMenu(), nullptr);
        EXPECT_THAT(FocusPath(), testing::AnyOf("owner", "button"));
        EXPECT_THAT(TheOwner().commands, IsEmpty());
        EXPECT_TRUE(DirtyRepaintMatchesFull());
    }
}

TEST_F(PopupMenuTest, ClickOnAnOpenerOpensItsSubmenuAndSendsNothing)
{
    OpenMenu();
    NotificationRecorder activations(Menu(), {NID_ITEM_ACTIVATED});
    Click(Row("More"));
    Click(Row("More"));
    Click(*Menu().GetItemControl(1));

    EXPECT_EQ(activations.Count(), 0);
    ASSERT_TRUE(Menu(1).IsVisible(true));
    EXPECT_EQ(Bounds(Menu(1)).Origin(), (LPoint{Bounds(Row("More")).Right(), Bounds(Row("More")).y}));

    Click(Row("Inner", 1));
    EXPECT_THAT(TheOwner().commands, ElementsAre(NID_INNER));
    EXPECT_EQ(TryMenu(), nullptr);
}

TEST_F(PopupMenuTest, KeysWalkTheChainPastSeparatorsAndStopAtTheEnds)
{
    using enum VirtualKey;
    OpenMenu();
    for (const auto& [key, selected] : {std::pair(Up, ""),
                                        {Down, "First"},
                                        {Up, "First"},
                                        {Right, "First"},
                                        {Down, "More"},
                                        {Down, "Last"},
                                        {Down, "Last"},
                                        {Up, "More"},
                                        {Left, "More"}}) {
        Key(key);
        EXPECT_EQ(Selected(), selected);
    }
    AdvanceTime(2 * kHoverDelay);
    EXPECT_EQ(TryMenu(1), nullptr);

    Key(Right);
    EXPECT_EQ(Selected(1), "Inner");
    Key(Left);
    EXPECT_EQ(TryMenu(1), nullptr);
    EXPECT_EQ(FocusPath(), "owner/contextMenu");

    for (const VirtualKey key : {Return, Down, Right, Return})
        Key(key);
    EXPECT_THAT(TheOwner().commands, ElementsAre(NID_DEEPEST));
    EXPECT_EQ(TryMenu(), nullptr);
}

TEST_F(PopupMenuTest, SubmenuFollowsThePointerAfterTheDelay)
{
    OpenMenu();
    Move(Row("More"));
    AdvanceTime(kHoverDelay);
    EXPECT_EQ(TryMenu(1), nullptr);
    AdvanceTime(1ms);
    ASSERT_NE(TryMenu(1), nullptr);
    EXPECT_EQ(Selected(1), "");

    // Cutting across another row on the way in does no harm, the second time either.
    for (int time = 0; time < 2; ++time) {
        Move(Row("Last"));
        AdvanceTime(kHoverDelay / 2);
        Move(Row("Other", 1));
        AdvanceTime(2 * kHoverDelay);
        ASSERT_NE(TryMenu(1), nullptr);
        EXPECT_EQ(Selected(), "More");
    }

    Move(Row("Last"));
    AdvanceTime(kHoverDelay + 50ms);
    EXPECT_EQ(TryMenu(1), nullptr);
    EXPECT_EQ(Menu().GetIdleRequestCount(), 0);

    // The pointer has to rest on the row.
    Move(Row("More"));
    Move({300, 250});
    AdvanceTime(2 * kHoverDelay);
    EXPECT_EQ(TryMenu(1), nullptr);
    Move(Row("More"));
    AdvanceTime(2 * kHoverDelay);
    EXPECT_NE(TryMenu(1), nullptr);
}

TEST_F(PopupMenuTest, SubmenuTurnsLeftAndUpAtTheEdgesOfTheWindow)
{
    OpenMenu({kWindowWidth - 5, kWindowHeight - 5});
    Click(Row("More"));

    EXPECT_EQ(Bounds(Menu(1)).Right(), Bounds(Row("More")).x);
    EXPECT_EQ(Bounds(Menu(1)).Bottom(), kWindowHeight);
}

TEST_F(PopupMenuTest, PressIsDraggedAlongTheChain)
{
    OpenMenu();
    Press(Row("First"));
    Move(Row("More"));
    AdvanceTime(2 * kHoverDelay);
    Move(Row("Inner", 1));
    Move(Row("Other", 1));
    EXPECT_EQ(Selected(1), "Other");
    EXPECT_EQ(Selected(), "More");

    Move(Row("First"));
    Release(Row("Last"));
    EXPECT_THAT(TheOwner().commands, ElementsAre(NID_LAST));
}

TEST_F(PopupMenuTest, OwnerDecidesTheStatesEachTimeTheMenuShows)
{
    OpenMenu();
    const std::string longLabel = "A label that is wider than the menu";
    TheOwner().states = {{NID_FIRST, {false, false, L"First"}}, {NID_LAST, {true, true, String(longLabel)}}};
    OpenMenu({200, 200});

    EXPECT_GT(Row(longLabel).GetWidth(), kMenuWidth);
    EXPECT_FALSE(Row(longLabel).IsTextClipped());
    EXPECT_EQ(Row("First").GetFirstWeightedLookIndex(), LookIndex::kDisabled);
    EXPECT_EQ(Row("More").GetCheckBox()->GetFirstWeightedLookIndex(), LookIndex::kNormal);
    const LButton& check = *Row(longLabel).GetCheckBox();
    EXPECT_EQ(check.GetFirstWeightedLookIndex(), LookIndex::kOnOffset);
    EXPECT_EQ(Menu().ApplyItemState(3, TheOwner().states[NID_LAST]), S_FALSE);
    EXPECT_EQ(Menu().ApplyItemState(4, {}), E_INVALIDARG);

    Click(Row("First"));
    Key(VirtualKey::Return);
    Key(VirtualKey::Down);
    EXPECT_EQ(Selected(), "More");
    EXPECT_THAT(TheOwner().commands, IsEmpty());

    Move(check);
    EXPECT_EQ(check.GetFirstWeightedLookIndex(), LookIndex::kOnOffset + LookIndex::kHover);
    Click(check);
    EXPECT_THAT(TheOwner().commands, ElementsAre(NID_LAST));

    TheOwner().states.clear();
    OpenMenu();
    EXPECT_TRUE(Row("First").IsEnabled(true));
}

TEST_F(PopupMenuTest, ItemsShowTheirNearestHotKey)
{
    strings["Test.Control|owner"]["LHK.NID_FIRST"] = "VKEY_F1";
    strings["Test|mainControl"] = {{"GHK.NID_FIRST", "VKEY_F2"}, {"GHK.NID_LAST", "Ctrl+Shift+VKEY_F3"}};
    strings["|Test"] = {{"GHK.NID_LAST", "VKEY_F4"}, {"GHK.NID_INNER", "VKEY_F5"}};
    OpenMenu();
    Click(Row("More"));

    EXPECT_EQ(Row("First").GetHotKeyLabel()->GetText(), L"F1");
    EXPECT_EQ(Row("More").GetHotKeyLabel()->GetText(), L"");
    EXPECT_EQ(Row("Last").GetHotKeyLabel()->GetText(), L"Ctrl+Shift+F3");
    EXPECT_EQ(Row("Inner", 1).GetHotKeyLabel()->GetText(), L"F5");

    const int labelWidth = Row("Last").GetLook()->GetFontText()->MeasureLines().x;
    EXPECT_GT(Row("Last").GetHotKeyLabel()->GetRect().x, Row("Last").GetCheckBox()->GetRect().Right() + labelWidth);
}

TEST_F(PopupMenuTest, StatusTextShowsWhileThePointerIsOverItsItem)
{
    struct StatusBar : IStatusBar {
        String GetStatusText() const override { return L"Ready"; }
        Result SetStatusText(const String&) override { return E_FAIL; }
        Result PostStatusText(const String& text) override
        {
            posted = text;
            return S_OK;
        }
        String posted;
    };
    const auto bar = MakeRC<StatusBar>();
    OpenMenu();
    App().statusBar = bar;

    Move(Row("First"));
    EXPECT_EQ(bar->posted, L"Comes first");
    Move(Row("Last"));
    EXPECT_EQ(bar->posted, L"Ready");
}

TEST_F(PopupMenuTest, MenuOfItsOwnStringTableGoesToTheTargetThatWasSetFirst)
{
    Open({PopupMenu("popup")}, {{"Test.Control|popup", {{"0.NID_FIRST", "First"}}}});
    LPopupMenu& popup = Find<LPopupMenu>("popup");
    EXPECT_FALSE(popup.IsVisible(false));
    EXPECT_EQ(popup.SetMenu(nullptr), E_INVALIDARG);
    EXPECT_EQ(popup.OpenSubmenu(0), E_INVALIDARG);
    EXPECT_EQ(popup.OpenSubmenu(-1), E_INVALIDARG);
    EXPECT_EQ(popup.SetNotificationTarget(nullptr), E_INVALIDARG);
    EXPECT_EQ(popup.SetNotificationTarget(Root().GetNotificationReceiver()), S_OK);
    EXPECT_EQ(popup.SetNotificationTarget(&Find("")), E_FAIL);

    NotificationRecorder commands(Root(), {NID_FIRST});
    popup.ShowAtPointer();
    Click(RowOf(popup, "First"));
    EXPECT_EQ(commands.Count(), 1);
}

} // namespace
} // namespace Testing
