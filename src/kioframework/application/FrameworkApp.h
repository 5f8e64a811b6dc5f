#pragma once

#include "kioframework/application/Cursors.h"
#include "kioframework/application/MessageBox.h"
#include "kioframework/controlbase/skin/ControlDescriptor.h"
#include "kioframework/notification/NotificationClient.h"
#include "kioframework/settings/IIniFileManager.h"
#include "kioframework/utilities/storage/Geometry.h"
#include "platform/window/EventLoop.h"
#include "platform/window/Input.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {
class Desktop;
class EventSource;
class Window;
} // namespace Platform

namespace Kio {

class IStatusBar;
class LClipboard;
class LControlFactory;
class LFont;
class LGlobalHotKeyManager;
class LRenderer;
class LRootWindow;
enum class RendererKind;

/// Sent to the default center to end the application. No parameter.
inline constexpr NotificationId NID_APP_EXIT_REQ{L"NID_APP_EXIT_REQ"};

/// The framework's texts for a failure that ends the program.
inline constexpr const wchar_t* kStartupErrorKey = L"STARTUP_ERROR";
inline constexpr const wchar_t* kStartupErrorCaptionKey = L"STARTUP_ERROR_CAPTION";

/// The name by which skins ask for a class of control, and what makes one.
struct ControlClass {
    const wchar_t* name;
    ControlCreateFunction create;
};

enum class FolderId { Program, Resources, ApplicationData, UserData, Documents };

enum class SettingsFileKind { Application, User };

/// Coordinated universal time.
struct SystemTime {
    int year = 0;
    int month = 0;     ///< From 1.
    int dayOfWeek = 0; ///< From 0 for Sunday.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

/// The boxes in the title bar of a window. Any of them brings the close box along.
struct WindowBoxes {
    bool systemMenu = false;
    bool minimize = false;
    bool maximize = false;
};

/// The one application object. It holds the control factory, the string tables, the root windows, the global hot
/// keys and the clipboard, applies skins and runs the idle pass. A program derives from LApplicationBase, which
/// supplies the operations that stand on the desktop.
///
/// Its life: RunApplicationStartup, CreateMainWindow, RunApplication, RunApplicationShutdown. For the UI thread only.
class LFrameworkApp : public virtual LNotificationClient {
public:
    using RootWindows = std::vector<RCPtr<LRootWindow>>;

    ~LFrameworkApp() override;

    /// Throws a runtime error when there is no application.
    static LFrameworkApp& Get();
    /// Null when there is no application.
    static LFrameworkApp* Find();

    /// The cursor of a CursorName.
    static CursorHandle GetCursorHandle(const String& name);

    // Life

    /// Registers the stock controls and the global hot keys and applies the saved skin. E_FAIL when any of it throws.
    virtual Result RunApplicationStartup();
    virtual Result CreateMainWindow(RendererKind kind) = 0;
    /// Runs the message loop. An exception that ends it is reported in a message box and gives E_FAIL.
    virtual Result RunApplication();
    /// Closes the windows that are still open and releases the factory, the hot keys and the clipboard.
    virtual Result RunApplicationShutdown();
    /// True from the first NID_APP_EXIT_REQ on.
    virtual bool IsExiting() const { return mExiting; }

    /// Delivers what was posted to the centers, then runs each root window's idle step. True while more is queued.
    virtual bool OnIdle(bool firstPass);
    /// OnIdle as the hook of an event loop: at most three passes for each event. For as long as there is idle work
    /// left, which includes every timer of the controls, it has the loop woken about thirty times a second.
    bool OnIdleCount(int count);
    /// OnIdleCount as the hook of the loop that runs while a modal window, a message box or a file chooser is open.
    /// What is posted meanwhile is delivered, but not by a queue whose delivery opened it.
    Platform::EventLoop::IdleHook GetModalIdleHook();

    Result ReceiveNotification(const RCPtr<LNotificationDistributor>& sender,
                               const RCPtr<LNotification>& notification) override;
    Result Detach() override;

    // Hooks

    virtual Result ParseCommandLine(const NarrowString& /*commandLine*/) { return S_OK; }
    virtual Result ApplyCommandLine(const NarrowString& /*commandLine*/) { return S_OK; }
    /// Receives the command line of a second start of the program.
    virtual Result OnInstanceText(const String& /*commandLine*/) { return S_OK; }
    /// The system is about to sleep, or has woken up; the answer says whether the application agrees.
    virtual bool OnPowerEvent(std::uint32_t /*event*/, std::intptr_t /*data*/) { return true; }
    /// The main window is about to be destroyed; its client area is given in screen coordinates.
    virtual void SaveMainWindowPlacement(const LIntRect& /*clientRect*/) {}

    // What the application holds

    Platform::Desktop& GetDesktop() const { return mDesktop; }
    const NarrowString& GetCommandLine() const { return mCommandLine; }
    /// These three throw a runtime error after RunApplicationShutdown.
    LControlFactory& GetControlFactory() const;
    LGlobalHotKeyManager& GetHotKeyManager() const;
    LClipboard& GetClipboard() const;
    /// The framework's own texts. May be null.
    const RCPtr<LStringTable>& GetFrameworkStringTable() const { return mFrameworkStrings; }
    /// The program's texts and global hot keys. May be null.
    const RCPtr<LStringTable>& GetApplicationStringTable() const { return mApplicationStrings; }
    /// The system font as the current skin adjusts it. Null until a skin is set.
    const ConstRCPtr<LFont>& GetDefaultFont() const { return mDefaultFont; }

