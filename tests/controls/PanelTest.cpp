#include "kioframework/controls/Panel.h"

#include "kioframework/notification/NotificationCenterManager.h"
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using namespace ModifierState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr NotificationId NID_TEST{L"NID_TEST"};

class PanelTest : public ProbeTest {
protected:
    PanelTest() { Register<LPanel>(L"Test.Panel"); }

    static SkinControl Panel(std::string name, std::vector<SkinControl> children)
    {
        return {"Test.Panel", std::move(name), {0, 0, 100, 100}, "White", std::move(children)};
    }

    /// A panel as the top control, with two more side by side within it.
    void OpenPanels(const StringTables& strings = {})
    {
        OpenXml(SkinXml({{Panel("mainControl", {Panel("left", {Box("a"), Panel("inner", {Box("b")}), Box("c")}),
                                                Panel("right", {Box("d")})})}}),
                StringsXml(strings));
    }
};

TEST_F(PanelTest, TabRunsThroughNestedPanelsAndWrapsAtTheTop)
{
    OpenPanels();
    EXPECT_THAT(Tab(4), ElementsAre("left/inner/b", "left/c", "right/d", "left/a"));
    EXPECT_THAT(Tab(3, kShift), ElementsAre("right/d", "left/c", "left/inner/b"));
}

TEST_F(PanelTest, CtrlTabSkipsTheRestOfThePanel)
{
    Open({Box("left", {0, 0, 99, 99}, {Panel("panel", {Box("a"), Box("b")})}), Box("right")});
    EXPECT_THAT(Tab(1, kCtrl), ElementsAre("right"));
}

TEST_F(PanelTest, TabFromAHiddenControlEndsWhenNothingTakesTheFocus)
{
    OpenPanels();
    Find("").GetChildren().Add(MakeRC<LControl>(nullptr, L"hidden").Get());
    Find("left").SetNotFocusable(true);
    Find("right").SetNotFocusable(true);

    const RCPtr<LKeyParam> tab = LKeyParam::Create(KeyCode::Press(VirtualKey::Tab));
    tab->passedControls.emplace_back(&Find("hidden"));
    EXPECT_EQ(Find("").HandleFocusKey(*tab), InputResult::NotHandled);
}

TEST_F(PanelTest, KeyReachesTheLocalHotKeysOfOtherPanelsBeforeThoseOfTheApplication)
{
    OpenPanels({{"Test.Panel|d", {{"LHK.NID_TEST", "VKEY_F1"}}}, {"|Test", {{"GHK.NID_TEST", "VKEY_F1"}}}});
    NotificationRecorder application(*LNotificationCenterManager::GetDefaultCenter(), {NID_TEST});
    At("right/d").Listen(nullptr, NID_TEST);
    Find("left/inner/b").TakeFocus(true);

    Key(VirtualKey::F1);
    EXPECT_THAT(At("right/d").TakeLog(), ElementsAre("NID_TEST"));
    EXPECT_EQ(application.Count(), 0);

    Find("right").SetVisible(false);
    Key(VirtualKey::F1);
    EXPECT_THAT(At("right/d").TakeLog(), IsEmpty());
    EXPECT_EQ(application.Count(), 1);
}

} // namespace
} // namespace Testing
