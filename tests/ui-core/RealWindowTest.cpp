/*
 * Drives a probe program in a window on a virtual X display, using tools that send the pointer,
 * key and window manager events a user would cause, and checks what the program reports and what
 * its window shows. Commands go to the probe as lines of text, and its reports come back as lines
 * that are consumed in order. A test therefore calls Start first, causes something, and reads up
 * to the report that ends it. What comes without a report, such as a repaint, is polled for.
 * TearDown ends the probe and checks its exit code and its error output.
 */
#include "kioframework/controlbase/ControlTypes.h"
#include "support/ui/TestSkin.h"
#include "support/ui/VirtualDesktop.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

constexpr const char* kMainTitle = "Test Company";

/// Runs tests/programs/WindowProbe.cpp on a real display. Its control "pad" covers (20, 20) to (220, 120).
class RealWindowTest : public testing::Test {
protected:
    // The desktop has to exist before the probe, which gets its display from the desktop's
    // environment. `extra` adds variables for the probe alone.
    void Start(const VirtualDesktop::Options& options = {.width = 1000, .height = 800},
               const ChildProcess::Environment& extra = {})
    {
        screen.emplace(options);
        // The corner lies outside the probe's window, so the pad starts without the pointer over
        // it and the first move onto it reports "pad entered".
        screen->Run({"xdotool", "mousemove", "0", "0"});
        // A double click must not depend on how fast the test runs.
        std::filesystem::create_directories(screen->GetHome() / ".config/gtk-3.0");
        WriteFile(screen->GetHome() / ".config/gtk-3.0/settings.ini", "[Settings]\ngtk-double-click-time=600000\n");

        ChildProcess::Environment environment = extra;
        // Inserting into a map leaves existing keys alone, so a variable in `extra` wins over the
        // desktop's variable of the same name.
        environment.insert(screen->GetEnvironment().begin(), screen->GetEnvironment().end());
        probe.emplace(Lines{BuiltProgram("window-probe")}, environment);

        window = screen->WaitForWindow(kMainTitle);
        // Waiting for the focus also uses up the reports of the start, so that the first ReadUntil
        // of a test does not meet them. Without a window manager nobody gives the window the focus
        // at this point, and the wait would be in vain.
        if (options.windowManager)
            ReadUntil("pad focused");
    }

    void TearDown() override
    {
        // Nothing is left to end if Start threw before it had launched the probe.
        if (!probe)
            return;
        probe->WriteLine("quit");
        // After a failure the probe may be stuck, for example in a dialog that is still open, so
        // it gets one second instead of the full patience. Tests that have already waited for the
        // end of the probe come here too and ask for the same exit code again.
        EXPECT_EQ(probe->Wait(HasFailure() ? std::chrono::seconds(1) : kPatience), 0);
        EXPECT_EQ(probe->GetErrors(), expectedErrors);
    }

    /// The reports up to the first that starts with `last`.
    Lines ReadUntil(const std::string& last)
    {
        Lines lines;
        // ReadLine gives nothing when no further line is to be had. The exception then lists the
        // lines read so far, which shows where the sequence of reports went astray.
        while (const std::optional<std::string> line = probe->ReadLine()) {
            lines.push_back(*line);
            if (line->starts_with(last))
                return lines;
        }
        throw std::runtime_error("No \"" + last + "\" in " + testing::PrintToString(lines));
    }

    // Sends a command and returns the first line that starts with `reply`. Reports that come
    // before that line are dropped, so a test that cares about them must read them first.
    std::string Ask(const std::string& command, const std::string& reply)
    {
        probe->WriteLine(command);
        return ReadUntil(reply).back();
    }

    // Compares a pixel in new screenshots until it has the color or the patience runs out, because
    // the probe paints some time after the event that caused it. The coordinates count from the
    // corner of the window.
    bool Shows(const VirtualDesktop::WindowId& id, int x, int y, Platform::Argb color)
    {
        return WaitUntil([&] { return screen->Screenshot(id).GetPixel(x, y) == color; });
    }

    std::optional<VirtualDesktop> screen;
    std::optional<ChildProcess> probe;
    VirtualDesktop::WindowId window;
    // Compared exactly with the probe's error output in TearDown. As long as it stays empty, a
    // single warning from the probe or its libraries fails the test.
    std::string expectedErrors;
};

