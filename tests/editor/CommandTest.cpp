/*
 * Drives the editor as a user would, by buttons, menu items, keys and typing, and checks what
 * reaches the controller, the files and the clipboard and which message boxes come up. Most checks
 * compare the favorite in the engine, the one on the screen and the list of boxes. TakeBoxes
 * follows a command so that its boxes do not count against the next one. Where a command blocks
 * until a window closes or the application ends, the test sets up a scheduled action or a desktop
 * callback beforehand, which then runs inside that command.
 */
#include "kioframework/controls/Dialog.h"
#include "support/editor/EditorTest.h"
#include "support/editor/FavoriteFiles.h"
#include "support/system/ChildProcess.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Kio;
using Platform::MessageBox;
using Platform::MessageIcon;
using Boxes = std::vector<MessageBox>;

const MessageBox kSent{"Favorite has been sent successfully to the device.", "Send Success"};
const MessageBox kReceived{"The favorite has been successfully retrieved.", "Retrieve Favorite"};
const MessageBox kNotSent{
    "Error connecting to device. Verify your Vurn Yorvo Lumet is connected to the computer and try again.",
    "Send Favorite Error"};
const MessageBox kNotReceived{"Error retrieving program from device.  Connect controller and try again.",
                              "Retrieve Favorite Error"};
const MessageBox kNotLoaded{"Program file is not compatible with this vesion of the favorite editor",
                            "Favorite File Load", MessageIcon::Error};
const MessageBox kNotSaved{"The favorite could not be saved.", "Save Favorite Error", MessageIcon::Error};

class CommandTest : public EditorTest {
protected:
    // Gives the menu's name for a slot: 0 is "Ram" and 3 is "Favorite 3".
    static String NameOf(int slot) { return slot == 0 ? String(L"Ram") : String::Format(L"Favorite %d", slot); }

    // Returns nine entries whose index is the slot number, so that a test can replace one entry
    // and compare the rest unchanged.
    std::vector<Bytes> GetAllSlots()
    {
        std::vector<Bytes> slots;
        for (int slot = 0; slot <= 8; ++slot)
            slots.push_back(controller.GetFavorite(slot));
        return slots;
    }

    void ExpectEachSlotIsSentAlone(const std::function<void(int)>& send)
    {
        for (int slot = 0; slot <= 8; ++slot) {
            // The snapshot is taken anew in each pass, because the sends before it have already
            // changed the controller. For slot 3 the expectation is the present nine slots with
            // entry 3 replaced by the editor's favorite, so a send that lands in a different slot
            // fails the comparison.
            std::vector<Bytes> expected = GetAllSlots();
            expected[static_cast<std::size_t>(slot)] = GetFavorite();
            send(slot);
            EXPECT_EQ(GetAllSlots(), expected) << slot;
            EXPECT_EQ(TakeBoxes(), Boxes{kSent}) << slot;
        }
    }

    void ExpectEachFavoriteIsReceived(const std::function<void(int)>& receive)
    {
        // Starts at 1, because slot 0, the Ram, is sent to here but not received from.
        for (int slot = 1; slot <= 8; ++slot) {
            receive(slot);
            // The engine and the screen are checked separately, since a favorite could arrive in
            // one without the other.
            EXPECT_EQ(GetFavorite(), controller.GetFavorite(slot)) << slot;
            EXPECT_TRUE(ShowsFavorite(controller.GetFavorite(slot))) << slot;
            EXPECT_EQ(TakeBoxes(), Boxes{kReceived}) << slot;
        }
    }

    /// Leaves the number unconfirmed.
    void TypeInto(const Widget& widget, const String& number)
    {
        Click(Find(widget.GetControlPath() + "/textBox"));
        // The old text must be selected, or the new digits would be added to it. With an empty
        // number nothing is typed and the old text stays selected, ready for a paste to replace
        // it.
        SelectAllText();
        Type(number);
    }

    // Works only while the editor still holds the factory favorite, so a test must not change a
    // value before it calls this. Comparing with a list of one box also catches a box that came
    // twice.
    void ExpectOnlyABox(const MessageBox& box)
    {
        EXPECT_EQ(TakeBoxes(), Boxes{box});
        EXPECT_EQ(GetFavorite(), GetFactoryFavorite());
        EXPECT_TRUE(ShowsFavorite(GetFactoryFavorite()));
    }

    const std::filesystem::path file = home / "Lead.quillet";
};

// Transfers

TEST_F(CommandTest, BankButtonsTransferTheirOwnSlot)
{
    // Receiving has to come first. Once the sends are through, the slots hold the same favorite,
    // and a receive from the wrong slot could no longer be told from the right one.
    ExpectEachFavoriteIsReceived([&](int slot) { ClickReceive(slot); });
    ExpectEachSlotIsSentAlone([&](int slot) { ClickSend(slot); });
}

