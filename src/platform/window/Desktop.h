#pragma once

#include "platform/window/Dialogs.h"
#include "platform/window/EventLoop.h"
#include "platform/window/Window.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class Clipboard;

inline constexpr int kStandardDpi = 96;

struct SystemFont {
    std::string face;
    float points = 0; ///< At the standard resolution.
    bool bold = false;
    bool italic = false;
};

/// The user's desktop: its screen, pointer, keyboard and dialogs. It belongs to the UI thread and outlives the
/// windows, timers and watches made through it. All lengths are device pixels.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual EventLoop& GetEventLoop() = 0;
    virtual Clipboard& GetClipboard() = 0;

    /// The listener must outlive the window.
    [[nodiscard]] virtual std::unique_ptr<Window> CreateWindow(const WindowOptions& options,
                                                               WindowListener& listener) = 0;

    /// The part of the main screen that panels leave to windows.
    virtual PixelRect GetWorkArea() const = 0;
    /// The rectangle around all screens.
    virtual PixelRect GetScreenArea() const = 0;
    /// The standard resolution times the desktop's scale factor.
    virtual int GetDpi() const = 0;
    virtual std::optional<SystemFont> GetSystemFont() const = 0;
    /// A steady clock that wraps around.
    virtual std::uint32_t GetMilliseconds() const = 0;
    /// Makes ready the memory through which frames as large as the main screen reach it, which the first frame would
    /// otherwise wait for. For a time when the program waits anyway.
    virtual void PrepareFrameMemory() {}

    virtual PixelPoint GetPointerPosition() const = 0;
    /// False where the window system does not let programs move the pointer.
    [[nodiscard]] virtual bool MovePointer(PixelPoint position) = 0;
    virtual void SetPointerVisible(bool visible) = 0;
    /// The state of a key or mouse button as of the event being handled.
    virtual KeyState GetKeyState(VirtualKey key) const = 0;

    /// Modal; the owner may be null. The event loop runs while the dialog is open, with `onIdle` as its idle hook, so
    /// that the windows behind it go on taking in what is posted and painting.
    virtual Answer ShowMessageBox(const MessageBox& box, Window* owner, const EventLoop::IdleHook& onIdle) = 0;
    /// The same for a file chooser. No file means that the user cancelled.
    virtual std::vector<std::filesystem::path> ChooseFiles(const FileChooser& chooser, Window* owner,
                                                           const EventLoop::IdleHook& onIdle) = 0;
    /// Hands a file to the program that the user has for its type. False when the file or the program is missing.
    [[nodiscard]] virtual bool OpenDocument(const std::filesystem::path& file) = 0;
};

/// Connects to the display, or answers null when there is none. Call it once, before any thread is started.
/// `programName` is the name by which the desktop finds the program's entry and icon.
[[nodiscard]] std::unique_ptr<Desktop> OpenDesktop(const std::string& programName);

} // namespace Platform
