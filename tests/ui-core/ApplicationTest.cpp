#include "kioframework/application/BusyScope.h"
#include "kioframework/application/GlobalHotKeyManager.h"
#include "kioframework/application/IStatusBar.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/renderer/Renderer.h"
#include "platform/system/SingleInstance.h"
#include "support/system/TemporaryFolder.h"
#include "support/ui/UiTest.h"

#include <climits>
#include <thread>

namespace Testing {
namespace {

using namespace Kio;
using Platform::PixelRect;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr NotificationId NID_WORK{L"NID_WORK"};

class LCancellableDialog : public LControl, public IDialog {
public:
    using LControl::LControl;

    void EndDialog(std::int32_t result) override { GetRootWindow()->RequestClose(result); }
};

class ApplicationTest : public UiTest {
protected:
    ApplicationTest() { Register<LCancellableDialog>(L"Dialog"); }

    /// Three skins, in which the control "a" is red, green and blue.
    static std::string ThreeSkins()
    {
        std::vector<Skin> skins;
        for (const char* looks : {"Red", "Green", "Blue"})
            skins.push_back({MainControl({{kPlainControl, "first"}, {kPlainControl, "a", {10, 10, 50, 50}, looks}})});
        return SkinXml(skins);
    }

    void OpenWithSettings(const std::string& skinXml)
    {
        MakeApplication(skinXml).settingsFile = folder / "UserSettings.ini";
        App().OpenMainWindow();
        Idle();
    }

    void WriteSetting(const String& key, const String& value)
    {
        App().GetSettings().SetIniValueStr(App().GetSettingsFile(SettingsFileKind::User), key, value);
    }

    void OpenWithDialog()
    {
        Open({}, {{"Test|dialog", {{"LABEL", "About"}}}}, {{"Dialog", "dialog", {30, 40, 200, 100}, "Blue"}});
    }

    Result RunDialog() { return App().RunModalWindow(App().CreateControl(L"dialog"), true); }

    static RCPtr<LNotificationCenter> Center() { return LNotificationCenterManager::GetDefaultCenter(); }