TEST_F(CommandTest, MenuItemsTransferTheirOwnSlot)
{
    ExpectEachFavoriteIsReceived([&](int slot) { ChooseFromMenu(L"File", {L"Get Favorite", NameOf(slot)}); });
    ExpectEachSlotIsSentAlone([&](int slot) { ChooseFromMenu(L"File", {L"Send Favorite", NameOf(slot)}); });
}

TEST_F(CommandTest, MissingOrSilentControllerGivesItsBoxAndChangesNothing)
{
    controller.Unplug();
    ClickSend(3);
    ExpectOnlyABox(kNotSent);
    ClickReceive(3);
    ExpectOnlyABox(kNotReceived);

    // A controller that is plugged in but does not answer must end in the same box as a missing
    // one, not in a wait without end.
    controller.PlugIn();
    controller.StaySilent();
    ClickReceive(3);
    ExpectOnlyABox(kNotReceived);

    // The empty distortion lets the controller answer again. The receive that follows shows that
    // the failures before it left nothing behind that blocks a transfer.
    controller.SetDistortion({});
    ClickReceive(3);
    EXPECT_EQ(TakeBoxes(), Boxes{kReceived});
}

TEST_F(CommandTest, ReceivedFavoriteIsOnTheScreenBehindItsBox)
{
    // A number that changes where the user sees it.
    const Bytes favorite = controller.GetFavorite(4);
    // Accepts a number box that is visible now and whose value in favorite 4 differs from the
    // present one, so that its pixels have to change on receipt.
    const auto differs = [&](const Widget& widget) {
        return widget.kind == Widget::Kind::Number && widget.ValueIn(favorite) != widget.ValueIn(GetFavorite()) &&
               Find(widget.GetControlPath()).IsVisible(true);
    };
    const auto widget = std::ranges::find_if(GetWidgets(), differs);
    // Without a match the iterator is the end, and the lines below would dereference it.
    ASSERT_NE(widget, GetWidgets().end());
    const LControl& numberBox = Find(widget->GetControlPath());
    // Copies the pixels of the number box row by row out of a frame. The right and bottom edges
    // are excluded, so the result has size.x * size.y entries.
    const auto pictureOf = [&](const Platform::Image& frame) {
        const LIntPoint corner = numberBox.GetAbsolutePosition().Round();
        const LIntPoint size = numberBox.GetSize().Round();
        std::vector<Platform::Argb> pixels;
        for (int y = corner.y; y < corner.y + size.y; ++y) {
            for (int x = corner.x; x < corner.x + size.x; ++x)
                pixels.push_back(frame.GetPixel(x, y));
        }
        return pixels;
    };
    const std::vector<Platform::Argb> before = pictureOf(Paint());

    std::vector<Platform::Argb> behindBox;
    // Runs while the box is up, inside ClickReceive, so it sees the screen as the user sees it
    // behind the box.
    desktop.onMessageBox = [&](const MessageBox& box) {
        EXPECT_EQ(box, kReceived);
        EXPECT_TRUE(ShowsFavorite(favorite));
        // Nothing may still be waiting to be painted at this moment. The picture is then taken
        // from the frame as it stands, since a call to Paint here could itself bring the new
        // number to the screen and hide a late repaint.
        EXPECT_FALSE(Window().invalid);
        behindBox = pictureOf(*Window().frame);
    };
    ClickReceive(4);
    // Had no box come up, behindBox would be empty and this comparison would fail. The next one
    // makes sure that the picture did change.
    EXPECT_EQ(behindBox, pictureOf(Paint()));
    EXPECT_NE(behindBox, before);
}

// Files

TEST_F(CommandTest, MenuSavesAndOpensAFavorite)
{
    // One answer for each of the two choosers, the save and then the open.
    desktop.fileChoices = {{file}, {file}};
    ChooseFromMenu(L"File", {L"Save Favorite"});
    EXPECT_EQ(ReadFavoriteFile(file), GetFactoryFavorite());

    // Puts other values into the file that was just saved. Otherwise the open would bring back
    // what the editor already holds, and an open that did nothing would pass.
    WriteFavoriteFile(file, MakeDataBytes(70));
    ChooseFromMenu(L"File", {L"Open Favorite"});
    EXPECT_EQ(GetFavorite(), MakeDataBytes(70));
    EXPECT_TRUE(TakeBoxes().empty());

    ASSERT_EQ(desktop.fileChoosers.size(), 2U);
    EXPECT_EQ(desktop.fileChoosers[0].title, "Select Save Location");
    EXPECT_EQ(desktop.fileChoosers[0].defaultExtension, ".quillet");
    EXPECT_EQ(desktop.fileChoosers[1].title, "Select Favorite File");
    ASSERT_EQ(desktop.fileChoosers[1].filters.size(), 2U);
    EXPECT_THAT(desktop.fileChoosers[1].filters[0].patterns, testing::ElementsAre("*.quillet"));
}