TEST_F(RealWindowTest, PointerReachesTheControlUnderIt)
{
    Start();
    EXPECT_TRUE(Shows(window, 100, 100, StateColor(Kio::LookIndex::kNormal)));
    // The pad starts at (20, 20), so (30, 40) in the window is (10, 20) in the pad. X button 3,
    // the right one, is reported as 4, and "holding" gives the buttons that are down after the
    // event.
    screen->Click(window, 30, 40, 3);
    EXPECT_THAT(ReadUntil("pad release"), ElementsAre("pad entered", "pad press 4 at 10 20 holding 4 with 0",
                                                      "pad release 4 at 10 20 holding 0 with 0"));
    EXPECT_TRUE(Shows(window, 100, 100, StateColor(Kio::LookIndex::kHover)));

    // The second press of a double click comes once, and a drag goes on outside the window.
    screen->Click(window, 30, 40);
    // With the long double click time set in Start, this press is the second of a pair. The button
    // stays down during the move, so the pad still gets the release at -30 - 20 = -50, although it
    // has reported that the pointer left.
    screen->Run({"xdotool", "mousedown", "1"});
    screen->Move(window, -30, 40);
    screen->Run({"xdotool", "mouseup", "1"});
    // This uses up the reports of the first, single click; the next call reads the double click
    // and the drag.
    ReadUntil("pad release");
    EXPECT_THAT(ReadUntil("pad release"), ElementsAre("pad double 1 at 10 20 holding 1 with 0", "pad left",
                                                      "pad release 1 at -50 20 holding 0 with 0"));

    // X has no wheel events of its own in its core protocol: a notch is a click of button 4, 5, 6
    // or 7, for up, down, left and right.
    for (const int button : {4, 5, 6, 7})
        screen->Click(window, 30, 40, button);
    // Leaving the pad gives a last report to read up to. A wheel notch that was reported twice
    // would show up before it.
    screen->Move(window, -30, 40);
    EXPECT_THAT(ReadUntil("pad left"),
                ElementsAre("pad entered", "wheel up", "wheel down", "wheel left", "wheel right", "pad left"));
}

// Each stroke has to come as an exact sequence. F5 types nothing and so has no character between
// its two reports.
TEST_F(RealWindowTest, StrokeIsDownThenCharacterThenUp)
{
    Start();
    const std::pair<const char*, Lines> strokes[] = {
        {"a", {"down A", "character 97", "up A"}},
        {"KP_Add", {"down +", "character 43", "up +"}},
        {"Escape", {"down Escape", "character 27", "up Escape"}},
        {"F5", {"down F5", "up F5"}},
    };
    for (const auto& [stroke, reports] : strokes) {
        screen->Key(stroke);
        EXPECT_EQ(ReadUntil("up"), reports);
    }

    // ReadUntil goes by the start of a line, so "up Control" passes over "up Ctrl+C". Ctrl+C types
    // character 3, as C is the third letter. At its own press Ctrl already counts as held, at its
    // release no longer.
    screen->Run({"xdotool", "keydown", "ctrl", "key", "c", "keyup", "ctrl"});
    EXPECT_THAT(ReadUntil("up Control"),
                ElementsAre("down Ctrl+Control", "down Ctrl+C", "character 3", "up Ctrl+C", "up Control"));

    // With Shift, X names this key ISO_Left_Tab instead of Tab; the report must still say Tab. The
    // lines after the character are left over and get skipped by the next ReadUntil.
    screen->Key("shift+Tab");
    EXPECT_THAT(ReadUntil("character"), testing::Contains("down Shift+Tab"));

    // The key is held down until the auto-repeat of the display reports it; ReadUntil throws if no
    // repeat comes.
    screen->Run({"xdotool", "keydown", "Left"});
    ReadUntil("repeat Left Arrow");
    screen->Run({"xdotool", "keyup", "Left"});
}

TEST_F(RealWindowTest, OtherLayoutsComposeCharactersAndKeepTheirHotKeys)
{
    Start();
    // By hardware code, as the layout decides what a key means.
    const std::string acute = "21", e = "26", q = "24", s = "39", altGr = "108";

    screen->Run({"setxkbmap", "de"});
    // The acute key is dead in the German layout: it leaves no report, and the e after it becomes
    // é, character 233.
    screen->Run({"xdotool", "key", acute, e});
    EXPECT_THAT(ReadUntil("up E"), ElementsAre("down E", "character 233", "up E"));
    // AltGr with Q types @, character 64. AltGr leaves no report either, and Q is reported without
    // modifiers.
    screen->Run({"xdotool", "keydown", altGr, "key", q, "keyup", altGr});
    EXPECT_THAT(ReadUntil("up Q"), ElementsAre("down Q", "character 64", "up Q"));

    // The S key types ы, U+044B or 1099, in the Russian layout. A hot key needs a Latin letter, so
    // the report still names the key S.
    screen->Run({"setxkbmap", "ru,us"});
    screen->Run({"xdotool", "key", s});
    EXPECT_THAT(ReadUntil("up S"), ElementsAre("down S", "character 1099", "up S"));
}

