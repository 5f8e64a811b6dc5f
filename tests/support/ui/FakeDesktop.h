#pragma once

#include "platform/graphics/Image.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Desktop.h"
#include "platform/window/EventLoop.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <set>

namespace Testing {

class FakeDesktop;

/// A window without a display. Its fields show what the program has asked of it.
class FakeWindow final : public Platform::Window {
public:
    FakeWindow(FakeDesktop& desktop, const Platform::WindowOptions& wanted, Platform::WindowListener& events);
    ~FakeWindow() override;

    /// Paints if anything has been invalidated; true when it was.
    bool PaintIfInvalid();
    /// What the user does with the frame of the window.
    void ResizeByUser(Platform::PixelSize size);
    void MoveByUser(Platform::PixelPoint position);

    void Present(std::shared_ptr<const Platform::Image> image, std::span<const Platform::PixelRect> changed) override;
    void SetTitle(const std::string& text) override { title = text; }
    void SetIcon(const Platform::Image&) override { hasIcon = true; }
    void SetCursor(Platform::Cursor shape) override { cursor = shape; }
    Platform::PixelRect GetClientArea() const override { return area; }
    void SetClientArea(const Platform::PixelRect& rect) override { area = rect; }
    void SetSizeLimits(Platform::PixelSize minimum, Platform::PixelSize maximum) override;
    void SetVisible(bool show) override;
    bool IsVisible() const override { return visible; }
    void SetTopMost(bool on) override { topMost = on; }
    void SetModal(bool on) override { modal = on; }
    bool AcceptsInput() const override;
    void Activate() override;
    void Invalidate(const Platform::PixelRect&) override { invalid = true; }
    void PaintNow() override { PaintIfInvalid(); }

    const Platform::WindowOptions options;
    Platform::WindowListener& listener;
    std::string title = options.title;
    Platform::PixelRect area = options.area;
    Platform::PixelSize minimumSize;
    Platform::PixelSize maximumSize;
    Platform::Cursor cursor = Platform::Cursor::Arrow;
    bool hasIcon = false;
    bool visible = false;
    bool topMost = false;
    bool modal = false;
    std::atomic<bool> invalid = false;

    std::shared_ptr<const Platform::Image> frame; ///< Null until the first paint.
    int frameCount = 0;
    std::vector<Platform::PixelRect> lastChange; ///< What the last frame repainted.

private:
    FakeDesktop& mDesktop;
};

class FakeClipboard final : public Platform::Clipboard {
public:
    /// Another program copies a text, or something else such as a picture.
    void CopyElsewhere(std::optional<std::string> newText);

    std::uint32_t GetChangeCount() const override { return mChangeCount; }
    std::optional<std::string> ReadText() override;
    bool Write(std::optional<std::string> newText, std::function<void()> onReplaced) override;

    std::optional<std::string> text;
    bool refusesWrites = false;
    int readCount = 0;

private:
    void Replace(std::optional<std::string> newText, std::function<void()> onReplaced);

    std::uint32_t mChangeCount = 0;
    std::function<void()> mOnReplaced;
};

/// An event loop that never waits. A loop of the program's own, such as that of a modal window, plays the steps of a
/// script in place of a user, and throws a logic error when it would have to wait for more.
class FakeEventLoop final : public Platform::EventLoop {
public:
    explicit FakeEventLoop(FakeDesktop& desktop) : mDesktop(desktop) {}

    /// Adds a step to the script.
    void Schedule(Callback step) { mScript.push_back(std::move(step)); }
    /// Runs what was posted and serves the watched files; true when there was anything to do.
    bool HandlePendingEvents();
    /// Whether a real loop would be woken by a timer.
    bool HasTimer() const { return mTimerToken.use_count() > 1; }

    std::unique_ptr<Platform::EventSource> StartTimer(std::chrono::milliseconds period, Callback onTick) override;
    std::unique_ptr<Platform::EventSource> WatchFile(int descriptor, Callback onReadable) override;
    void Post(Callback work) override;

    /// Played whenever the script has run out, if set.
    Callback defaultStep;

private:
    struct Source;
    struct Watch;

    void HandleNextEvent() override;

