/*
 * Checks which control holds the keyboard focus and where a key press goes. The tests build small
 * trees of boxes, press keys, click or change a control's state, and then read the path of the
 * focused control. Keys are followed from the focused control to its siblings, then to the hot
 * keys of the window and finally to those of the application.
 */
#include "kioframework/notification/NotificationCenterManager.h"
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using namespace ModifierState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr NotificationId NID_TEST{L"NID_TEST"};
constexpr const char* kNoTabStop = R"(TabStop="-1")";

class ControlFocusTest : public ProbeTest {};

TEST_F(ControlFocusTest, TabGoesRoundTheControlsThatTakeTheFocus)
{
    const LIntRect rect{0, 0, 20, 20};
    // The boxes are listed out of tab order on purpose: first has no TabStop and comes before 2
    // and 3. The hidden and disabled boxes are passed over, and so is barred together with its
    // child, so three steps from first lead back to it.
    Open({Box("third", rect, {}, R"(TabStop="3")"), Box("hidden", rect, {}, R"(IsVisible="False")"), Box("first", rect),
          Box("barred", rect, {Box("child")}, kNoTabStop), Box("disabled", rect),
          Box("second", rect, {}, R"(TabStop="2")")});
    Find("disabled").SetEnabled(false);

    EXPECT_EQ(FocusPath(), "first");
    EXPECT_THAT(Tab(3), ElementsAre("second", "third", "first"));
    EXPECT_THAT(Tab(2, kShift), ElementsAre("third", "second"));
}

TEST_F(ControlFocusTest, TabStaysInItsGroupAndCtrlTabLeavesIt)
{
    SkinControl editor = Box("editor");
    // The stray spaces, line break and capitals must not keep the parameter from being read as
    // true.
    editor.params["WANTS_TAB"] = " TRUE\r\n";
    Open({Box("left", {0, 0, 50, 50}, {Box("a"), Box("b")}), Box("right", {60, 0, 50, 50}, {Box("c"), editor})});

    EXPECT_THAT(Tab(2), ElementsAre("left/b", "left/a"));
    // From left/a, Ctrl+Tab enters the next group at its first child, and a second one wraps round
    // to the left group. With Shift it enters the other group at its last child, the editor, which
    // then keeps a plain Tab for itself.
    EXPECT_THAT(Tab(2, kCtrl), ElementsAre("right/c", "left/a"));
    EXPECT_THAT(Tab(1, kCtrl | kShift), ElementsAre("right/editor"));
    EXPECT_THAT(Tab(1), ElementsAre("right/editor"));
    EXPECT_TRUE(Find("right").ContainsFocus());
    EXPECT_FALSE(Find("left").HasOrContainsFocus() || Find("left/a").HasFocus());
}

TEST_F(ControlFocusTest, SearchesEndWhenTheyStartAtAHiddenChild)
{
    Open({Box("group", {0, 0, 50, 50}, {Box("hidden"), Box("a"), Box("b")})});
    for (const char* path : {"group/hidden", "group/a", "group/b"})
        Find(path).SetNotFocusable(true);
    // A walk round the children that waits to meet its starting child again would never end here,
    // since the hidden child it starts from is skipped and no other child qualifies.
    Find("group/hidden").SetVisible(false);

    EXPECT_EQ(Find("group").FirstFocusableChild(), nullptr);
    EXPECT_EQ(Find("group").LastFocusableChild(), nullptr);
    const RCPtr<LKeyParam> tab = LKeyParam::Create(KeyCode::Press(VirtualKey::Tab));
    // The key is made to look as if it had come up from the hidden child, so the search in the
    // group starts there.
    tab->passedControls.emplace_back(&Find("group/hidden"));
    EXPECT_EQ(Find("group").HandleFocusKey(*tab), InputResult::NotHandled);

    Find("").SetEnabled(false);
    // The group itself is still enabled, but a disabled ancestor is enough to refuse the focus.
    EXPECT_EQ(Find("group").TakeFocus(true), E_FAIL);
}