// Nobody but the window itself can take the focus here. The press is looked for among the reports,
// as those of the activation may surround it.
TEST_F(RealWindowTest, PressActivatesTheWindowWithoutAWindowManager)
{
    Start({.width = 640, .height = 480, .windowManager = false});
    screen->Click(window, 30, 40);
    EXPECT_THAT(ReadUntil("pad release"), testing::Contains("pad press 1 at 10 20 holding 1 with 0"));
}

// GDK_SCALE makes GTK count in units of two pixels, which would halve coordinates that are passed
// on as they come. Positions and sizes must still be in device pixels, and the scale shows in the
// dpi alone: 2 * 96 = 192.
TEST_F(RealWindowTest, DoubleScaleWorksInDevicePixels)
{
    Start({.width = 1000, .height = 800}, {{"GDK_SCALE", "2"}});
    EXPECT_EQ(screen->GetClientArea(window), (Platform::PixelRect{100, 80, 400, 300}));
    EXPECT_EQ(Ask("area", "area"), "area 100 80 400 300 dpi 192");

    // (219, 119) is the last pixel of the pad, at 219 - 20 = 199 and 119 - 20 = 99 within it.
    // (220, 120) is the first beyond it and shows the background.
    screen->Click(window, 219, 119);
    EXPECT_EQ(ReadUntil("pad press").back(), "pad press 1 at 199 99 holding 1 with 0");
    EXPECT_TRUE(Shows(window, 219, 119, StateColor(Kio::LookIndex::kHover)));
    EXPECT_TRUE(Shows(window, 220, 120, Color::kGray));
}

TEST_F(RealWindowTest, UserMovesAndResizesWithinTheLimitsOfTheSkin)
{
    Start();
    // The probe is asked again and again, as the window manager moves and resizes at its own pace.
    const auto becomes = [&](const std::string& area) {
        return WaitUntil([&] { return Ask("area", "area") == "area " + area + " dpi 96"; });
    };
    // The list after -e is gravity, x, y, width and height; the last four must come back in the
    // report.
    screen->Run({"wmctrl", "-i", "-r", window, "-e", "10,200,150,600,500"});
    EXPECT_TRUE(becomes("200 150 600 500"));
    EXPECT_TRUE(Shows(window, 599, 499, Color::kGray));

    // The request for 100 by 100 ends at 300 by 200, the least that the skin allows, and the
    // position stays.
    screen->Run({"xdotool", "windowsize", window, "100", "100"});
    EXPECT_TRUE(becomes("200 150 300 200"));
}

// The probe counts how often its controls paint. Minimizing and restoring must bring the picture
// back without raising that count.
TEST_F(RealWindowTest, OnlyInvalidationDrawsTheControls)
{
    Start();
    ASSERT_TRUE(Shows(window, 100, 100, StateColor(Kio::LookIndex::kNormal)));
    screen->Run({"xdotool", "windowminimize", window});
    screen->WaitForClose(kMainTitle);
    const std::string paints = Ask("paints", "paints");

    screen->Run({"xdotool", "windowactivate", window});
    screen->WaitForFocus(kMainTitle);
    // Waiting for the picture comes before the second count; otherwise the count could be taken
    // before the window has been drawn again.
    ASSERT_TRUE(Shows(window, 100, 100, StateColor(Kio::LookIndex::kNormal)));
    EXPECT_EQ(Ask("paints", "paints"), paints);

    probe->WriteLine("invalidate");
    EXPECT_TRUE(WaitUntil([&] { return Ask("paints", "paints") != paints; }));
}

TEST_F(RealWindowTest, ModalWindowKeepsTheInputUntilItCloses)
{
    Start();
    probe->WriteLine("modal");
    const auto dialog = screen->WaitForFocus("Dialog");
    ReadUntil("dialog focused");
    EXPECT_EQ(screen->GetClientArea(dialog), (Platform::PixelRect{520, 130, 200, 100}));

    // Events arrive in the order they were sent. Once the click on the dialog is reported, the two
    // before it have been dealt with, so a missing "pad press" means that the pad never got the
    // first.
    screen->Click(window, 30, 40);
    screen->ClickCloseBox(window);
    screen->Click(dialog, 5, 5);
    EXPECT_THAT(ReadUntil("dialog release"), testing::Not(testing::Contains(HasSubstr("pad press"))));

    screen->Key("Return");
    EXPECT_EQ(ReadUntil("modal").back(), "modal 5");
    // The main window has to have the focus back before the next dialog opens, or its late report
    // would mix with the new ones.
    ReadUntil("pad focused");

    probe->WriteLine("modal");
    screen->ClickCloseBox(screen->WaitForFocus("Dialog"));
    EXPECT_EQ(ReadUntil("modal").back(), "modal 0");
}