TEST_F(CommandTest, HotKeysWorkOnceWhereverTheFocusIs)
{
    // Expects exactly one chooser for each key, the open one first. A key that was handled both by
    // the focused control and by the window would add a third. The focus is noted before the keys,
    // for the failure message.
    const auto expectBothChoosers = [&] {
        const std::string focus = FocusPath();
        desktop.fileChoosers.clear();
        Key(VirtualKey::O, ModifierState::kCtrl);
        Key(VirtualKey::S, ModifierState::kCtrl);
        ASSERT_EQ(desktop.fileChoosers.size(), 2U) << focus;
        EXPECT_EQ(desktop.fileChoosers[0].mode, Platform::FileChooser::Mode::Open) << focus;
        EXPECT_EQ(desktop.fileChoosers[1].mode, Platform::FileChooser::Mode::Save) << focus;
    };

    std::set<std::string> visited;
    // Tab moves on until it comes to a path that is already in the set, which ends the loop
    // without trying that stop twice.
    for (; visited.insert(FocusPath()).second; Key(VirtualKey::Tab))
        expectBothChoosers();
    // The transfer buttons are Tab stops too, so a full round has more stops than there are
    // widgets.
    EXPECT_GT(visited.size(), GetWidgets().size());

    // A click on a widget or on the File menu leaves the editor in a state that the Tab round
    // above does not produce.
    for (const std::string& opener : {GetWidget("/keybedSound").GetControlPath(), std::string("mainMenu/File")}) {
        Click(Find(opener));
        expectBothChoosers();
    }

    // Each was cancelled.
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(GetFavorite(), GetFactoryFavorite());
    // A cancelled chooser must not store a folder either.
    EXPECT_THAT(ReadFile(home.GetUserSettingsFile()), testing::Not(testing::HasSubstr("PresetLastFolderPath")));
}

TEST_F(CommandTest, TypedNumberCountsWithoutEnter)
{
    const Widget& filter = GetWidget("/filter");
    TypeInto(filter, L"99");
    // The 99 is still unconfirmed here, so saving has to confirm it before it writes the file.
    SaveFile(file);
    EXPECT_EQ(filter.ValueIn(ReadFavoriteFile(file)), 99);

    TypeInto(filter, L"5");
    ClickSend(0);
    EXPECT_EQ(filter.ValueIn(controller.GetFavorite(0)), 5);

    // The file has the value that the engine had before the typing, so nothing but the typing brings a report.
    WriteFavoriteFile(file, GetFavorite());
    TypeInto(filter, L"77");
    OpenFile(file);
    // The file's 5 must win over the typed 77, in the engine and also in the text box.
    EXPECT_EQ(filter.ValueIn(GetFavorite()), 5);
    EXPECT_TRUE(ShowsFavorite(GetFavorite()));
}

TEST_F(CommandTest, NoWayOutOfABoxLeavesItsNumberUnconfirmed)
{
    const Widget& note = GetWidget("padBank2/pad5/midiNote");
    TypeInto(note, L"99");
    // Leaves the box by Ctrl+Tab, without Return, and the 99 must count all the same.
    Key(VirtualKey::Tab, ModifierState::kCtrl);
    EXPECT_EQ(note.ValueIn(GetFavorite()), 99);

    desktop.clipboard.CopyElsewhere("7");
    TypeInto(note, L"");
    RightClick(Find(note.GetControlPath() + "/textBox"));
    // Pastes by key right after the right click, then clicks into another text box. The check
    // below asks only that screen and engine agree, not which value they agree on.
    Key(VirtualKey::V, ModifierState::kCtrl);
    Click(Find(GetWidget("/filter").GetControlPath() + "/textBox"));
    EXPECT_TRUE(ShowsFavorite(GetFavorite()));
}

TEST_F(CommandTest, FileThatDoesNotLoadGivesItsBoxAndChangesNothing)
{
    // The file holds other values than the factory favorite, so that even a damaged file which
    // loaded in part would be noticed.
    WriteFavoriteFile(file, MakeDataBytes(70));
    const std::string whole = ReadFile(file);
    // Works on a fresh copy, so the damages do not add up: changed(4, 1) raises the fifth byte by
    // one and leaves the others as they were.
    const auto changed = [&](std::size_t position, int change) {
        std::string bytes = whole;
        bytes[position] = static_cast<char>(bytes[position] + change);
        return bytes;
    };

    // Cut short, older, newer, for another device.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 1), changed(0, -1), changed(0, 1), changed(4, 1)}) {
        WriteFile(file, damaged);
        OpenFile(file);
        ExpectOnlyABox(kNotLoaded);
    }
}

