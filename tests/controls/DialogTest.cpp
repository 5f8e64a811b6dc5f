/*
 * Runs modal dialogs and checks which buttons close them, with which result, and what can stop
 * them from closing. DoModal returns only when the dialog has closed, so each test first schedules
 * its clicks and then calls it. Recorders on the dialog and its text box count the notifications,
 * and can also refuse the closing or the text.
 */
#include "kioframework/controls/Dialog.h"

#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controls/TextBox.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

// OK and Close share the result 1; the other buttons each have their own.
constexpr std::pair<const char*, Result> kButtons[] = {
    {"buttonOK", 1},    {"buttonClose", 1},  {"buttonCancel", 2}, {"buttonAbort", 3},
    {"buttonRetry", 4}, {"buttonIgnore", 5}, {"buttonYes", 6},    {"buttonNo", 7},
};

class DialogTest : public ControlsTest {
public:
    // Registers the dialog class before Open, as the skin refers to it by name. The dialog is only
    // described here; MakeDialog creates one when a test needs it.
    DialogTest()
    {
        SkinControl dialog{"Test.Dialog", "dialog", {0, 0, 300, 100}};
        // "ButtonOK" differs from the standard "buttonOK" only in its first letter and must not
        // close the dialog.
        dialog.children = {{"Framework.TextBox", "text", {10, 10, 100, 20}, "States"},
                           {"Framework.Button", "ButtonOK", {200, 10, 20, 20}}};
        // The buttons stand in a row 30 apart, at 10, 40 and so on up to 220, so that none covers
        // another.
        for (int x = 10; const auto& [name, result] : kButtons)
            dialog.children.push_back({"Framework.Button", name, {std::exchange(x, x + 30), 50, 20, 20}});
        Register<LDialog>(L"Test.Dialog");
        Open({}, {}, {dialog});
    }

    RCPtr<LDialog> MakeDialog()
    {
        return RCPtrDynamicCast<LDialog>(App().GetControlFactory().CreateControlByName(L"dialog", nullptr));
    }
};

TEST_F(DialogTest, EachStandardButtonClosesWithItsResult)
{
    for (const auto& button : kButtons) {
        const RCPtr<LDialog> dialog = MakeDialog();
        NotificationRecorder closing(*dialog, {NID_DIALOG_CLOSING, NID_DIALOG_CLOSED});
        // This click goes first. If it closed the dialog, the result would be 1 whatever button
        // follows.
        Schedule([&] { Click("ButtonOK"); });
        Schedule([&] { Click(button.first); });
        EXPECT_EQ(dialog->DoModal(), button.second) << button.first;
        EXPECT_THAT(closing.Take(), testing::ElementsAre(NID_DIALOG_CLOSING, NID_DIALOG_CLOSED));
    }
    // After eight dialogs only the main window may be left.
    EXPECT_EQ(desktop.GetWindows().size(), 1);
}

TEST_F(DialogTest, SubscriberCanKeepTheDialogOpen)
{
    const RCPtr<LDialog> dialog = MakeDialog();
    NotificationRecorder closing(*dialog, {NID_DIALOG_CLOSING, NID_DIALOG_CLOSED});
    closing.onReceive = [&](const LNotification& notification) {
        // Only the closing notification brings LCancelArgs, hence the test for null. The dialog
        // already has its new result when it asks, so this can refuse all but 7.
        if (auto* args = notification.GetParameterAs<LCancelArgs>(); args && dialog->GetResult() != 7)
            args->cancel = true;
    };
    Schedule([&] { Click("buttonYes"); });
    Schedule([&] { ClickCloseBox(); });
    Schedule([&] { Click("buttonNo"); });
    EXPECT_EQ(dialog->DoModal(), 7);
    // The Yes button, the close box and the No button each ask once, but only the last is let
    // through.
    EXPECT_EQ(closing.Count(NID_DIALOG_CLOSING), 3);
    EXPECT_EQ(closing.Count(NID_DIALOG_CLOSED), 1);
}

TEST_F(DialogTest, RefusedTextBlocksOkButNotCancel)
{
    const RCPtr<LDialog> dialog = MakeDialog();
    NotificationRecorder closing(*dialog, {NID_DIALOG_CLOSING});
    NotificationRecorder validation(*dialog->FindChild(L"text"), {NID_TEXTBOX_VALIDATING});
    validation.onReceive = [](const LNotification& notification) {
        notification.GetParameterAs<LTextValidationParams>()->valid = false;
    };
    // The path is captured by value, because the clicks run later, inside DoModal. The first one
    // puts the focus into the text box, so that there is a text to validate.
    for (const char* path : {"text", "buttonOK", "buttonClose", "buttonCancel"})
        Schedule([this, path] { Click(path); });
    EXPECT_EQ(dialog->DoModal(), 2);
    // OK and Close fail at the text, before the dialog asks whether it may close. Cancel skips
    // that check, so it alone asks, and the result is 2.
    EXPECT_EQ(closing.Count(), 1);
}

} // namespace
} // namespace Testing