    // Skins

    /// The index that the user's settings hold; 0 without them.
    virtual std::int32_t GetCurrentSkinIndex();
    /// Gives every root window the skin and saves its index. E_INVALIDARG when there is no such skin.
    virtual Result SetSkin(std::int32_t index);
    virtual RCPtr<LControlDescriptor> FindControlDescriptor(const String& name) const = 0;

    // Root windows

    /// In the order of opening: the first is the main window.
    const RootWindows& GetRootWindows() const { return mRootWindows; }
    RCPtr<LRootWindow> GetMainRootWindow() const;
    /// The last of those that are active; null when none is.
    RCPtr<LRootWindow> GetActiveRootWindow() const;
    /// The window that new windows and boxes belong to; null only when there is none at all.
    RCPtr<LRootWindow> GetActiveOrMainRootWindow() const;
    /// That window's handle, or null.
    Platform::Window* GetOwnerWindow() const;
    virtual void AddRootWindow(const RCPtr<LRootWindow>& window);
    virtual void RemoveRootWindow(const RCPtr<LRootWindow>& window);

    /// The main window's; null without one.
    virtual RCPtr<LRenderer> GetRenderer() const;
    virtual RendererKind GetRendererKind() const = 0;

    /// Shows a top control in a modal window of its own until that closes. Gives the result that was passed to
    /// LRootWindow::RequestClose, or E_FAIL when no window can be made.
    virtual Result RunModalWindow(const RCPtr<LControl>& control, bool systemMenu) = 0;
    /// Puts a top control in a window of its own, not yet shown. Gives its index among the root windows, or E_FAIL.
    virtual Result OpenWindow(const RCPtr<LControl>& control, const WindowBoxes& boxes) = 0;
    /// `type` is made of MessageBoxType values.
    virtual Answer ShowMessageBox(const String& text, const String& caption, std::uint32_t type) = 0;

    // Status text. Without a main window or a status bar these give E_FAIL.

    /// Null: the framework puts up no status bar of its own.
    virtual RCPtr<IStatusBar> GetStatusBar() const;
    /// With `atOnce` the text is shown immediately, otherwise at the next idle pass.
    Result SetStatusText(const String& text, bool atOnce);
    /// Shows the status bar's present text again.
    Result ResetStatusText(bool atOnce);

    // Pointer and keyboard

    /// In screen coordinates.
    virtual LIntPoint GetCursorPosition() const;
    virtual Platform::MouseButtons GetMouseButtons() const;
    virtual Platform::KeyState IsKeyDown(Platform::VirtualKey key) const = 0;
    virtual CursorHandle LoadCursor(const String& name) const = 0;
    /// Counts up or down from 0 and gives the new count; the pointer is hidden while that is negative.
    virtual int ShowCursor(bool show) = 0;
    virtual Result SetCursorPos(const LIntPoint& position) = 0;

    // The system

    /// Seconds since the application was made.
    virtual double GetTime() = 0;
    /// Wraps around: use unsigned differences only.
    virtual std::uint32_t GetMilliseconds() const = 0;
    virtual SystemTime GetSystemTime() const = 0;
    virtual LIntRect GetWorkArea() const = 0;
    /// The size is in points and the style is made of FontStyle bits.
    virtual Result GetSystemFont(String& face, float& size, std::int32_t& style) const = 0;
    virtual std::int32_t GetLocaleId() const = 0;
    virtual String GetFolder(FolderId id) const = 0;

    virtual IIniFileManager& GetSettings() { return GetSettingsManager(); }
    virtual IIniFileManager& GetSettingsManager() = 0;
    /// 0 when there is no such file.
    virtual IniFileHandle GetSettingsFile(SettingsFileKind kind) = 0;

    // The program

    virtual String GetCompanyName() const = 0;
    virtual String GetProductName() const = 0;
    virtual String GetProductVersion() const = 0;
    virtual String GetVersionTag() const = 0;
    virtual String GetApplicationName() const = 0;
    /// The skin's name for the control that fills the main window.
    virtual String GetMainControlName() const = 0;

protected:
    /// The desktop must outlive the application.
    LFrameworkApp(Platform::Desktop& desktop, RCPtr<LControlFactory> factory, RCPtr<LStringTable> frameworkStrings,
                  const String& commandLine);

    /// The stock controls are built on this layer, so the program hands their table down: see StockControls.h.
    virtual std::span<const ControlClass> GetStockControlClasses() const = 0;
    /// Throws when the factory refuses one.
    void RegisterControlClasses(std::span<const ControlClass> classes);

    virtual void OnBeforeRun() {}
    virtual void RunMessageLoop() = 0;

private:
    void ApplySavedSkin();
    void ApplySkinTo(LRootWindow& window);
    void ReportMessageLoopFailure();
    void CloseRootWindows();
    void PlanWakeUps();

    Platform::Desktop& mDesktop;
    RCPtr<LControlFactory> mControlFactory;
    const NarrowString mCommandLine;
    const RCPtr<LStringTable> mFrameworkStrings;
    const RCPtr<LStringTable> mApplicationStrings;
    RCPtr<LGlobalHotKeyManager> mHotKeyManager;
    RCPtr<LClipboard> mClipboard;
    ConstRCPtr<LFont> mDefaultFont;
    RootWindows mRootWindows;
    std::unique_ptr<Platform::EventSource> mWakeUpTimer;
    bool mExiting = false;
};

/// The text of a key in the application's string table; empty when there is none.
String GetString(const String& key);

} // namespace Kio
