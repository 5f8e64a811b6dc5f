/*
 * Checks what a file dialog passes to the platform's chooser and what it keeps from the answers.
 * The desktop double hands out the entries of fileChoices one per dialog and records each chooser
 * shown; with no entry left, the dialog counts as cancelled and returns E_FAIL. One dialog object
 * serves a whole test, so its folder and selections carry over from call to call.
 */
#include "kioframework/application/FileDialog.h"

#include "support/ui/UiTest.h"

namespace Testing {
namespace {

using namespace Kio;
using Mode = Platform::FileChooser::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

class FileDialogTest : public UiTest {
protected:
    FileDialogTest() { Open({}); }

    const Platform::FileChooser& Shown() const { return desktop.fileChoosers.at(desktop.fileChoosers.size() - 1); }

    const RCPtr<LFileDialog> dialog = MakeRC<LFileDialog>(L".");
};

TEST_F(FileDialogTest, FiltersExtensionAndFolderReachTheChooserInItsTerms)
{
    // No choice is queued, so this is a cancelled dialog. The filter text alternates names and
    // patterns; the closing bar adds no third filter, and "*.*" becomes "*" so that names without
    // a dot match too.
    EXPECT_EQ(dialog->ShowSave(L"Notes|*.note; *.txt|All|*.*|", L"*.note", L"Keep", LFileDialog::kAnyNameLength),
              E_FAIL);

    EXPECT_EQ(Shown().mode, Mode::Save);
    EXPECT_EQ(Shown().title, "Keep");
    EXPECT_EQ(Shown().proposedName, "Untitled");
    EXPECT_EQ(Shown().defaultExtension, ".note");
    EXPECT_EQ(Shown().folder, std::filesystem::current_path());
    EXPECT_THAT(Shown().filters,
                ElementsAre(Platform::FileFilter{"Notes", {"*.note", "*.txt"}}, Platform::FileFilter{"All", {"*"}}));
    EXPECT_EQ(desktop.lastDialogOwner, &Window());
}

TEST_F(FileDialogTest, NextDialogStartsWhereTheLastChoiceWasMade)
{
    desktop.fileChoices = {{"/music/größe.note"}};
    EXPECT_EQ(dialog->ShowSave({}, {}, {}, LFileDialog::kAnyNameLength), S_OK);
    EXPECT_EQ(dialog->GetFileName(), L"/music/größe.note");

    EXPECT_EQ(dialog->ShowOpen({}, {}, {}, false), E_FAIL);
    EXPECT_EQ(Shown().folder, "/music");
    EXPECT_EQ(dialog->GetFolderPath(), L"/music");
    // Cancelling clears the file name but keeps the folder of the last choice.
    EXPECT_EQ(dialog->GetFileName(), L"");
}

TEST_F(FileDialogTest, MultipleSelectionsAddUpAndDoNotOutlastTheirCall)
{
    desktop.fileChoices = {{"/a/1", "/a/2"}, {"/b/3"}, {"/c/4"}};
    EXPECT_EQ(dialog->ShowOpen({}, {}, {}, true), S_OK);
    EXPECT_EQ(dialog->ShowOpen({}, {}, {}, true), S_OK);
    EXPECT_EQ(Shown().mode, Mode::OpenSeveral);
    EXPECT_EQ(dialog->ShowOpen({}, {}, {}, false), S_OK);
    EXPECT_EQ(Shown().mode, Mode::Open);

    // Only the calls that allow several files add to this list; /c/4 from the single choice is
    // found through GetFileName alone.
    EXPECT_EQ(dialog->GetSelectedFiles(), (Array<String>{L"/a/1", L"/a/2", L"/b/3"}));
    EXPECT_EQ(dialog->GetFileName(), L"/c/4");
}

TEST_F(FileDialogTest, NameOverTheLimitIsRefusedWithABox)
{
    EXPECT_EQ(dialog->ShowSave({}, {}, {}, 0), E_INVALIDARG);
    EXPECT_THAT(desktop.fileChoosers, IsEmpty());

    // The limit counts characters with the extension, not UTF-8 bytes: "sixäöü.x" has 8 and
    // passes, "seventh.x" has 9 and is refused.
    desktop.fileChoices = {{"/fits/sixäöü.x"}, {"/long/seventh.x"}};
    EXPECT_EQ(dialog->ShowSave({}, {}, {}, 8), S_OK);
    EXPECT_EQ(dialog->ShowSave({}, {}, {}, 8), E_FAIL);
    EXPECT_EQ(dialog->GetFolderPath(), L"/fits");
    EXPECT_THAT(desktop.messageBoxes,
                ElementsAre(Platform::MessageBox{"The file length is larger than the maximum limit of 8 characters ",
                                                 "File Save Error", Platform::MessageIcon::Error}));
}

} // namespace
} // namespace Testing