TEST_F(ControlFocusTest, FocusLeavesAControlThatCanNoLongerHoldItAndComesBack)
{
    using Change = std::function<void(LControl&, bool)>;
    // The last change is inverted so that false means "cannot hold the focus" for each of the
    // three.
    for (const Change& set : {Change(&LControl::SetVisible), Change(&LControl::SetEnabled),
                              Change([](LControl&control, bool on) { control.SetNotFocusable(!on); })}) {
        Open({Box("group", {0, 0, 50, 50}, {Box("a"), Box("b")})});
        set(Find("group/a"), false);
        EXPECT_EQ(FocusPath(), "group/b");
        set(Find("group/b"), false);
        EXPECT_EQ(FocusPath(), "group");
        set(Find("group/a"), true);
        EXPECT_EQ(FocusPath(), "group/a");
        // An empty layout leaves the control without width. As b is still switched off, the focus
        // falls back to the group.
        Find("group/a").SetAxisLayout(Axis::X, {}, {});
        EXPECT_EQ(FocusPath(), "group");
    }
}

TEST_F(ControlFocusTest, PressFocusesTheNearestFocusableControlUnlessTheHolderRefuses)
{
    Open({Box("first", {200, 0, 20, 20}),
          Box("group", {0, 0, 100, 100},
              {Box("barred", {0, 0, 80, 80}, {Box("child"), Box("menu", {40, 0, 20, 20})}, kNoTabStop)})});

    At("first").releasesFocus = false;
    Click("group/barred/child");
    EXPECT_EQ(FocusPath(), "first");

    // With the holder willing, the press looks upwards from the child: barred and what lies in it
    // take no focus, so the group gets it.
    At("first").releasesFocus = true;
    Click("group/barred/child");
    EXPECT_EQ(FocusPath(), "group");

    // A focus boundary cuts the menu off from its barred parent, so it can take the focus itself.
    Find("group/barred/menu").SetFocusBoundary(true);
    Click("group/barred/menu");
    EXPECT_EQ(FocusPath(), "group/barred/menu");
}

TEST_F(ControlFocusTest, KeyGoesToTheFocusThenBackwardsRoundItsSiblings)
{
    const std::map<std::string, std::string> hotKey{{"LHK.NID_TEST", "VKEY_F1"}};
    Open({Box("a"), Box("b"), Box("c"), Box("d")}, {{"Test.Control|a", hotKey},
                                                    {"Test.Control|b", hotKey},
                                                    {"Test.Control|c", hotKey},
                                                    {"Test.Control|d", hotKey}});
    for (const char* name : {"a", "b", "c", "d"})
        At(name).Listen(nullptr, NID_TEST);
    const auto takers = [this] {
        Key(VirtualKey::F1);
        std::string names;
        for (const char* name : {"a", "b", "c", "d"})
            names += At(name).TakeLog().empty() ? "" : name;
        return names;
    };
    // The focused b has the same hot key as its siblings, yet the search starts with the one
    // before it: a, then round the end to d, then c. Only when b takes the key directly, before
    // hot keys are tried, does it come first.
    Find("b").TakeFocus(true);
    EXPECT_EQ(Find("b").GetLocalHotKey(NID_TEST), KeyCode::Press(VirtualKey::F1));

    EXPECT_EQ(takers(), "a");
    Find("a").SetEnabled(false);
    EXPECT_EQ(takers(), "d");
    Find("d").SetVisible(false);
    EXPECT_EQ(takers(), "c");
    At("b").takenKey = KeyCode::Press(VirtualKey::F1);
    EXPECT_EQ(takers(), "b");
}

TEST_F(ControlFocusTest, KeyThatNoControlTakesIsAHotKeyOfTheWindowOrElseTheApplication)
{
    // F1 is bound twice. The window's binding wins and the application hears nothing of it; F2 has
    // no binding in the window and therefore gets through to the application.
    Open({Box("group", {0, 0, 50, 50}, {Box("it")})},
         {{"Test|mainControl", {{"GHK.NID_TEST", "VKEY_F1"}}},
          {"|Test", {{"GHK.NID_TEST", "VKEY_F2"}, {"GHK.NID_VALUE_CHANGE", "VKEY_F1"}}}});
    NotificationRecorder window(Root(), {NID_TEST});
    NotificationRecorder application(*LNotificationCenterManager::GetDefaultCenter(), {NID_TEST, NID_VALUE_CHANGE});

    Key(VirtualKey::F1);
    EXPECT_THAT(window.Take(), ElementsAre(NID_TEST));
    EXPECT_THAT(application.Take(), IsEmpty());
    Key(Platform::KeyAfter(VirtualKey::F1, 1));
    EXPECT_THAT(application.Take(), ElementsAre(NID_TEST));
}

} // namespace
} // namespace Testing
