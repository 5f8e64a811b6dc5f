#pragma once

#include "kioframework/renderer/Renderer.h"
#include "support/editor/TemporaryHome.h"
#include "support/editor/Widgets.h"
#include "support/midi/FakeController.h"
#include "support/ui/UiDriver.h"
#include "ui/Application.h"

namespace Testing {

/// The path of the "/sendButton" or "/recButton" of favorite 1 to 8; slot 0 is "SEND TO RAM".
std::string GetBankButtonPath(int slot, const std::string& button);

/// The whole editor with its real skin, inside this process: on a fake desktop, with a fake controller plugged in and
/// a home folder of its own. It needs no running test, so a benchmark may use it too.
///
/// A program that uses it links `lumet-resources`.
class EditorDriver : public UiDriver {
public:
    ~EditorDriver();

    /// Starts the editor, after ending the one that runs. Set `desktop.dpi` to 192 first for the large skin.
    void StartEditor(Kio::RendererKind renderer = Kio::RendererKind::GDI);
    /// The same without opening the window, which is for `App().Start()` to do.
    void MakeEditor(Kio::RendererKind renderer = Kio::RendererKind::GDI);
    void EndEditor();
    LApplication& App() const { return LApplication::Get(); }

    // The engine, behind the back of the user interface

    /// The 70 value bytes.
    Bytes GetFavorite() const;

    // The user

    /// The visible descendant that has this text. Throws when there is none.
    Kio::LControl& FindText(const Kio::LControl& within, const Kio::String& text);
    /// Clicks on it.
    void ClickOnText(const Kio::LControl& within, const Kio::String& text) { Click(FindText(within, text)); }
    /// Clicks on a menu of the bar and then on one item after the other, each named by its text.
    void ChooseFromMenu(const Kio::String& menu, std::initializer_list<Kio::String> items);
    /// In the text box that has the focus.
    void SelectAllText();
    /// Clicks on the "S" or "R" button of favorite 1 to 8; slot 0 is "SEND TO RAM".
    void ClickSend(int slot);
    void ClickReceive(int slot);
    /// Presses the hot key and chooses the file.
    void OpenFile(const std::filesystem::path& file);
    void SaveFile(const std::filesystem::path& file);
    /// Has the controller hold these bytes as a favorite, and receives it.
    void Receive(const Bytes& favorite);

    // The screen

    /// The highest value that the widget can show.
    int GetHighest(const Widget& widget);
    /// Whether every widget shows its value in the favorite, or the nearest that it can, or a blank in place of an
    /// item that its list lacks.
    testing::AssertionResult ShowsFavorite(const Bytes& favorite);

    TemporaryHome home;
    FakeController controller;
    bool mayExit = true; ///< While false, the editor ignores requests to exit.

private:
    Kio::String GetShownText(const Widget& widget);
    Kio::String GetTextFor(const Widget& widget, int value);

    Kio::RCPtr<LApplication> mApp;
};

} // namespace Testing
