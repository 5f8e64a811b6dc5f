#pragma once

#include "platform/graphics/Image.h"
#include "support/system/ChildProcess.h"
#include "support/system/TemporaryFolder.h"

namespace Testing {

/// A private X server with a window manager, for tests of real windows. Start a program on it with
/// `ChildProcess(command, desktop.GetEnvironment())`. Whatever waits for something throws when that never happens.
class VirtualDesktop {
public:
    /// The id of a window, in the form that the tools take it.
    using WindowId = std::string;

    struct Options {
        int width = 1600;
        int height = 1000;
        bool windowManager = true;
    };

    VirtualDesktop() : VirtualDesktop(Options{}) {}
    explicit VirtualDesktop(const Options& options);

    /// Names this display and an empty home folder, and shuts out the desktop that runs the tests.
    const ChildProcess::Environment& GetEnvironment() const { return mEnvironment; }
    std::filesystem::path GetHome() const { return mFolder / "home"; }

    /// Runs a tool on this display to its end and gives its output; nothing when it fails.
    std::optional<std::string> TryRun(std::vector<std::string> command) const;
    std::string Run(std::vector<std::string> command) const;

    // Windows

    /// The visible window of exactly that title.
    std::optional<WindowId> FindWindow(const std::string& title) const;
    WindowId WaitForWindow(const std::string& title) const;
    /// Also waits for the window to have the keyboard focus.
    WindowId WaitForFocus(const std::string& title) const;
    void WaitForClose(const std::string& title) const;
    /// On the screen, without the frame.
    Platform::PixelRect GetClientArea(const WindowId& window) const;
    void ClickCloseBox(const WindowId& window) const;

    // Input. Points are in the window's client area; buttons are numbered as X does: 1 left, 3 right, 4 wheel up.

    void Move(const WindowId& window, int x, int y) const;
    void Click(const WindowId& window, int x, int y, int button = 1) const;
    /// A stroke such as "Return" or "ctrl+s".
    void Key(const std::string& stroke) const;
    void Type(const std::string& text) const;
    /// Types a path into the file chooser of that title, once it has opened, and confirms it.
    void ChooseFile(const std::string& title, const std::filesystem::path& file) const;

    /// What is on the screen in the window's client area.
    Platform::Image Screenshot(const WindowId& window) const;
    Platform::Image Screenshot() const;
    /// The file in which the server keeps its screen, as an X window dump that it changes in place.
    std::filesystem::path GetScreenFile() const { return mFolder / "Xvfb_screen0"; }

private:
    const Options mOptions;
    TemporaryFolder mFolder;
    ChildProcess mServer;
    ChildProcess::Environment mEnvironment;
    std::optional<ChildProcess> mWindowManager;
};

} // namespace Testing
