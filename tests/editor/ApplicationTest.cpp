/*
 * Runs the editor inside the test process on a fake desktop and checks how it chooses its skin,
 * finds its folders, copes with missing parts and ends. No editor exists when a test begins. A
 * test either starts one directly, makes one and alters its skin before App().Start(), or lets
 * EditorProcess run the whole life of the program. Run returns only when the editor has ended, so
 * work to be done meanwhile is queued with Schedule beforehand.
 */
#include "ui/Application.h"

#include "devicecontrol/ParameterMap.h"
#include "engine/EngineNotifications.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/files/File.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "platform/system/Folders.h"
#include "support/editor/EditorTest.h"
#include "ui/EditorProcess.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Kio;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Begins with no editor running.
class ApplicationTest : public EditorTest {
protected:
    // Empty on purpose: it keeps the SetUp of the base class from running, so each test decides
    // when and how the editor comes to life.
    void SetUp() override {}

    /// Makes the editor, with one control taken out of its standard skin.
    void MakeEditorWithout(std::initializer_list<String> path)
    {
        MakeEditor();
        LControlFactory& factory = App().GetControlFactory();
        // The descriptors must be altered between making the editor and starting it, because the
        // start builds the controls from them.
        factory.SetCurrentSkinIndex(1);
        RCPtr<LControlDescriptor> control = factory.FindDescriptor(L"mainControl");
        for (const String& name : path) {
            auto& siblings = control->subControls;
            const auto found = std::ranges::find_if(siblings, [&](const auto& sub) { return sub->name == name; });
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_NE(found, siblings.end());
            // Steps down one level while the parent is held, since siblings refers to a list
            // inside it. For viewDevice and knobs, the second turn erases knobs from the list of
            // viewDevice.
            const RCPtr<LControlDescriptor> parent = std::exchange(control, *found);
            // The last name is recognized by its address, which works only because the loop takes
            // the names by reference.
            if (&name == path.end() - 1)
                siblings.erase(found);
        }
    }
};

TEST_F(ApplicationTest, ScreenResolutionChoosesTheSkin)
{
    // Tests both sides of the limit: 160 dpi gives the large skin and 159 the standard one.
    for (const auto& [dpi, size] : {std::pair{160, LIntPoint{2400, 1500}}, {159, {1200, 750}}}) {
        desktop.dpi = dpi;
        StartEditor();
        EXPECT_EQ(Root().GetClientSize(), size);
        EXPECT_EQ(Window().title, "Vurn");
        EXPECT_TRUE(Window().hasIcon);
        EXPECT_FALSE(Window().options.resizable);
        EXPECT_TRUE(ShowsFavorite(GetFactoryFavorite()));
    }
}

TEST_F(ApplicationTest, FoldersAndSettingsFilesLieWhereTheDesktopKeepsThem)
{
    MakeEditor();
    EXPECT_EQ(App().GetVersionTag(), L"1_0_0");
    EXPECT_EQ(File::ToPath(App().GetFolder(FolderId{6})), Platform::UserDocumentsFolder());
    EXPECT_THAT([&] { App().GetFolder(FolderId{7}); }, ThrowsMessage<std::out_of_range>(HasSubstr("Unknown Path ID.")));

    const IniFileHandle user = App().GetSettingsFile(SettingsFileKind::User);
    EXPECT_EQ(App().GetSettingsFile(SettingsFileKind::User), user);
    EXPECT_NE(App().GetSettingsFile(SettingsFileKind::Application), user);
    // An unknown kind of settings file gives the handle 0, whereas an unknown folder throws.
    EXPECT_EQ(App().GetSettingsFile(SettingsFileKind{2}), 0);
    EXPECT_TRUE(exists(home.GetUserSettingsFile()));
    EXPECT_TRUE(exists(home / "data/Vurn/Yorvo Lumet Favorites Editor/AppSettings.ini"));
}