// The answer depends on the box as well as on the stroke: Escape gives 1 for box 16 but 2 for box
// 35, while box 36 tells Return, 6, from Alt+N, 7.
TEST_F(RealWindowTest, MessageBoxGivesTheAnswer)
{
    Start();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"box 16", "Escape", "answer 1"},
        {"box 35", "Escape", "answer 2"},
        {"box 36", "Return", "answer 6"},
        {"box 36", "alt+n", "answer 7"},
    };
    for (const auto& [command, stroke, answer] : cases) {
        probe->WriteLine(command);
        screen->WaitForFocus("Question");
        screen->Key(stroke);
        EXPECT_EQ(ReadUntil("answer").back(), answer);
        // The next command waits until this box has given the focus back, so that WaitForFocus
        // cannot take the old box for the new one.
        screen->WaitForFocus(kMainTitle);
    }
}

// The number in the report is 0 until a dialog has been shown and positive afterwards. The name
// after it stays "(none)".
TEST_F(RealWindowTest, GtkTakesTheDesktopsThemeForItsFirstDialogAndHandsNoThemeOn)
{
    Start();
    EXPECT_EQ(Ask("style", "style"), "style 0 (none)");
    probe->WriteLine("box 16");
    screen->WaitForFocus("Question");
    screen->Key("Escape");
    ReadUntil("answer");
    EXPECT_THAT(Ask("style", "style"), testing::MatchesRegex("style [1-9][0-9]* \\(none\\)"));
}

// With GTK_THEME set, the number is positive before a dialog has been shown, and the report
// carries the name.
TEST_F(RealWindowTest, ThemeThatTheUserNamesHoldsFromTheStart)
{
    Start({.width = 1000, .height = 800}, {{"GTK_THEME", "Adwaita"}});
    EXPECT_THAT(Ask("style", "style"), testing::MatchesRegex("style [1-9][0-9]* Adwaita"));
}

TEST_F(RealWindowTest, SaveChooserAddsTheExtensionBeforeItAsksAboutReplacing)
{
    Start();
    const std::string folder = screen->GetHome();
    probe->WriteLine("save " + folder);
    screen->WaitForFocus("Choose");
    screen->Key("Return");
    EXPECT_EQ(ReadUntil("chose").back(), "chose " + folder + "/Untitled.note");
    screen->WaitForFocus(kMainTitle);

    // The ".2" in "v1.2" must not pass for an extension. As the file exists once ".note" is added,
    // the chooser asks, and the question is recognized by the full name in its title.
    WriteFile(folder + "/v1.2.note", "");
    probe->WriteLine("save " + folder);
    screen->ChooseFile("Choose", "v1.2");
    screen->WaitForFocus("v1.2.note");
    screen->Key("Return"); // Declines.
    // Declining leads back to the chooser, which takes the name a second time. No "chose" line may
    // have come by then, as the ReadUntil below would return it.
    screen->ChooseFile("Choose", "v1.2");
    screen->WaitForFocus("v1.2.note");
    screen->Key("alt+r");
    EXPECT_EQ(ReadUntil("chose").back(), "chose " + folder + "/v1.2.note");
}

TEST_F(RealWindowTest, OpenChooserGivesTheFileOrNothing)
{
    Start();
    // A folder whose files nobody else adds or removes: the chooser's file list leaks what it has read of a file
    // that disappears while it is open.
    const std::string folder = screen->GetHome();
    const std::string file = folder + "/a song.note";
    WriteFile(file, "");
    probe->WriteLine("open " + folder);
    screen->WaitForFocus("Choose");
    screen->Key("Escape");
    EXPECT_EQ(ReadUntil("chose").back(), "chose (nothing)");
    screen->WaitForFocus(kMainTitle);

    // Only the name: a whole path would have the chooser list every folder on the way, such as the temporary one.
    probe->WriteLine("open " + folder);
    screen->ChooseFile("Choose", "a song.note");
    EXPECT_EQ(ReadUntil("chose").back(), "chose " + file);
}

