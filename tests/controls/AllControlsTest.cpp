// One window with all the stock controls in it, in the hands of a user who does anything.

#include "controls/FieldSkins.h"
#include "controls/ListSkins.h"
#include "controls/MenuSkins.h"
#include "kioframework/controls/MainMenu.h"
#include "support/ui/ControlsTest.h"

namespace Testing {
namespace {

using namespace Kio;

// Applies to each seed, so the three seeds below ask for 7500 events together.
constexpr int kRandomEventCount = 2500;

// The window is a grid below the menu bar. It grows with the exhibits, which take its cells in turn.
constexpr int kCellsInARow = 3;
// A combo box of 120 by 20 fits with 10 to spare on its right.
constexpr LIntPoint kCellSize{130, 70};

/// A control with a tooltip, at the top left of its cell.
struct Exhibit {
    // The fixture overwrites the position in its rectangle; only the size given here survives.
    SkinControl control;
    // The control's string table, to which the fixture adds the tooltip.
    std::map<std::string, std::string> strings{};
    // Runs once the window is open, for settings that need the live control. It stays empty where
    // there are none.
    std::function<void(LControl&)> prepare{};
};

// The children decide the kind of box: a drop-down list alone, or a text box with it to make the
// choice editable.
SkinControl ComboExhibit(const std::string& name, std::vector<SkinControl> children)
{
    return {"Framework.ComboBox", name, {0, 0, 120, 20}, "States", std::move(children)};
}

std::vector<Exhibit> Exhibits()
{
    // Used twice, as an exhibit and as the field inside "editableCombo". The names do not clash
    // because the parents differ.
    const SkinControl textBox{"Framework.TextBox", "textBox", {0, 0, 90, 20}, "States"};
    const SkinControl checkedRow = RowTemplate("Framework.CheckedListBoxItem", {CheckBox()});
    // The cast to a reference throws if the control is no list box, so a wrong exhibit cannot pass
    // unnoticed.
    const auto selectMany = [](LControl& list) { dynamic_cast<LListBox&>(list).SetMultipleSelection(true); };
    // Starts below zero so that the number box has negative values to deal with as well.
    const auto giveRange = [](LControl& control) { control.SetRange(-64, 127, Taper::Linear); };
    // The order sets the places: these nine fill three rows of three, with "upperCombo" in the top
    // left cell and "lowerCombo" in the bottom right one.
    return {
        {ComboExhibit("upperCombo", {DropDownList(5)}), NumberedItems(128)},
        {textBox, {{"LABEL", "Type here"}}},
        {NumberBox("number", {}), {}, giveRange},
        {List("list", 3), NumberedItems(20), selectMany},
        {List("checkedList", 3, "Framework.CheckedListBox", checkedRow), NumberedItems(8)},
        {ComboExhibit("editableCombo", {textBox, DropDownList(0)}), NumberedItems(4)},
        {{"Framework.Button", "button", {0, 0, 60, 20}, "States"}, {{"LABEL", "Button"}}},
        {{"Framework.Label", "label", {0, 0, 40, 20}}, {{"LABEL", "A text that is cut off"}}},
        {ComboExhibit("lowerCombo", {DropDownList(5)}), NumberedItems(12)},
    };
}

// A key that ends in a dot names a submenu, and the entries of that submenu carry its name in
// their own keys. MORE hangs both in the first menu and in SEND, so the same submenu can be
// reached at two depths.
std::map<std::string, std::string> MenuStrings()
{
    return {{"MENU_LABEL.0", "File"},
            {"MENU_LABEL.1", "Edit"},
            {"CONTEXT_MENU0.0.SEND.", "Send"},
            {"CONTEXT_MENU0.1.-", "-"},
            {"CONTEXT_MENU0.2.MORE.", "More"},
            {"CONTEXT_MENU0.3.NID_EXIT", "Exit|Leaves"},
            {"CONTEXT_MENU0.SEND.0.NID_FIRST", "First"},
            {"CONTEXT_MENU0.SEND.1.MORE.", "A label that is too wide for a narrow menu"},
            {"CONTEXT_MENU0.MORE.0.NID_SECOND", "Second"},
            {"CONTEXT_MENU0.MORE.1.NID_THIRD", "Third"},
            {"CONTEXT_MENU1.0.NID_EDIT_COPY_REQ", "Copy"},
            {"CONTEXT_MENU1.1.NID_EDIT_PASTE_REQ", "Paste"}};
}

// Each test parameter is the seed of one random run, which gets a window of its own.
class AllControlsTest : public ControlsTest, public testing::WithParamInterface<unsigned> {
protected:
    // Places the exhibits and collects their strings before the window opens, because skin and
    // strings are handed over together. What needs live controls follows after that.
    AllControlsTest()
    {
        std::vector<Exhibit> exhibits = Exhibits();
        SkinControl main = MainControl({MenuBar()});
        StringTables strings = EditHotKeys();
        strings["Test.Control|mainMenu"] = MenuStrings();
        for (int cell = 0; Exhibit & exhibit : exhibits) {
            // Cell 4 lies in column 1 of row 1: x is 130, and y is 70 plus the height of the menu
            // bar.
            exhibit.control.rect.x = cell % kCellsInARow * kCellSize.x;
            exhibit.control.rect.y = cell / kCellsInARow * kCellSize.y + kMenuBarHeight;
            ++cell;
            exhibit.strings["TOOLTIP"] = "This is " + exhibit.control.name;
            strings["Test.Control|" + exhibit.control.name] = exhibit.strings;
            // The exhibit is copied into the skin, so its position has to be final by now.
            main.children.push_back(exhibit.control);
            // Each exhibit sets the height anew. The last one is in the lowest row, so its cell's
            // bottom edge remains.
            main.rect.height = exhibit.control.rect.y + kCellSize.y;
        }

        OpenXml(SkinXml({{main, PopupMenu(), ToolTip()}}), StringsXml(strings));
        for (const Exhibit& exhibit : exhibits) {
            if (exhibit.prepare)
                exhibit.prepare(Find(exhibit.control.name));
        }
        // Any control may have a context menu, also one that takes no focus.
        for (const char* name : {"button", "label", "list"})
            Find(name).SetContextMenuDescriptor(BuildStringTableMenu(Find("mainMenu")).front());
    }

