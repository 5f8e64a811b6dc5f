/*
 * Runs the built lumet-editor on a virtual desktop with no controller attached and follows it
 * through starting, hot keys, menus, failure boxes, a kill, a restart and the ways to end. The
 * fixture hides the sound systems and owns a RealEditor, which plays the user and keeps a twin of
 * the editor in this process. A test usually starts the program, acts on it, then checks the
 * picture with Shows and the stored bytes with Save. The last two tests launch the program
 * themselves, because one needs no display and the other needs its own copy of the program.
 */
#include "RealEditor.h"
#include "support/editor/FavoriteFiles.h"
#include "support/midi/JackServer.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::HasSubstr;

/// The program from its start to its end, with no controller anywhere.
class ProgramLifeTest : public testing::Test {
protected:
    // The body runs after the member editor is built but before a test calls Start, so the program
    // is launched only once the sound systems are hidden.
    ProgramLifeTest() { HideSoundSystems(); }

    /// Saves and waits for the file.
    Bytes Save(const std::filesystem::path& file)
    {
        // The file must not exist beforehand: the wait below looks only for its existence, so an
        // older file of that name would end it at once and be read in place of the new one.
        editor.SaveFile(file);
        if (!WaitUntil([&] { return exists(file); }))
            throw std::runtime_error("The editor did not save " + file.string());
        return ReadFavoriteFile(file);
    }

    // Its destructor closes a program that still runs and expects status 0 and no output, so a
    // test that never ends the program still checks for a clean end.
    RealEditor editor;
};

TEST_F(ProgramLifeTest, FirstStartShowsAndSavesTheFactoryFavorite)
{
    editor.Start();
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));
    EXPECT_EQ(Save(editor.home / "factory.quillet"), GetFactoryFavorite());
}

TEST_F(ProgramLifeTest, HotKeysWorkWhereverTheFocusIs)
{
    const Widget& filter = GetWidget("/filter");
    editor.Start();

    // A number typed but not confirmed counts.
    editor.Click(filter.GetControlPath() + "/textBox");
    // Home and then Shift+End select the old number, so that typing replaces it and does not add
    // digits to it.
    editor.Key("Home");
    editor.Key("shift+End");
    editor.desktop.Type("99");
    const Bytes typed = filter.With(GetFactoryFavorite(), 99);
    EXPECT_EQ(Save(editor.home / "typed.quillet"), typed);

    // With a list open, with a menu open, and on a button.
    editor.Click(GetWidget("/keybedSound").GetControlPath());
    // The list clicked above is still open when OpenFile presses Ctrl+O.
    WriteFavoriteFile(editor.home / "highest.quillet", kHighestValues);
    editor.OpenFile(editor.home / "highest.quillet");
    EXPECT_TRUE(editor.Shows(kHighestValues));
    // With no items, only the menu title is clicked, so the menu is still open in the window when
    // Save presses Ctrl+S.
    editor.ChooseFromMenu("File", {});
    EXPECT_EQ(Save(editor.home / "highest again.quillet"), kHighestValues);
    // With no controller the send fails. Once its box is confirmed, the focus is back in the main
    // window after a click on a button, and Ctrl+O is tried from there.
    editor.Click("viewDevice/favoriteBankPanel/fav4/sendButton");
    editor.ConfirmBox("Send Favorite Error");
    editor.OpenFile(editor.home / "typed.quillet");
    EXPECT_TRUE(editor.Shows(typed));
}

TEST_F(ProgramLifeTest, MenuOpensAndSavesValuesThatNoWidgetCanShow)
{
    WriteFavoriteFile(editor.home / "highest.quillet", kHighestValues);
    editor.Start();
    editor.ChooseFromMenu("File", {"Open Favorite"});
    editor.desktop.ChooseFile("Select Favorite File", editor.home / "highest.quillet");
    EXPECT_TRUE(editor.Shows(kHighestValues));

    editor.ChooseFromMenu("File", {"Save Favorite"});
    editor.desktop.ChooseFile("Select Save Location", editor.home / "saved.quillet");
    ASSERT_TRUE(WaitUntil([&] { return exists(editor.home / "saved.quillet"); }));
    // Compares the raw files rather than the decoded values, so the program must write the very
    // same bytes that WriteFavoriteFile does.
    EXPECT_EQ(ReadFile(editor.home / "saved.quillet"), ReadFile(editor.home / "highest.quillet"));
}