TEST_F(CommandTest, FailedSaveGivesItsBox)
{
    // The folder "gone" is not created, so there is no place to write the file to.
    SaveFile(home / "gone" / "Lead.quillet");
    ExpectOnlyABox(kNotSaved);
}

TEST_F(CommandTest, ChoosersStartWhereTheLastFileWasAndAfterARestartWhereTheLastSaveWas)
{
    // Opens a chooser just to read the folder it starts in.
    const auto nextFolder = [&] {
        Key(VirtualKey::O, ModifierState::kCtrl);
        return desktop.fileChoosers.back().folder;
    };
    const std::filesystem::path saved = home / "saved";
    std::filesystem::create_directory(saved);

    SaveFile(saved / "Lead.quillet");
    EXPECT_EQ(nextFolder(), saved);
    WriteFavoriteFile(file, GetFactoryFavorite());
    OpenFile(file);
    // Within a session an opened file counts as much as a saved one, so the folder moves from
    // "saved" back to home.
    EXPECT_EQ(nextFolder(), home.GetPath());

    StartEditor();
    // After the restart it is "saved" again, although a file from home was opened later: only the
    // save outlasts the session.
    EXPECT_EQ(nextFolder(), saved);
    std::filesystem::remove_all(saved);
    StartEditor();
    // The remembered folder no longer exists, so the chooser falls back to the current directory.
    EXPECT_EQ(nextFolder(), std::filesystem::current_path());
}

// The rest

TEST_F(CommandTest, TextBoxMenuAndKeysReachTheClipboard)
{
    TypeInto(GetWidget("/filter"), L"42");
    SelectAllText();
    Key(VirtualKey::C, ModifierState::kCtrl);
    EXPECT_EQ(desktop.clipboard.text, "42");

    // Selects the old text without replacing it, so that the pasted 42 does not end up beside it.
    TypeInto(GetWidget("/release"), L"");
    RightClick(Find(GetWidget("/release").GetControlPath() + "/textBox"));
    ClickOnText(Find(""), L"Paste");
    Key(VirtualKey::Return);
    EXPECT_EQ(GetWidget("/release").ValueIn(GetFavorite()), 42);
}

TEST_F(CommandTest, AboutShowsTheVersionEachTime)
{
    int shown = 0;
    for (const bool byCloseBox : {false, true}) {
        // Must be scheduled before the menu item is chosen, because the dialog is modal and the
        // choice does not return until it is closed. Inside, Window() is the dialog.
        Schedule([&] {
            ++shown;
            EXPECT_TRUE(Window().modal);
            EXPECT_EQ(Find("labelProduct").GetText(), L"1.0.0");
            EXPECT_TRUE(Find("labelCopyright").GetText().Contains(L"© "));
            byCloseBox ? ClickCloseBox() : Click("buttonOK");
        });
        ChooseFromMenu(L"Help", {L"About"});
        EXPECT_EQ(desktop.GetWindows().size(), 1U);
    }
    // Counts the runs, since the expectations inside the action would go unnoticed if it did not
    // run.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(App().IsExiting());
}

TEST_F(CommandTest, UserGuideOpensOrGivesItsBox)
{
    ChooseFromMenu(L"Help", {L"Open User Guide"});
    EXPECT_THAT(desktop.openedDocuments,
                testing::ElementsAre(BuiltProgram("Yorvo Lumet Editor - User Guide - v1.0.pdf")));
    EXPECT_TRUE(TakeBoxes().empty());

    desktop.hasDocumentViewer = false;
    ChooseFromMenu(L"Help", {L"Open User Guide"});
    ExpectOnlyABox({"The user guide failed to open.", "Open User Guide Failed"});
}

TEST_F(CommandTest, MenuAltF4AndCloseBoxAllExit)
{
    const std::function<void()> ways[] = {[&] { ChooseFromMenu(L"File", {L"Exit"}); },
                                          [&] { Key(VirtualKey::F4, ModifierState::kAlt); }, [&] { ClickCloseBox(); }};
    for (const auto& exit : ways) {
        // The way out tried before has closed the editor, so each one needs a new start.
        StartEditor();
        // The exit is scheduled first, since RunApplication returns only when the application
        // ends.
        Schedule(exit);
        App().RunApplication();
        EXPECT_TRUE(App().IsExiting());
        EXPECT_TRUE(desktop.GetWindows().empty());
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

} // namespace
} // namespace Testing