    /// The window must agree with the controls on who has the focus and the capture, and a list or a menu that
    /// floats must be on the way to the focus, as nothing would close it otherwise.
    testing::AssertionResult InputStateIsSound()
    {
        // The list starts with the main control, so that it is checked along with its descendants.
        ControlList controls{&Find("")};
        Find("").GetDescendants(controls);
        for (const RCPtr<LControl>& control : controls) {
            // A list box that its parent does not clip counts as a popup; an ordinary list may
            // stay visible without the focus.
            const bool isPopup = control->IsUnclipped(false) && dynamic_cast<LListBox*>(control.Get());
            const char* fault = nullptr;
            // Comparing the two answers finds a mismatch either way: a control that wrongly claims
            // the focus, and one that does not know it has it. The chain reports only the first
            // fault of a control.
            if (control->HasFocus() != (control == Root().GetFocusControl()))
                fault = "disagrees with the window on the focus";
            else if (control->HasCapture() != (control == Root().GetCaptureControl()))
                fault = "disagrees with the window on the capture";
            else if (control->HasFocus() && !control->IsVisible(true))
                fault = "has the focus while it is hidden";
            else if (isPopup && control->IsVisible(true) && !control->GetParent()->HasOrContainsFocus())
                fault = "is left open";
            if (fault)
                return testing::AssertionFailure() << control->GetName() << ' ' << fault << "; focus: " << FocusPath();
        }
        // The loop also passes when nobody has the focus, since all then agree, so that case is
        // tested separately.
        return Root().GetFocusControl() ? testing::AssertionSuccess() : testing::AssertionFailure() << "No focus";
    }
};

TEST_P(AllControlsTest, RandomInputLeavesNoStalePixelsAndNothingStuck)
{
    // The pixels are compared only when the input state is sound; otherwise its message, with the
    // control's name and the focus path, is what gets reported.
    ASSERT_TRUE(PlayRandomInput(GetParam(), kRandomEventCount, [this] {
        const testing::AssertionResult input = InputStateIsSound();
        return input ? DirtyRepaintMatchesFull() : input;
    }));
    // A capture left over after the run would keep sending the pointer's input to one control.
    EXPECT_EQ(Root().GetCaptureControl(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AllControlsTest, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace Testing