TEST_F(ProgramLifeTest, EachFailureGivesItsBoxAndChangesNothing)
{
    const std::filesystem::path damaged = editor.home / "damaged.quillet";
    WriteFavoriteFile(damaged, kHighestValues);
    // Dropping the first byte of a valid file shifts all that follows, which is enough for the
    // load to be refused.
    WriteFile(damaged, ReadFile(damaged).substr(1));
    editor.Start();

    editor.OpenFile(damaged);
    editor.ConfirmBox("Favorite File Load");
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));

    // Not even the superuser can make a file there.
    editor.SaveFile("/proc/favorite.quillet");
    editor.ConfirmBox("Save Favorite Error");
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));

    editor.Click("viewDevice/favoriteBankPanel/sendToRamButton");
    editor.ConfirmBox("Send Favorite Error");
    editor.Click("viewDevice/favoriteBankPanel/fav2/recButton");
    editor.ConfirmBox("Retrieve Favorite Error");
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));
    // The pictures above show only what the widgets can display; this last save checks the stored
    // bytes too, after the failed load, save, send and retrieval.
    EXPECT_EQ(Save(editor.home / "after.quillet"), GetFactoryFavorite());
}

TEST_F(ProgramLifeTest, SecondStartRaisesTheFirstAndEnds)
{
    editor.Start();
    editor.desktop.Run({"xdotool", "windowminimize", editor.GetWindow()});
    // Without this wait, the WaitForFocus below could be met by the focus that the window had
    // before it was minimized.
    editor.desktop.WaitForClose(RealEditor::kTitle);

    ChildProcess second = editor.StartAnother();
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(second.GetOutput() + second.GetErrors(), "");
    // The window must be the one from the first start; a new window with the same title would give
    // another id.
    EXPECT_EQ(editor.desktop.WaitForFocus(RealEditor::kTitle), editor.GetWindow());
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));
}

TEST_F(ProgramLifeTest, StartAfterAKillWorks)
{
    editor.Start();
    // SIGKILL leaves the program no chance to tidy up, so whatever it left in its home or on the
    // desktop must not stop the next start.
    editor.Kill();
    editor.Start();
    EXPECT_TRUE(editor.Shows(GetFactoryFavorite()));
}

TEST_F(ProgramLifeTest, PlacementAndSettingsSurviveARestart)
{
    const std::filesystem::path folder = editor.home / "favorites";
    std::filesystem::create_directory(folder);
    editor.Start();
    editor.desktop.Run({"xdotool", "windowmove", editor.GetWindow(), "230", "140"});
    // xdotool does not wait for the move to take effect. The place is read back afterwards and not
    // assumed to be 230, 140, since the client area lies inside a frame.
    ASSERT_TRUE(WaitUntil([&] { return editor.desktop.GetClientArea(editor.GetWindow()).x != 1; }));
    const Platform::PixelRect placed = editor.desktop.GetClientArea(editor.GetWindow());
    Save(folder / "Lead.quillet");
    editor.ChooseFromMenu("File", {"Exit"});
    ASSERT_EQ(editor.WaitForEnd(), 0);

    editor.Start();
    EXPECT_EQ(editor.desktop.GetClientArea(editor.GetWindow()), placed);
    // The chooser starts in the folder of the last save, with a name of its own.
    editor.Key("ctrl+s");
    editor.desktop.WaitForFocus("Select Save Location");
    editor.Key("Return");
    // Return accepts the name that the chooser offers. The count reaches 2 only if that name
    // differs from Lead.quillet and the chooser began in this folder.
    EXPECT_TRUE(WaitUntil([&] { return std::distance(std::filesystem::directory_iterator(folder), {}) == 2; }));
}

