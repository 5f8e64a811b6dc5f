#pragma once

#include "platform/window/Desktop.h"
#include "platform/window/gtk/GtkEventLoop.h"
#include "platform/window/gtk/GtkKeyboard.h"
#include "platform/window/gtk/GtkSystemClipboard.h"

#include <vector>

namespace Platform {

class GtkTopLevel;

/// The desktop as GTK 3 presents it, under X11 or Wayland. GTK must be initialized first.
class GtkDesktop final : public Desktop {
public:
    /// With `standInTheme`, GTK has read a theme of no styles in place of the desktop's.
    explicit GtkDesktop(bool standInTheme);

    GtkEventLoop& GetEventLoop() override { return mLoop; }
    Clipboard& GetClipboard() override;
    std::unique_ptr<Window> CreateWindow(const WindowOptions& options, WindowListener& listener) override;

    PixelRect GetWorkArea() const override;
    PixelRect GetScreenArea() const override;
    int GetDpi() const override { return kStandardDpi * mScale; }
    std::optional<SystemFont> GetSystemFont() const override;
    std::uint32_t GetMilliseconds() const override;
    void PrepareFrameMemory() override;

    PixelPoint GetPointerPosition() const override;
    bool MovePointer(PixelPoint position) override;
    void SetPointerVisible(bool visible) override;
    KeyState GetKeyState(VirtualKey key) const override;

    Answer ShowMessageBox(const MessageBox& box, Window* owner, const EventLoop::IdleHook& onIdle) override;
    std::vector<std::filesystem::path> ChooseFiles(const FileChooser& chooser, Window* owner,
                                                   const EventLoop::IdleHook& onIdle) override;
    bool OpenDocument(const std::filesystem::path& file) override;

    /// Device pixels to one of GTK's. Fixed at the start, as the skin is: on a screen of another scale GTK resamples.
    int GetScale() const { return mScale; }
    bool HasGlobalPositions() const { return mGlobalPositions; }
    bool IsPointerVisible() const { return mPointerVisible; }
    GtkKeyboard& GetKeyboard() { return mKeyboard; }
    void Forget(GtkTopLevel& window) { std::erase(mWindows, &window); }
    /// Has GTK read the desktop's theme, which its own widgets need, if it has not yet.
    void UseDesktopTheme();

private:
    PixelRect ToDevice(const GdkRectangle& area) const;

    const int mScale;
    const bool mGlobalPositions;
    bool mPointerVisible = true;
    bool mStandInTheme;
    GtkEventLoop mLoop;
    GtkKeyboard mKeyboard;
    std::optional<GtkSystemClipboard> mClipboard;
    std::vector<GtkTopLevel*> mWindows;
};

} // namespace Platform