    TemporaryFolder folder;
};

// Start-up and skins

TEST_F(ApplicationTest, SavedSkinIsBroughtWithinTheSkinsThatExist)
{
    const std::pair<const wchar_t*, Platform::Argb> cases[] = {
        {L"1", Color::kGreen}, {L"7", Color::kBlue}, {L"-3", Color::kRed}};
    OpenWithSettings(ThreeSkins());
    EXPECT_EQ(Pixel("a"), Color::kRed);
    for (const auto& [saved, color] : cases) {
        WriteSetting(L"CurrentSkinIndex", saved);
        OpenWithSettings(ThreeSkins());
        EXPECT_EQ(Pixel("a"), color) << String(saved);
    }
}

TEST_F(ApplicationTest, ChangeOfSkinReachesTheWindowKeepsTheFocusAndIsSaved)
{
    OpenWithSettings(ThreeSkins());
    Click("a");
    NotificationRecorder idle(Root(), {NID_IDLE});
    idle.onReceive = [&](const LNotification&) { EXPECT_EQ(Window().cursor, CursorHandle::Wait); };

    EXPECT_EQ(App().SetSkin(2), S_OK);
    EXPECT_EQ(idle.Count(), 1);
    EXPECT_EQ(Window().cursor, CursorHandle::Arrow);
    EXPECT_EQ(Pixel("a"), Color::kBlue);
    EXPECT_EQ(FocusPath(), "a");
    EXPECT_EQ(Window().area, (PixelRect{100, 50, kWindowWidth, kWindowHeight}));

    EXPECT_EQ(App().SetSkin(3), E_INVALIDARG);
    EXPECT_EQ(App().GetCurrentSkinIndex(), 2);
}

TEST_F(ApplicationTest, DefaultFontIsTheSystemsExceptForWhatTheSkinSets)
{
    desktop.dpi = 192;
    desktop.systemFont = {{.face = "Serif", .points = 10, .italic = true}};
    MakeApplication(R"(<Doc><Skins><Skin Name="s" FontName="Mono"/></Skins></Doc>)");
    ASSERT_EQ(App().RunApplicationStartup(), S_OK);
    EXPECT_EQ(App().GetDefaultFont(), LFont::Get(L"Mono", 20, FontStyle::kItalic));
}

TEST_F(ApplicationTest, StartUpFailsWithoutASystemFontButNotWithoutSkins)
{
    EXPECT_EQ(MakeApplication(SkinXml({})).RunApplicationStartup(), S_OK);

    desktop.systemFont.reset();
    EXPECT_EQ(MakeApplication(ThreeSkins()).RunApplicationStartup(), E_FAIL);
}

TEST_F(ApplicationTest, MainWindowNeedsItsControlInTheSkin)
{
    MakeApplication(SkinXml({{{kPlainControl, "other"}}})).RunApplicationStartup();
    EXPECT_THAT([&] { App().CreateMainWindow(App().GetRendererKind()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Null Pointer : Invalid Control Name")));
    EXPECT_THAT(desktop.GetWindows(), IsEmpty());
}

// The main window

TEST_F(ApplicationTest, SizeLimitsOfTheSkinDecideTheFrameOfTheMainWindow)
{
    const std::tuple<const char*, bool, bool> cases[] = {
        {"", false, false},
        {R"(XMinSizeAbs="400" YMinSizeAbs="300" XMaxSizeAbs="400" YMaxSizeAbs="300")", false, false},
        {R"(XMinSizeAbs="100" YMinSizeAbs="100" XMaxSizeAbs="900")", true, false},
        {R"(XMinSizeAbs="100")", true, true},
    };
    for (const auto& [limits, resizable, maximizable] : cases) {
        SkinControl main = MainControl();
        main.attributes = limits;
        OpenXml(SkinXml({{main}}));
        EXPECT_EQ(Window().options.resizable, resizable) << limits;
        EXPECT_EQ(Window().options.maximizeBox, maximizable) << limits;
    }
    EXPECT_EQ(Window().title, "Test Company");
    EXPECT_TRUE(Window().hasIcon);
}

TEST_F(ApplicationTest, PlacementSurvivesARestartAndIsPulledOntoTheScreen)
{
    SkinControl main = MainControl();
    main.attributes = R"(XMinSizeAbs="100")";
    const std::string resizable = SkinXml({{main}});
    const auto restart = [&](const PixelRect& closedAt, const std::string& skinXml) {
        Window().area = closedAt;
        OpenWithSettings(skinXml);
        return Window().area;
    };

    OpenWithSettings(resizable);
    EXPECT_EQ(restart({300, 200, 640, 480}, resizable), (PixelRect{300, 200, 640, 480}));
    EXPECT_EQ(restart({2500, -70, 640, 480}, resizable), (PixelRect{1920, 0, 640, 480}));
    EXPECT_EQ(restart({INT_MIN, INT_MAX, INT_MAX, 480}, resizable), (PixelRect{0, 1120, 2560, 480}));
    EXPECT_EQ(restart({300, 200, 640, 480}, ThreeSkins()), (PixelRect{300, 200, kWindowWidth, kWindowHeight}));
}

TEST_F(ApplicationTest, SecondStartRaisesTheWindowAndIsHeardUnlessSomethingIsModal)
{
    Platform::SingleInstance first("test", folder.GetPath());
    const Platform::SingleInstance second("test", folder.GetPath());
    OpenWithDialog();
    App().ListenForSecondStarts(first);

    Deactivate();
    ASSERT_TRUE(second.SendToFirst("test -ü"));
    Idle();
    EXPECT_TRUE(Root().IsActive());

    Schedule([&] { ASSERT_TRUE(second.SendToFirst("unheard")); });
    Schedule([&] { ClickCloseBox(); });
    RunDialog();
    EXPECT_THAT(App().instanceTexts, ElementsAre(String(L"test -ü")));
    CloseApplication();
}

// Further windows

TEST_F(ApplicationTest, ModalWindowRunsUntilItsCloseIsCarriedOutAndLeavesNothingBehind)
{
    OpenWithDialog();
    FakeWindow& main = Window();
    const RCPtr<LControl> dialog = App().CreateControl(L"dialog");
    Schedule([&] {
        EXPECT_EQ(Window().title, "About");
        EXPECT_EQ(Window().area, (PixelRect{130, 90, 200, 100}));
        EXPECT_EQ(Window().options.owner, &main);
        EXPECT_EQ(Root().GetRenderer(), App().GetRenderer());
        EXPECT_FALSE(main.AcceptsInput());
        EXPECT_EQ(Pixel({199, 99}), Color::kBlue);
        Root().RequestClose(5);
    });
    EXPECT_EQ(App().RunModalWindow(dialog, true), 5);
    EXPECT_THAT(desktop.GetWindows(), ElementsAre(&main));
    EXPECT_EQ(dialog->GetRefCount() - dialog->GetInternalRefCount(), 1);

    // The same control once more; the close box cancels.
    Schedule([&] {
        EXPECT_EQ(Pixel({199, 99}), Color::kBlue);
        ClickCloseBox();
    });
    EXPECT_EQ(App().RunModalWindow(dialog, true), static_cast<Result>(Answer::Cancel));
    EXPECT_EQ(App().RunModalWindow(nullptr, true), E_FAIL);
}

TEST_F(ApplicationTest, ModalWindowIsDestroyedHoweverItsLoopEnds)
{
    OpenWithDialog();
    Schedule([] { throw std::runtime_error("in the loop"); });
    EXPECT_THROW(RunDialog(), std::runtime_error);
    EXPECT_THAT(desktop.GetWindows(), SizeIs(1));

    Schedule([&] { dynamic_cast<OSWindow&>(*Root().GetWindowServices()).OnClose(); });
    EXPECT_EQ(RunDialog(), -1);

    // A quit ends the loop around the modal one too.
    Schedule([&] { EXPECT_EQ(RunDialog(), -1); });
    Schedule([&] { desktop.loop.Quit(); });
    App().RunApplication();
    EXPECT_THAT(desktop.GetWindows(), IsEmpty());
}

TEST_F(ApplicationTest, ModelessWindowStaysInTheWorkAreaAndClosesFromItsOwnIdleStep)
{
    Open({}, {}, {{kPlainControl, "tool", {2400, -300, 200, 100}}});
    ASSERT_EQ(App().OpenWindow(App().CreateControl(L"tool"), {.minimize = true}), 1);
    App().GetRootWindows().back()->GetWindowServices()->Show(true);
    EXPECT_EQ(Window().area, (PixelRect{2360, 0, 200, 100}));
    EXPECT_TRUE(Window().options.closeBox);
    EXPECT_EQ(Window().options.owner, nullptr);

    ClickCloseBox();
    EXPECT_THAT(App().GetRootWindows(), SizeIs(1));
    EXPECT_THAT(desktop.GetWindows(), SizeIs(1));
    EXPECT_FALSE(App().IsExiting());
}

// Running and ending

TEST_F(ApplicationTest, CloseBoxAndAltF4EndTheApplicationWhenItAgrees)
{
    const std::function<void()> requests[] = {
        [&] { ClickCloseBox(); },
        [&] { Key(VirtualKey::F4, ModifierState::kAlt); },
    };
    for (const auto& request : requests) {
        OpenWithDialog();
        App().OpenWindow(App().CreateControl(L"dialog"), {});
        App().canExit = false;
        Schedule(request);
        Schedule([&] {
            EXPECT_FALSE(std::exchange(App().canExit, true) || App().IsExiting());
            request();
            EXPECT_THAT(App().GetRootWindows(), SizeIs(1)) << "The main window is the last to go";
        });
        App().RunApplication();
        EXPECT_TRUE(App().IsExiting());
        EXPECT_THAT(desktop.GetWindows(), IsEmpty());
    }
}

TEST_F(ApplicationTest, StringTableMayGiveAltF4AnotherMeaning)
{
    Open({}, {{"|Test", {{"GHK.NID_WORK", "Alt+VKEY_F4"}, {"GREETING", "Hello"}}}});
    NotificationRecorder work(*Center(), {NID_WORK});
    Key(VirtualKey::F4, ModifierState::kAlt);
    EXPECT_EQ(work.Count(), 1);
    EXPECT_FALSE(App().IsExiting());
    EXPECT_EQ(GetString(L"GREETING"), L"Hello");
}

TEST_F(ApplicationTest, ExceptionFromTheLoopEndsInTheErrorBox)
{
    Open({});
    Schedule([] { throw 1; });
    App().RunApplication();

    ASSERT_THAT(desktop.messageBoxes, SizeIs(1));
    EXPECT_THAT(desktop.messageBoxes[0].text, testing::HasSubstr("problems during startup"));
    EXPECT_EQ(desktop.messageBoxes[0].icon, Platform::MessageIcon::Error);
    EXPECT_EQ(desktop.lastDialogOwner, &Window());
    EXPECT_TRUE(App().IsExiting());
}

TEST_F(ApplicationTest, FailureOfEveryIdlePassGivesOneErrorBoxThatStaysUntilItIsAnswered)
{
    Open({});
    bool isFailing = false;
    Schedule([&] { isFailing = true; });
    NotificationRecorder idle(Root(), {NID_IDLE});
    int passesToTheFailure = 0;
    idle.onReceive = [&](const LNotification&) {
        if (!isFailing || App().IsExiting())
            return;
        passesToTheFailure = idle.Count();
        throw std::runtime_error("in every pass");
    };
    int passesBehindTheBox = -1;
    desktop.onMessageBox = [&](const Platform::MessageBox&) { passesBehindTheBox = idle.Count() - passesToTheFailure; };

    EXPECT_NO_THROW(App().RunApplication());
    EXPECT_EQ(passesBehindTheBox, 0);
    EXPECT_THAT(desktop.messageBoxes, SizeIs(1));
    EXPECT_TRUE(App().IsExiting());
}

TEST_F(ApplicationTest, OneWakeUpRunsAtMostThreePassesAndSendsIdleOnce)
{
    Open({});
    NotificationRecorder window(Root(), {NID_IDLE});
    NotificationRecorder center(*Center(), {NID_WORK});
    center.onReceive = [](const LNotification&) { Center()->Post(NID_WORK); };
    Center()->Post(NID_WORK);

    Idle();
    EXPECT_EQ(center.Count(), 3);
    EXPECT_EQ(window.Count(), 1);
}

TEST_F(ApplicationTest, LoopIsWokenOnlyWhileThereIsIdleWork)
{
    Open({});
    const auto timerRunsAfterIdle = [&] {
        Idle();
        return desktop.loop.HasTimer();
    };
    EXPECT_FALSE(timerRunsAfterIdle());
    Find("").RequestIdle();
    EXPECT_TRUE(timerRunsAfterIdle());
    Find("").ReleaseIdle();
    EXPECT_FALSE(timerRunsAfterIdle());

    // The centers have had their turn by the time that a window posts to one.
    NotificationRecorder window(Root(), {NID_WORK});
    window.onReceive = [](const LNotification&) { Center()->Post(NID_WORK); };
    Root().Post(NID_WORK);
    EXPECT_TRUE(timerRunsAfterIdle());
    EXPECT_FALSE(timerRunsAfterIdle());

    std::thread([] { Center()->Post(NID_WORK); }).join();
    EXPECT_TRUE(desktop.loop.HandlePendingEvents()) << "Another thread's post wakes the loop";
}

TEST_F(ApplicationTest, ReleasingTheApplicationClosesItsWindows)
{
    Kio::MakeRC<TestApplication>(desktop, ThreeSkins(), StringsXml({}), classes)->OpenMainWindow();
    EXPECT_EQ(LFrameworkApp::Find(), nullptr);
    EXPECT_THAT(desktop.GetWindows(), IsEmpty());
}

// Services

TEST_F(ApplicationTest, TimeRunsOnAcrossTheWrapOfTheMillisecondCounter)
{
    Open({});
    AdvanceTime(1500ms);
    EXPECT_LT(App().GetMilliseconds(), 1500U);
    EXPECT_EQ(App().GetTime(), 1.5);
}

TEST_F(ApplicationTest, PointerIsKnownWithAndWithoutAnActiveWindow)
{
    Open({});
    Press({7, 9}, MouseButton::Right);
    for (const bool active : {true, false}) {
        desktop.Focus(active ? &Window() : nullptr);
        EXPECT_EQ(App().GetCursorPosition(), (LIntPoint{107, 59}));
        EXPECT_EQ(App().GetMouseButtons(), ButtonBit(MouseButton::Right));
    }

    App().ShowCursor(false);
    App().ShowCursor(false);
    EXPECT_EQ(App().ShowCursor(true), -1);
    EXPECT_FALSE(desktop.pointerVisible);
    EXPECT_EQ(LFrameworkApp::GetCursorHandle(CursorName::kRotate), CursorHandle::None);
}

TEST_F(ApplicationTest, BusyScopeUsesTheStatusBarOfAnApplicationThatHasOne)
{
    struct Bar : IStatusBar {
        String GetStatusText() const override { return L"Ready"; }
        Result SetStatusText(const String& text) override { return Note(L"set " + text); }
        Result PostStatusText(const String& text) override { return Note(L"post " + text); }
        Result Note(const String& call)
        {
            calls.push_back(call.ToUtf8());
            return S_OK;
        }
        std::vector<std::string> calls;
    };
    struct Application : TestApplication {
        using TestApplication::TestApplication;
        RCPtr<IStatusBar> GetStatusBar() const override { return bar; }
        RCPtr<Bar> bar;
    };

    const auto app = MakeRC<Application>(desktop, ThreeSkins(), StringsXml({}), classes);
    app->OpenMainWindow();
    EXPECT_EQ(app->SetStatusText(L"Nowhere", true), E_FAIL);
    app->bar = MakeRC<Bar>();
    {
        const LBusyScope busy(L"Busy");
    }
    EXPECT_THAT(app->bar->calls, ElementsAre("set Busy", "post Ready"));
}

} // namespace
} // namespace Testing
