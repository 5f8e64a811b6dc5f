/*
 * Drives the context menu of text boxes from the right click to the effect on text and clipboard.
 * Helpers open the menu on a named field, pick a row by its label and list the enabled items. Two
 * plain boxes allow pasting from one into the other, and a number box covers a text box nested in
 * another control.
 */
#include "controls/FieldSkins.h"
#include "controls/MenuSkins.h"
#include "kioframework/controls/TextBox.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

class TextBoxMenuTest : public ControlsTest {
protected:
    TextBoxMenuTest()
    {
        Open({{"Framework.TextBox", "other", {10, 200, 100, 20}, "States"},
              {"Framework.TextBox", "text", {10, 10, 100, 20}, "States"},
              NumberBox("number", {200, 10})},
             EditHotKeys(), {PopupMenu()});
    }

    LPopupMenu& OpenMenu(const std::string& field)
    {
        RightClick(field.c_str());
        return Find<LPopupMenu>(field + "/contextMenu");
    }

    void Choose(const std::string& label, const std::string& field = "text")
    {
        // Choosing must both remove the menu and give the focus back to the field, or the keys
        // that follow would miss it.
        Click(RowOf(OpenMenu(field), label));
        EXPECT_EQ(TryFind(field + "/contextMenu"), nullptr);
        EXPECT_EQ(FocusPath(), field);
    }

    std::string EnabledItems()
    {
        std::string labels;
        // Each enabled label is followed by a space, so expected strings end in one.
        for (const auto& item : OpenMenu("text").GetMenu()->GetItems())
            labels += item->state.isEnabled ? item->ToString().ToUtf8() + ' ' : "";
        // Closes the menu again so that the next call starts from the field.
        Key(VirtualKey::Escape);
        return labels;
    }

    void SelectLastTwo()
    {
        Key(VirtualKey::End);
        Key(VirtualKey::Left, ModifierState::kShift);
        Key(VirtualKey::Left, ModifierState::kShift);
    }
};

TEST_F(TextBoxMenuTest, OffersWhatSelectionAndClipboardAllow)
{
    Click("text");
    Type(L"abcd");
    EXPECT_EQ(Outline(*OpenMenu("text").GetMenu()), "Cut Copy Paste Delete");
    Click("text");
    EXPECT_EQ(TryFind("text/contextMenu"), nullptr);

    // Nothing is selected and the clipboard is still empty, so every item is disabled.
    EXPECT_EQ(EnabledItems(), "");
    SelectLastTwo();
    EXPECT_EQ(EnabledItems(), "Cut Copy Delete ");
    desktop.clipboard.CopyElsewhere("x");
    EXPECT_EQ(EnabledItems(), "Cut Copy Paste Delete ");
    EXPECT_TRUE(DirtyRepaintMatchesFull());
}

TEST_F(TextBoxMenuTest, CommandsReachTheClipboard)
{
    const LControl& text = Find("text");
    Click("text");
    Type(L"abcdef");

    SelectLastTwo();
    Choose("Copy");
    EXPECT_EQ(desktop.clipboard.text, "ef");
    Choose("Delete");
    EXPECT_EQ(text.GetText(), L"abcd");

    SelectLastTwo();
    Choose("Cut");
    EXPECT_EQ(desktop.clipboard.text, "cd");
    EXPECT_EQ(text.GetText(), L"ab");

    Choose("Paste");
    // Pasting a second time, into another box, shows that the clipboard keeps "cd" after use.
    Choose("Paste", "other");
    EXPECT_EQ(text.GetText(), L"abcd");
    EXPECT_EQ(Find("other").GetText(), L"cd");
}

TEST_F(TextBoxMenuTest, WorksInANumberBox)
{
    Find("number").SetRange(0, 127, Taper::Linear);
    Click("number/textBox");
    SelectLastTwo();
    desktop.clipboard.CopyElsewhere("64");

    Choose("Paste", "number/textBox");
    Key(VirtualKey::Return);
    // The value is stored normalized, so it is mapped back through the linear range 0 to 127
    // before it is compared with the pasted 64.
    EXPECT_DOUBLE_EQ(Find("number").NormalizedToValue(Find("number").GetValue()), 64);
}

} // namespace
} // namespace Testing
