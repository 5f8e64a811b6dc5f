#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

/// Keeps a timer or a file watch going for as long as it lives.
class EventSource {
public:
    virtual ~EventSource() = default;
};

/// The event loop of the UI thread. Everything but Post belongs to that thread.
///
/// An exception thrown by a listener or callback never unwinds through the window system: it is caught where it
/// was called and thrown again from RunUntil.
class EventLoop {
public:
    using Callback = std::function<void()>;

    /// Called after every event with 0, then with 1, 2, ... for as long as it answers true.
    using IdleHook = std::function<bool(int count)>;
    /// For a loop behind which nothing of the program may run, such as that of a box that reports a failure.
    static bool NoIdleWork(int /*count*/) { return false; }

    virtual ~EventLoop() = default;

    /// Alternates idle work and events until `finished` answers true. Answers false when Quit ended it instead.
    /// Calls may nest, as the system's own dialogs do while they are open.
    bool RunUntil(const std::function<bool()>& finished, const IdleHook& onIdle);

    /// Ends every loop that is running, or the next one to start when none is.
    void Quit() { mQuitting = true; }

    /// Calls `onTick` once every period. A timer without a callback merely wakes the loop.
    [[nodiscard]] virtual std::unique_ptr<EventSource> StartTimer(std::chrono::milliseconds period,
                                                                  Callback onTick) = 0;

    /// Calls `onReadable` whenever the file descriptor has something to read.
    [[nodiscard]] virtual std::unique_ptr<EventSource> WatchFile(int descriptor, Callback onReadable) = 0;

    /// Has the UI thread call `work` when it next handles events. May be called on any thread.
    virtual void Post(Callback work) = 0;

protected:
    /// Waits for something to happen and handles it.
    virtual void HandleNextEvent() = 0;

private:
    int mDepth = 0;
    bool mQuitting = false;
};

} // namespace Platform
