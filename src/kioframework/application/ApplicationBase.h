#pragma once

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/renderer/RendererHost.h"

#include <chrono>
#include <memory>

namespace Platform {
class EventSource;
class SingleInstance;
struct WindowOptions;
} // namespace Platform

namespace Kio {

class LBitmap;
class LIniFileManager;
class OSWindow;

/// The application on a desktop: its windows, message loop, clock, cursors, message boxes and the way out. A program
/// derives from it and adds its names, folders, settings files and controls.
class LApplicationBase : public LFrameworkApp, private RendererHost {
public:
    ~LApplicationBase() override;

    /// Also subscribes to NID_APP_EXIT_REQ, and binds Alt+F4 to it unless that key is taken.
    Result RunApplicationStartup() override;
    /// Makes the main window, hidden and empty, in the size that the skin gives the main control and at the place
    /// where it was last closed. Throws a runtime error when the skin has no such control.
    Result CreateMainWindow(RendererKind kind) override;
    /// Null until CreateMainWindow.
    const RCPtr<OSWindow>& GetMainWindow() const { return mMainWindow; }

    /// From now on a second start of the program brings the main window to the front. `instance` must outlive this.
    void ListenForSecondStarts(Platform::SingleInstance& instance);

    Result ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                               const RCPtr<LNotification>& notification) override;
    void SaveMainWindowPlacement(const LIntRect& clientRect) override;

    /// Makes a top control of the current skin, such as a dialog; null for an unknown name.
    RCPtr<LControl> CreateControl(const String& name, LRootWindow* rootWindow = nullptr) const;
    RCPtr<LControlDescriptor> FindControlDescriptor(const String& name) const override;
    RendererKind GetRendererKind() const override;
    Result RunModalWindow(const RCPtr<LControl>& control, bool systemMenu) override;
    Result OpenWindow(const RCPtr<LControl>& control, const WindowBoxes& boxes) override;
    Answer ShowMessageBox(const String& text, const String& caption, std::uint32_t type) override;

    Platform::KeyState IsKeyDown(Platform::VirtualKey key) const override;
    CursorHandle LoadCursor(const String& name) const override;
    int ShowCursor(bool show) override;
    Result SetCursorPos(const LIntPoint& position) override;

    double GetTime() override;
    std::uint32_t GetMilliseconds() const override;
    SystemTime GetSystemTime() const override;
    LIntRect GetWorkArea() const override;
    Result GetSystemFont(String& face, float& size, std::int32_t& style) const override;
    IIniFileManager& GetSettingsManager() override;
    String GetApplicationName() const override { return GetProductName(); }

protected:
    /// Loads the settings library from the program's folder.
    LApplicationBase(Platform::Desktop& desktop, RCPtr<LControlFactory> factory, RCPtr<LStringTable> frameworkStrings,
                     const String& commandLine);

    void RunMessageLoop() override;

    /// While this is false, NID_APP_EXIT_REQ is ignored.
    virtual bool CanExit() { return true; }
    /// The icon of every window; may be null.
    virtual RCPtr<LBitmap> LoadIcon() const = 0;
    /// Names the node of the user's settings that holds the main window's placement.
    virtual String GetMainWindowClassName() const = 0;

private:
    String GetDefaultFontFace() const override;
    void ShowOpenGLError(const String& messageKey) override;

    RCPtr<OSWindow> CreateNativeWindow(const Platform::WindowOptions& options) const;
    Result CreateRootWindow(const RCPtr<LControl>& control, bool modal, const WindowBoxes& boxes);
    LIntRect GetDesktopAreaAround(const LIntRect& window) const;
    String GetPlacementKey() const;
    LIntRect LoadMainWindowPlacement(const LIntRect& fromSkin, bool resizable);

    const RCPtr<LIniFileManager> mIniFileManager;
    RCPtr<OSWindow> mMainWindow;
    std::unique_ptr<Platform::EventSource> mSecondStarts;
    std::uint32_t mLastTickCount;
    std::chrono::milliseconds mElapsed{0};
    int mCursorShowCount = 0;
};

} // namespace Kio
