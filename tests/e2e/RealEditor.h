#pragma once

#include "support/editor/EditorDriver.h"
#include "support/ui/VirtualDesktop.h"

namespace Testing {

/// A favorite beyond the lists and ranges of many widgets.
inline const Bytes kHighestValues(70, 127);

/// The program lumet-editor as its user meets it, on a virtual desktop of its own and played with xdotool.
///
/// Beside it runs a twin: the editor inside this process with the same skin, which tells where each control lies and
/// paints what the program's window ought to show. Controls are named by their path from the main control, as in
/// EditorDriver. Whatever waits for the program throws when that never happens.
class RealEditor {
public:
    /// The title of the main window.
    static constexpr const char* kTitle = "Vurn";

    /// 1 for the skin of standard screens, 2 for that of dense ones.
    explicit RealEditor(int scale = 1);
    /// Ends the program, if it runs, by its close box. Expects it to end with status 0 and to have printed nothing.
    ~RealEditor();

    // The program

    /// Starts it and waits for its window to have the focus.
    void Start();
    /// Starts another copy, and gives it without waiting for anything.
    ChildProcess StartAnother() const;
    /// Waits for the program to end, and gives its status.
    int WaitForEnd();
    /// Ends it with SIGKILL, and forgets it.
    void Kill();
    /// Empty when it has printed nothing.
    std::string GetPrinted() const;
    bool IsRunning();

    // The user

    /// Clicks the middle of the control, which then has the focus if it takes it.
    void Click(const std::string& path);
    /// Clicks in the window and in the twin alike, for a click that only changes the picture, such as opening a list.
    void ClickWithTwin(const std::string& path);
    /// Clicks a menu of the bar and then one item after the other, each named by its text.
    void ChooseFromMenu(const std::string& menu, std::initializer_list<std::string> items);
    /// The same, but the twin follows, and the last item is a submenu that stays open.
    void OpenMenu(const std::string& menu, std::initializer_list<std::string> items);
    /// Rests the pointer on the control until its tooltip shows, in the window and in the twin.
    void HoverUntilTooltip(const std::string& path);
    /// A stroke such as "ctrl+s", to the window that has the focus.
    void Key(const std::string& stroke) const;
    /// Waits for the box of that caption, and confirms it.
    void ConfirmBox(const std::string& caption) const;
    /// Presses Ctrl+S or Ctrl+O and chooses the file.
    void SaveFile(const std::filesystem::path& file) const;
    void OpenFile(const std::filesystem::path& file) const;
    /// Takes the pointer off the window.
    void MovePointerAway() const;

    // The screen

    VirtualDesktop::WindowId GetWindow() const { return mWindow; }
    Platform::Image Screenshot() const;
    /// Waits until the window shows what the twin shows for this favorite, with the focus where the user left it and
    /// the pointer elsewhere. On failure, both pictures are kept as PNG files beside the test program's output.
    testing::AssertionResult Shows(const Bytes& favorite);
    /// Waits until the window shows what the twin shows at the moment.
    testing::AssertionResult ShowsAsTwin(const std::string& name);

    VirtualDesktop desktop;
    EditorDriver twin;
    std::filesystem::path home = desktop.GetHome();

private:
    /// In the window's client area, in device pixels.
    static Kio::LIntPoint GetMiddle(const Kio::LControl& control);
    void ClickAt(Kio::LIntPoint point) const;
    /// Clicks the items in the window and in the twin, and gives the twin's menu title.
    const Kio::LControl& ClickThroughMenu(const std::string& menu, std::span<const std::string> items);

    const int mScale;
    std::optional<ChildProcess> mProgram;
    VirtualDesktop::WindowId mWindow;
    std::string mFocusPath; ///< Where the user has put the focus, for the twin to follow.
};

/// Compares two pictures of the same size, ignoring alpha: the smallest rectangle that holds every difference, or
/// nothing when they are alike.
std::optional<Platform::PixelRect> FindDifference(const Platform::Image& one, const Platform::Image& other);

} // namespace Testing