TEST_F(ApplicationTest, EditorWorksWhereNoSettingsCanBeKept)
{
    // A plain file where the folder should be stops the settings folder from being created,
    // whatever rights the user has.
    WriteFile(home / "config/Vurn", "in the way of the folder");
    StartEditor();
    SaveFile(home / "Lead.quillet");
    EXPECT_TRUE(exists(home / "Lead.quillet"));
    // The lack of settings must pass without a box, and saving a favorite must not depend on them.
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ApplicationTest, SkinThatLacksARequiredControlIsRefusedByItsName)
{
    const auto expectRefusal = [&](std::initializer_list<String> path) {
        MakeEditorWithout(path);
        // The message must contain the last name of the path, which is the control that was taken
        // out.
        EXPECT_THAT([&] { App().Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(path.end()[-1].ToUtf8())));
    };
    // Each call makes a new editor, so a control removed for one case is present again in the
    // next.
    expectRefusal({L"viewDevice"});
    expectRefusal({L"viewDevice", L"favoriteBankPanel", L"fav3", L"recButton"});
    expectRefusal({L"viewDevice", L"arpeggiator", L"tempo"});
    expectRefusal({L"viewDevice", L"joystick", L"yAxis", L"type"});
    expectRefusal({L"viewDevice", L"knobs", L"keysSoundParameters", L"filter"});
}

TEST_F(ApplicationTest, SkinMayLeaveOutAWholePanel)
{
    // A missing knobs panel is accepted as a whole, while the same panel without its filter is
    // refused above.
    MakeEditorWithout({L"viewDevice", L"knobs"});
    App().Start();
    Idle();
    ClickReceive(4);
    // The values that belong to the missing panel must still be received and kept, though nothing
    // displays them.
    EXPECT_EQ(GetFavorite(), controller.GetFavorite(4));
}

TEST_F(ApplicationTest, BrokenHardwareConfigurationGivesABoxAndExits)
{
    StartEditor();
    // Posts a link notification with an empty value. It is handled only when Idle lets the queue
    // run.
    LNotificationCenterManager::GetDefaultCenter()->Post(
        NID_PARAM_MODULE_STATE_CHANGE, MakeRC<LParamValuePair>(ParamDescriptor(PseudoParam::kLinkUp), Variant()));
    Idle();
    ASSERT_EQ(desktop.messageBoxes.size(), 1U);
    EXPECT_EQ(desktop.messageBoxes[0].icon, Platform::MessageIcon::Error);
    EXPECT_TRUE(App().IsExiting());
}

TEST_F(ApplicationTest, SecondStartRaisesTheFirstAndEnds)
{
    FakeDesktop secondDesktop;
    // Runs inside the loop of the first Run below. The window is deactivated first so that being
    // raised can be noticed, and the close box at the end lets the first Run return.
    Schedule([&] {
        Deactivate();
        EXPECT_EQ(EditorProcess(secondDesktop, "lumet-editor").Run(), EXIT_SUCCESS);
        // Gives the first editor a turn to handle the request that the second start left for it.
        Idle();
        EXPECT_TRUE(Root().IsActive());
        EXPECT_TRUE(ShowsFavorite(GetFactoryFavorite()));
        ClickCloseBox();
    });
    EXPECT_EQ(EditorProcess(desktop, "lumet-editor").Run(), EXIT_SUCCESS);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(secondDesktop.messageBoxes.empty());
    EXPECT_EQ(LFrameworkApp::Find(), nullptr);
}

TEST_F(ApplicationTest, FailureGivesTheErrorBoxAndStatusOne)
{
    const Platform::MessageBox error{"The application encountered problems during startup and will now close.", "Error",
                                     Platform::MessageIcon::Error};
    // Thrown while the loop is running, so the exception has to travel out through Run, which
    // turns it into the box and the status.
    Schedule([] { throw std::runtime_error("while the editor runs"); });
    EXPECT_EQ(EditorProcess(desktop, "lumet-editor").Run(), EXIT_FAILURE);
    EXPECT_THAT(TakeBoxes(), testing::ElementsAre(error));

    // No skin can be applied without a font.
    desktop.systemFont.reset();
    // This time the failure comes during the start, and no half-made window may stay behind.
    EXPECT_EQ(EditorProcess(desktop, "lumet-editor").Run(), EXIT_FAILURE);
    EXPECT_THAT(TakeBoxes(), testing::ElementsAre(error));
    EXPECT_TRUE(desktop.GetWindows().empty());
}

} // namespace
} // namespace Testing
