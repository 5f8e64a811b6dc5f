/*
 * Stands in for the window system: windows, clipboard, event loop and dialogs live in memory, and
 * scripted steps play the user. HandleNextEvent does one kind of work per call, first pending
 * events, then painting, then the next step. Windows register themselves with the desktop in order
 * of creation, and that order decides which modal window blocks the others and where focus
 * returns. Dialogs run the idle hook until the application settles, then take a queued answer.
 */
#include "support/ui/FakeDesktop.h"

#include "kioframework/objectbase/ScopeExit.h"

#include <poll.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Testing {
namespace {

template <class T>
T TakeFirstOr(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

// FakeWindow

FakeWindow::FakeWindow(FakeDesktop& desktop, const Platform::WindowOptions& wanted, Platform::WindowListener& events)
    : options(wanted), listener(events), mDesktop(desktop)
{
    desktop.mWindows.push_back(this);
}

FakeWindow::~FakeWindow()
{
    mDesktop.Forget(*this);
}

bool FakeWindow::PaintIfInvalid()
{
    // A hidden window keeps its flag and is painted once shown. The flag is cleared before
    // OnPaint, so an invalidation made while painting leads to another paint.
    if (!visible || !invalid.exchange(false))
        return false;
    listener.OnPaint();
    return true;
}

void FakeWindow::ResizeByUser(Platform::PixelSize size)
{
    // The area is updated first, so a listener that asks for it during OnSize sees the new size.
    // The limits from SetSizeLimits are not applied.
    area = {area.x, area.y, size.width, size.height};
    invalid = true;
    listener.OnSize(size);
}

void FakeWindow::MoveByUser(Platform::PixelPoint position)
{
    area = {position.x, position.y, area.width, area.height};
    listener.OnMove();
}

void FakeWindow::Present(std::shared_ptr<const Platform::Image> image, std::span<const Platform::PixelRect> changed)
{
    frame = std::move(image);
    lastChange.assign(changed.begin(), changed.end());
    ++frameCount;
}

void FakeWindow::SetSizeLimits(Platform::PixelSize minimum, Platform::PixelSize maximum)
{
    minimumSize = minimum;
    maximumSize = maximum;
}

void FakeWindow::SetVisible(bool show)
{
    // Showing a visible window or hiding a hidden one does nothing, not even a repaint.
    if (std::exchange(visible, show) == show)
        return;

    invalid = true;
    if (show && options.kind != Platform::WindowKind::Splash)
        Activate();
    else if (mDesktop.mFocused == this)
        mDesktop.Focus(nullptr);
}

bool FakeWindow::AcceptsInput() const
{
    if (mDesktop.mOpenDialogs > 0)
        return false;
    const auto& windows = mDesktop.mWindows;
    // The modal window created last wins. With a main window, a modal dialog and a later tool
    // window, only the dialog accepts input.
    const auto top = std::find_if(windows.rbegin(), windows.rend(), [](FakeWindow* each) { return each->modal; });
    return top == windows.rend() || *top == this;
}

void FakeWindow::Activate()
{
    if (visible && AcceptsInput())
        mDesktop.Focus(this);
}

// FakeClipboard

void FakeClipboard::CopyElsewhere(std::optional<std::string> newText)
{
    ++mChangeCount;
    Replace(std::move(newText), nullptr);
}

std::optional<std::string> FakeClipboard::ReadText()
{
    ++readCount;
    return text;
}

bool FakeClipboard::Write(std::optional<std::string> newText, std::function<void()> onReplaced)
{
    // A refused write leaves the old text and its owner's callback in place.
    if (!refusesWrites)
        Replace(std::move(newText), std::move(onReplaced));
    return !refusesWrites;
}

void FakeClipboard::Replace(std::optional<std::string> newText, std::function<void()> onReplaced)
{
    text = std::move(newText);
    // Text and callback are both replaced before the former owner is told, so it finds the new
    // contents if it looks at the clipboard.
    if (const auto tellFormerOwner = std::exchange(mOnReplaced, std::move(onReplaced)))
        tellFormerOwner();
}

// FakeEventLoop

struct FakeEventLoop::Source : Platform::EventSource {
    explicit Source(std::shared_ptr<void> state) : held(std::move(state)) {}

    // For a file this is the only lasting owner of the Watch, since the loop keeps a weak pointer.
    // Destroying the source therefore ends the watching.
    std::shared_ptr<void> held;
};

struct FakeEventLoop::Watch {
    int descriptor;
    Callback onReadable;
};

std::unique_ptr<Platform::EventSource> FakeEventLoop::StartTimer(std::chrono::milliseconds, Callback)
{
    // No time passes of itself; UiDriver::AdvanceTime runs the idle passes that a timer would cause.
    return std::make_unique<Source>(mTimerToken);
}

std::unique_ptr<Platform::EventSource> FakeEventLoop::WatchFile(int descriptor, Callback onReadable)
{
    const auto watch = std::make_shared<Watch>(Watch{descriptor, std::move(onReadable)});
    mWatches.push_back(watch);
    return std::make_unique<Source>(watch);
}

void FakeEventLoop::Post(Callback work)
{
    const std::scoped_lock lock(mPostedLock);
    mPosted.push_back(std::move(work));
}

bool FakeEventLoop::HandlePendingEvents()
{
    std::vector<Callback> due;
    {
        const std::scoped_lock lock(mPostedLock);
        // The work runs outside the lock, so a callback may call Post without deadlock. What it
        // posts waits for the next pass.
        due.swap(mPosted);
    }
    for (const std::weak_ptr<Watch>& entry : mWatches) {
        if (const auto watch = entry.lock()) {
            // A timeout of zero only asks whether the file is ready and never blocks.
            if (pollfd file{watch->descriptor, POLLIN, 0}; poll(&file, 1, 0) > 0)
                due.push_back(watch->onReadable);
        }
    }
    for (const Callback& work : due)
        work();
    return !due.empty();
}

void FakeEventLoop::HandleNextEvent()
{
    // A user step runs only when nothing is pending and no window needed painting, so it meets a
    // settled screen.
    if (HandlePendingEvents() || mDesktop.PaintWindows())
        return;

    const Callback step = TakeFirstOr(mScript, defaultStep);
    // Throwing makes the test fail where a real loop would wait forever.
    if (!step)
        throw std::logic_error("An event loop waits for the user, but no step is scheduled");
    step();
}

// FakeDesktop

void FakeDesktop::Focus(FakeWindow* window)
{
    if (window == mFocused)
        return;
    // No window has the focus while the former one handles its loss.
    if (FakeWindow* former = std::exchange(mFocused, nullptr))
        former->listener.OnKillFocus();
    mFocused = window;
    if (window)
        window->listener.OnSetFocus();
}

bool FakeDesktop::PaintWindows()
{
    bool painted = false;
    // An index is used because OnPaint may open or close windows, which would invalidate
    // iterators.
    for (std::size_t index = 0; index < mWindows.size(); ++index)
        painted |= mWindows[index]->PaintIfInvalid();
    return painted;
}

std::unique_ptr<Platform::Window> FakeDesktop::CreateWindow(const Platform::WindowOptions& options,
                                                            Platform::WindowListener& listener)
{
    return std::make_unique<FakeWindow>(*this, options, listener);
}

void FakeDesktop::Forget(FakeWindow& window)
{
    std::erase(mWindows, &window);
    if (mFocused == &window) {
        // The window is being destroyed, so its listener gets no OnKillFocus.
        mFocused = nullptr;
        ReturnFocusLater();
    }
}

void FakeDesktop::ReturnFocusLater()
{
    loop.Post([this] {
        // Goes from the newest window to the oldest and stops once one has the focus. Activate
        // passes over hidden and blocked windows; if something took the focus in the meantime,
        // nothing happens.
        for (std::size_t index = mWindows.size(); index-- > 0 && !mFocused;)
            mWindows[index]->Activate();
    });
}

bool FakeDesktop::MovePointer(Platform::PixelPoint position)
{
    pointer = position;
    return true;
}

void FakeDesktop::RunSystemDialog(Platform::Window* owner, const Platform::EventLoop::IdleHook& onIdle,
                                  const std::function<void()>& read)
{
    lastDialogOwner = owner;
    Focus(nullptr);
    ++mOpenDialogs;
    // Runs even if the hook or `read` throws; otherwise the count would stay up and no window
    // would accept input again.
    const Kio::ScopeExit close([this] {
        --mOpenDialogs;
        ReturnFocusLater();
    });
    do {
        // The hook is called with 0, 1, 2 and so on until it returns false. Events or painting may
        // create new idle work, so the passes then start over from 0.
        for (int count = 0; onIdle(count); ++count) {
        }
    } while (loop.HandlePendingEvents() || PaintWindows());
    // The dialog still counts as open here, so windows refuse activation while it is read.
    read();
}

Platform::Answer FakeDesktop::ShowMessageBox(const Platform::MessageBox& box, Platform::Window* owner,
                                             const Platform::EventLoop::IdleHook& onIdle)
{
    messageBoxes.push_back(box);
    RunSystemDialog(owner, onIdle, [&] {
        if (onMessageBox)
            onMessageBox(box);
    });
    // Taken after the dialog has run, so onMessageBox can still queue the answer to this very box.
    return TakeFirstOr(answers, Platform::Answer::Ok);
}

FakeDesktop::Files FakeDesktop::ChooseFiles(const Platform::FileChooser& chooser, Platform::Window* owner,
                                            const Platform::EventLoop::IdleHook& onIdle)
{
    fileChoosers.push_back(chooser);
    RunSystemDialog(owner, onIdle, [] {});
    return TakeFirstOr(fileChoices, {});
}

bool FakeDesktop::OpenDocument(const std::filesystem::path& file)
{
    // The request is recorded even when opening fails.
    openedDocuments.push_back(file);
    return hasDocumentViewer && std::filesystem::exists(file);
}

} // namespace Testing