    FakeDesktop& mDesktop;
    std::deque<Callback> mScript;
    std::vector<std::weak_ptr<Watch>> mWatches;
    const std::shared_ptr<int> mTimerToken = std::make_shared<int>(); ///< Each timer holds a copy.
    std::mutex mPostedLock;
    std::vector<Callback> mPosted;
};

/// A desktop without a display, whose clock stands still and whose user is the test. A window gets the focus when it
/// is shown, and loses it for the length of a message box or a file chooser. While one of those is open, no window
/// takes input, and the user answers once the windows have taken in what was posted and have painted.
class FakeDesktop final : public Platform::Desktop {
public:
    using Files = std::vector<std::filesystem::path>;

    /// In the order of creation.
    const std::vector<FakeWindow*>& GetWindows() const { return mWindows; }
    FakeWindow* GetFocusedWindow() const { return mFocused; }
    /// Null stands for a window of another program.
    void Focus(FakeWindow* window);
    /// Paints every visible window that needs it; true when any did.
    bool PaintWindows();

    FakeEventLoop& GetEventLoop() override { return loop; }
    FakeClipboard& GetClipboard() override { return clipboard; }
    std::unique_ptr<Platform::Window> CreateWindow(const Platform::WindowOptions& options,
                                                   Platform::WindowListener& listener) override;
    Platform::PixelRect GetWorkArea() const override { return workArea; }
    Platform::PixelRect GetScreenArea() const override { return screenArea; }
    int GetDpi() const override { return dpi; }
    std::optional<Platform::SystemFont> GetSystemFont() const override { return systemFont; }
    std::uint32_t GetMilliseconds() const override { return milliseconds; }
    Platform::PixelPoint GetPointerPosition() const override { return pointer; }
    bool MovePointer(Platform::PixelPoint position) override;
    void SetPointerVisible(bool visible) override { pointerVisible = visible; }
    Platform::KeyState GetKeyState(Platform::VirtualKey key) const override { return {keysDown.contains(key)}; }
    Platform::Answer ShowMessageBox(const Platform::MessageBox& box, Platform::Window* owner,
                                    const Platform::EventLoop::IdleHook& onIdle) override;
    Files ChooseFiles(const Platform::FileChooser& chooser, Platform::Window* owner,
                      const Platform::EventLoop::IdleHook& onIdle) override;
    bool OpenDocument(const std::filesystem::path& file) override;

    FakeEventLoop loop{*this};
    FakeClipboard clipboard;
    Platform::PixelRect screenArea{0, 0, 2560, 1600};
    Platform::PixelRect workArea{0, 0, 2560, 1560};
    int dpi = Platform::kStandardDpi;
    std::optional<Platform::SystemFont> systemFont{{"Liberation Sans", 9}};
    /// Starts just before it wraps around, which every timer has to survive.
    std::uint32_t milliseconds = 0xFFFFFF00;
    Platform::PixelPoint pointer{-1000, -1000};
    bool pointerVisible = true;
    std::set<Platform::VirtualKey> keysDown;

    std::vector<Platform::MessageBox> messageBoxes;  ///< Every box that was shown.
    std::deque<Platform::Answer> answers;            ///< For the next boxes; without one the answer is Ok.
    std::vector<Platform::FileChooser> fileChoosers; ///< Every chooser that was shown.
    std::deque<Files> fileChoices;                   ///< For the next choosers; without one the user cancels.
    /// Runs as the user reads a box.
    std::function<void(const Platform::MessageBox&)> onMessageBox;
    Platform::Window* lastDialogOwner = nullptr;
    Files openedDocuments; ///< Opening succeeds for a file that exists, while there is a viewer.
    bool hasDocumentViewer = true;

private:
    friend class FakeWindow;

    void Forget(FakeWindow& window);
    /// Gives the focus to the topmost window once the program next handles events.
    void ReturnFocusLater();
    /// Plays the event loop behind the dialog until it has nothing left to do, then `read`.
    void RunSystemDialog(Platform::Window* owner, const Platform::EventLoop::IdleHook& onIdle,
                         const std::function<void()>& read);

    std::vector<FakeWindow*> mWindows;
    FakeWindow* mFocused = nullptr;
    int mOpenDialogs = 0;
};

} // namespace Testing