// Text goes both ways, first from the probe to itself and to xclip, then from xclip to the probe.
// Letters outside ASCII show whether the encoding survives.
TEST_F(RealWindowTest, ClipboardIsSharedWithOtherPrograms)
{
    Start();
    EXPECT_EQ(Ask("paste", "pasted"), "pasted (nothing)");
    EXPECT_EQ(Ask("copy first", "copied"), "copied 0");
    EXPECT_EQ(Ask("copy Grüße 音", "copied"), "copied 0");
    EXPECT_EQ(Ask("paste", "pasted"), "pasted Grüße 音");
    EXPECT_EQ(screen->Run({"xclip", "-selection", "clipboard", "-out"}), "Grüße 音");

    for (const std::string text : {"über", "again"}) {
        WriteFile(screen->GetHome() / "text", text);
        // With -quiet xclip stays in the foreground and owns the clipboard for as long as `owner`
        // lives. It takes over some time after its start, hence the polling, and the second text
        // shows that the probe does not hold on to the first.
        const ChildProcess owner({"xclip", "-quiet", "-selection", "clipboard", screen->GetHome() / "text"},
                                 screen->GetEnvironment());
        EXPECT_TRUE(WaitUntil([&] { return Ask("paste", "pasted") == "pasted " + text; }));
    }
}

TEST_F(RealWindowTest, DocumentGoesToTheProgramForItsType)
{
    Start();
    const std::filesystem::path home = screen->GetHome();
    const std::filesystem::path document = home / "User Guide.pdf";
    std::filesystem::create_directories(home / ".local/share/applications");
    // The viewer is just cp: it copies the document to "viewed", which proves that it was started
    // with the right path. The space in "User Guide.pdf" would split a path that is passed on
    // carelessly.
    WriteFile(home / ".local/share/applications/viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=cp %f " + (home / "viewed").string() + "\n");
    WriteFile(home / ".config/mimeapps.list", "[Default Applications]\napplication/pdf=viewer.desktop\n");

    // The document does not exist yet, so opening it must report 0.
    EXPECT_EQ(Ask("document " + document.string(), "opened"), "opened 0");
    WriteFile(document, "%PDF-1.4");
    EXPECT_EQ(Ask("document " + document.string(), "opened"), "opened 1");
    // The viewer runs on its own after "opened 1", so its copy may take a while to appear.
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(home / "viewed") == "%PDF-1.4"; }));
}

TEST_F(RealWindowTest, CloseBoxEndsTheProgram)
{
    Start();
    screen->ClickCloseBox(window);
    EXPECT_EQ(probe->Wait(), 0);
}

// After the command the test sends nothing more, so the probe has to come to its end without
// events from outside.
TEST_F(RealWindowTest, IdleTimeAndPostsFromOtherThreadsNeedNoInput)
{
    Start();
    probe->WriteLine("wait");
    EXPECT_EQ(probe->Wait(), 0);
}

// The box closes on Return, after which the program ends with 0 and not with a crash. The text of
// the exception goes to the error output, where TearDown looks for it.
TEST_F(RealWindowTest, ExceptionFromAControlEndsInTheErrorBox)
{
    Start();
    screen->Key("Pause");
    screen->WaitForFocus("Error");
    screen->Key("Return");
    EXPECT_EQ(probe->Wait(), 0);
    expectedErrors = "thrown by a control\n";
}

TEST_F(RealWindowTest, SplashAppearsAdvancesAndStops)
{
    Start();
    probe->WriteLine("splash");
    const auto splash = screen->WaitForWindow("Splash");
    // The splash is centered on the desktop of 1000 by 800: (1000 - 208) / 2 = 396 and (800 - 100)
    // / 2 = 350.
    EXPECT_EQ(screen->GetClientArea(splash), (Platform::PixelRect{396, 350, 208, 100}));
    EXPECT_TRUE(Shows(splash, 100, 40, Color::kBlue));
    // This pixel lies near the right edge of the 208 wide window; the wait lasts until red shows
    // there.
    EXPECT_TRUE(Shows(splash, 203, 90, Color::kRed));
    screen->WaitForFocus(kMainTitle);

    probe->WriteLine("unsplash");
    screen->WaitForClose("Splash");
}

TEST(RealDesktop, CannotBeOpenedWithoutADisplay)
{
    // Naming x11 keeps GDK from turning to another backend, such as Wayland, on the machine that
    // runs the test. The fixture is not used, as it would provide a display.
    ChildProcess probe({BuiltProgram("window-probe")}, {{"DISPLAY", {}}, {"GDK_BACKEND", "x11"}});
    EXPECT_EQ(probe.Wait(), 1);
    EXPECT_THAT(probe.GetErrors(), testing::Not(HasSubstr("Sanitizer")));
}

} // namespace
} // namespace Testing
