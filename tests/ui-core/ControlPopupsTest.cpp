#include "kioframework/notification/NotificationCenterManager.h"
#include "support/ui/ProbeTest.h"

namespace Testing {
namespace {

using namespace Kio;
using testing::ElementsAre;

constexpr NotificationId NID_OF_WINDOW{L"NID_OF_WINDOW"};
constexpr NotificationId NID_OF_APPLICATION{L"NID_OF_APPLICATION"};
constexpr NotificationId NID_WITHOUT_KEY{L"NID_WITHOUT_KEY"};

struct Menu : IMenuDescriptor {
    std::vector<NotificationId> GetCommands() const override
    {
        return {NID_OF_WINDOW, NID_OF_APPLICATION, NID_WITHOUT_KEY};
    }
};

/// Stands in for both the tooltip and the popup menu, and shows as soon as it is told to.
struct Popup : Probe, IToolTip, IPopupMenu {
    using Probe::Probe;

    Result OnCreateComplete() override { return SetVisible(false); }
    Result Start() override { return SetVisible(true); }
    // Hiding removes the popup from its parent, so a lookup by its path finds nothing afterwards.
    Result Hide() override { return GetParent()->RemoveChild(this); }
    // Shows itself only if a menu was set first, which makes the order of SetMenu and this call
    // part of the test.
    Result ShowAtPointer() override { return SetVisible(menu != nullptr); }

    Result SetMenu(const RCPtr<IMenuDescriptor>& newMenu) override
    {
        menu = newMenu;
        return S_OK;
    }

    RCPtr<IMenuDescriptor> menu;
};

class ControlPopupsTest : public ProbeTest {
protected:
    ControlPopupsTest()
    {
        Register<Popup>(L"Test.Popup");
        Open({Box("it")},
             {{"Test.Control|it", {{"TOOLTIP", "Help"}}},
              {"Test|mainControl", {{"GHK.NID_OF_WINDOW", "VKEY_F1"}}},
              {"|Test", {{"GHK.NID_OF_APPLICATION", "VKEY_F2"}}}},
             {{"Test.Popup", "toolTip", {50, 0, 20, 20}}, {"Test.Popup", "contextMenu", {50, 0, 20, 20}}});
    }
};

TEST_F(ControlPopupsTest, ToolTipShowsTheTextAlsoWhileItsPredecessorWaitsToBeClosed)
{
    Move("it");
    // Switched off and on again before idle processing, so the first tooltip may still be waiting
    // to close when the second is made. The lookup must then find the visible one.
    Find("it").SetToolTip(false);
    Find("it").SetToolTip(true);
    Idle();
    EXPECT_TRUE(Find("it/toolTip").IsVisible(true));
    EXPECT_EQ(Find("it/toolTip").GetText(), L"Help");

    Move({100, 100});
    EXPECT_EQ(TryFind("it/toolTip"), nullptr);
    Find("").SetToolTip(true);
    EXPECT_EQ(TryFind("toolTip"), nullptr) << "There is no text to show";
}

TEST_F(ControlPopupsTest, RightClickShowsTheContextMenu)
{
    // No menu descriptor has been set yet, so the click creates nothing.
    RightClick("it");
    EXPECT_EQ(TryFind("it/contextMenu"), nullptr);

    // The second round opens a menu while the first is still there and must show the new
    // descriptor, not the old one.
    for (int time = 0; time < 2; ++time) {
        const RCPtr<Menu> menu = MakeRC<Menu>();
        Find("it").SetContextMenuDescriptor(menu);
        RightClick("it");
        EXPECT_TRUE(Find("it/contextMenu").IsVisible(true));
        EXPECT_EQ(Find<Popup>("it/contextMenu").menu, menu);
    }
}

TEST_F(ControlPopupsTest, MenuCommandsActLikeTheirHotKeys)
{
    const RCPtr<Menu> menu = MakeRC<Menu>();
    NotificationRecorder window(Root(), menu->GetCommands());
    NotificationRecorder application(*LNotificationCenterManager::GetDefaultCenter(), menu->GetCommands());
    const auto chooseAll = [&] {
        for (const NotificationId command : menu->GetCommands())
            SendNotificationTo(&Find("it"), command);
        Idle();
    };

    Find("it").SetContextMenuDescriptor(menu);
    chooseAll();
    Find("it").SetContextMenuDescriptor(nullptr);
    // Without the menu descriptor the same commands have no effect, so each recorder holds one
    // entry after two rounds. The command without a hot key reaches neither.
    chooseAll();
    EXPECT_THAT(window.Take(), ElementsAre(NID_OF_WINDOW));
    EXPECT_THAT(application.Take(), ElementsAre(NID_OF_APPLICATION));
}

} // namespace
} // namespace Testing