TEST_F(ProgramLifeTest, ExitAltF4AndTheCloseBoxEachEndTheProgramCleanly)
{
    const std::function<void()> ways[] = {
        [&] { editor.ChooseFromMenu("File", {"Exit"}); },
        [&] { editor.Key("alt+F4"); },
        [&] { editor.desktop.ClickCloseBox(editor.GetWindow()); },
    };
    // Each way gets a fresh start on the same desktop. Output is checked here because the
    // destructor of RealEditor skips its checks once the program has ended.
    for (const auto& exit : ways) {
        editor.Start();
        exit();
        EXPECT_EQ(editor.WaitForEnd(), 0);
        EXPECT_EQ(editor.GetPrinted(), "");
    }
}

TEST_F(ProgramLifeTest, HelpMenuShowsAboutAndOpensTheUserGuide)
{
    const std::filesystem::path viewed = editor.home / "viewed.pdf";
    std::filesystem::create_directories(editor.home / ".local/share/applications");
    // The viewer is just cp: %f becomes the path of the opened file, so the copy shows which file
    // the program handed over.
    WriteFile(editor.home / ".local/share/applications/viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=cp %f " + viewed.string() + "\n");
    // Makes that viewer the default for PDF files. The folder .config exists already, since the
    // RealEditor constructor creates a folder inside it.
    WriteFile(editor.home / ".config/mimeapps.list", "[Default Applications]\napplication/pdf=viewer.desktop\n");
    editor.Start();

    editor.ChooseFromMenu("Help", {"About"});
    editor.desktop.WaitForFocus("About");
    editor.Key("Return");
    editor.desktop.WaitForFocus(RealEditor::kTitle);

    editor.ChooseFromMenu("Help", {"Open User Guide"});
    const std::string guide = ReadFile(BuiltProgram("Yorvo Lumet Editor - User Guide - v1.0.pdf"));
    ASSERT_TRUE(guide.starts_with("%PDF-"));
    // The viewer may still be writing its copy.
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(viewed) == guide; }));
}

TEST(ProgramWithoutDisplay, SaysSoAndFails)
{
    ChildProcess editor({BuiltProgram("lumet-editor")}, {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}});
    EXPECT_EQ(editor.Wait(), 1);
    EXPECT_EQ(editor.GetErrors(), "lumet-editor: cannot open the display\n");
}

TEST(ProgramBesideADamagedLibrary, StartsWithTheDefaultsAndSaysWhy)
{
    const VirtualDesktop desktop;
    const TemporaryFolder folder;
    const std::filesystem::path program = folder / "lumet-editor";
    // The program is copied to a folder of its own so that a damaged library can lie beside it
    // while the built one stays whole.
    std::filesystem::copy_file(BuiltProgram("lumet-editor"), program);
    const std::string library = ReadFile(BuiltProgram("IniFileManager.so"));
    WriteFile(folder / "IniFileManager.so", library.substr(0, library.size() / 2));

    // A place that the window would take if its settings were read.
    const std::filesystem::path settings =
        desktop.GetHome() / ".config/Vurn/Yorvo Lumet Favorites Editor/UserSettings.ini";
    // WP begins with 300,200, the place that the check below expects the window not to take.
    const std::string saved = "[File]\nProduct=Yorvo Lumet Favorites Editor\nVersion=1_0_0\n\n"
                              "[Settings/VurnYorvoLumetFavoritesEditorMainWindowClass]\nWP=300,200,1200,750\n";
    std::filesystem::create_directories(settings.parent_path());
    WriteFile(settings, saved);

    ChildProcess editor({program}, desktop.GetEnvironment());
    const VirtualDesktop::WindowId window = desktop.WaitForFocus(RealEditor::kTitle);
    const Platform::PixelRect placed = desktop.GetClientArea(window);
    EXPECT_NE(std::pair(placed.x, placed.y), std::pair(300, 200));
    desktop.ClickCloseBox(window);
    EXPECT_EQ(editor.Wait(), 0);
    // Both streams together must hold this one line, so a second complaint would fail the test as
    // well.
    EXPECT_EQ(editor.GetOutput() + editor.GetErrors(), (folder / "IniFileManager.so").string() + ": cut short\n");
    // Settings that could not be read must not be overwritten with defaults when the program ends.
    EXPECT_EQ(ReadFile(settings), saved);
}

} // namespace
} // namespace Testing
