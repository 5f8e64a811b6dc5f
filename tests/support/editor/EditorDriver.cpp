/*
 * Runs the real editor application inside the test process and plays its user. Starting it loads
 * the strings and skins, builds the application on the driver's fake desktop and opens it. Actions
 * then find controls by path or visible text and send clicks and keys, while the screen checks
 * compare the text of each widget with the text expected for its byte in a favorite.
 */
#include "support/editor/EditorDriver.h"

#include "engine/RootModuleEngine.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controls/Button.h"
#include "kioframework/controls/ComboBox.h"
#include "kioframework/objectbase/Exception.h"
#include "platform/system/Locale.h"
#include "ui/Version.h"

namespace Testing {

using namespace Kio;

namespace {

class DrivenEditor final : public LApplication {
public:
    DrivenEditor(EditorDriver& driver, const RCPtr<LControlFactory>& factory, RendererKind renderer)
        : LApplication(driver.desktop, factory, L"lumet-editor", Platform::kEnglishLocaleId),
          mDriver(driver),
          mRenderer(renderer)
    {
    }

    RendererKind GetRendererKind() const override { return mRenderer; }

private:
    bool CanExit() override { return mDriver.mayExit; }

    // A reference, so a change of `mayExit` takes effect while the editor runs. The driver must
    // outlive the application.
    const EditorDriver& mDriver;
    const RendererKind mRenderer;
};

} // namespace

// For slot 0 the `button` part is ignored, so sending and receiving both give
// ".../sendToRamButton". Slot 3 with "/recButton" gives ".../fav3/recButton".
std::string GetBankButtonPath(int slot, const std::string& button)
{
    return "viewDevice/favoriteBankPanel/" + (slot == 0 ? "sendToRamButton" : "fav" + std::to_string(slot) + button);
}

// The body runs before the members are destroyed, so the editor shuts down while its home folder
// and controller still exist.
EditorDriver::~EditorDriver()
{
    EndEditor();
}

void EditorDriver::MakeEditor(RendererKind renderer)
{
    EndEditor();
    const auto factory = MakeRC<LControlFactory>(Version::GetProductName());
    ThrowIfFailed(LoadStringsAndSkins(*factory, LControlFactory::kResourcePrefix, Platform::kEnglishLocaleId));
    mApp = MakeRC<DrivenEditor>(*this, factory, renderer);
}

void EditorDriver::StartEditor(RendererKind renderer)
{
    MakeEditor(renderer);
    mApp->Start();
    Idle();
}

void EditorDriver::EndEditor()
{
    // The local pointer keeps the application alive until its shutdown has run. Without an
    // application this does nothing, so callers need not check.
    if (const RCPtr<LApplication> app = std::move(mApp))
        app->RunApplicationShutdown();
}

Bytes EditorDriver::GetFavorite() const
{
    Bytes favorite;
    for (const ParamValue& entry : LRootModuleEngine::GetInstance()->ReadValidFavorite())
        std::ranges::copy(entry.value.GetBytes(), std::back_inserter(favorite));
    return favorite;
}

// The user

LControl& EditorDriver::FindText(const LControl& within, const String& text)
{
    ControlList controls;
    within.GetDescendants(controls);
    // Takes the first match. Only the control's text is trimmed, so `text` must come without
    // spaces around it.
    const auto found = std::ranges::find_if(controls, [&](const RCPtr<LControl>& control) {
        return control->IsVisible(true) && control->GetText().Trim() == text;
    });
    if (found == controls.end())
        throw std::logic_error("Nothing on screen reads " + text.ToUtf8());
    return **found;
}

void EditorDriver::ChooseFromMenu(const String& menu, std::initializer_list<String> items)
{
    const LControl& title = Find("mainMenu/" + menu.ToUtf8());
    // Each click must come before the search for the next item, because `FindText` skips what is
    // not yet visible and throws.
    Click(title);
    for (const String& item : items)
        ClickOnText(title, item);
}

void EditorDriver::SelectAllText()
{
    Key(VirtualKey::Home);
    Key(VirtualKey::End, ModifierState::kShift);
}

void EditorDriver::ClickSend(int slot)
{
    Click(Find(GetBankButtonPath(slot, "/sendButton")));
}

void EditorDriver::ClickReceive(int slot)
{
    Click(Find(GetBankButtonPath(slot, "/recButton")));
}

void EditorDriver::OpenFile(const std::filesystem::path& file)
{
    // Set before the key press, so that the choice is ready when the editor asks for a file.
    desktop.fileChoices = {{file}};
    Key(VirtualKey::O, ModifierState::kCtrl);
}

void EditorDriver::SaveFile(const std::filesystem::path& file)
{
    desktop.fileChoices = {{file}};
    Key(VirtualKey::S, ModifierState::kCtrl);
}

void EditorDriver::Receive(const Bytes& favorite)
{
    // Overwrites favorite 1 in the controller, whatever it held before.
    controller.SetFavorite(1, favorite);
    ClickReceive(1);
}

// The screen

int EditorDriver::GetHighest(const Widget& widget)
{
    if (widget.kind != Widget::Kind::List)
        return widget.highest;
    // A list's highest value follows from its items: with a lowest value of 2 and three items it
    // is 4.
    return widget.lowest + Find<LComboBox>(widget.GetControlPath()).GetListBox()->GetItemCount() - 1;
}

String EditorDriver::GetShownText(const Widget& widget)
{
    const std::string path = widget.GetControlPath();
    // The look on screen, which is one of the switched-on ones or of the others.
    if (widget.kind == Widget::Kind::Switch)
        return Find(path).GetFirstWeightedLookIndex() >= LookIndex::kOnOffset ? L"on" : L"off";
    if (widget.kind == Widget::Kind::List)
        return Find(path).GetText();

    // A number that the user typed with leading zeros keeps them.
    const String digits = Find(path + "/textBox").GetText();
    // Both "007" and "7" give "7", but an empty box stays empty instead of reading as 0.
    return digits.IsEmpty() ? digits : String::Format(L"%d", digits.ToInt());
}

String EditorDriver::GetTextFor(const Widget& widget, int value)
{
    if (widget.kind == Widget::Kind::Switch)
        return value > widget.highest / 2 ? L"on" : L"off";
    // Items count from 0, so the value 3 in a list that begins at 2 is item 1.
    if (widget.kind == Widget::Kind::List)
        return Find<LComboBox>(widget.GetControlPath()).GetListBox()->GetItemText(value - widget.lowest);
    // A value out of range is expected as the nearest limit: a tempo of 250 should show "240".
    return String::Format(L"%d", std::clamp(value, widget.lowest, widget.highest));
}

testing::AssertionResult EditorDriver::ShowsFavorite(const Bytes& favorite)
{
    for (const Widget& widget : GetWidgets()) {
        const int value = widget.ValueIn(favorite);
        if (const String shown = GetShownText(widget); shown != GetTextFor(widget, value))
            return testing::AssertionFailure() << widget.path << " shows \"" << shown << "\" for the value " << value;
    }
    return testing::AssertionSuccess();
}

} // namespace Testing
