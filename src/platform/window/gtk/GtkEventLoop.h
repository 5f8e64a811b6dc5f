#pragma once

#include "platform/window/EventLoop.h"

#include <glib.h>

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// The event loop on GLib's default main context.
class GtkEventLoop final : public EventLoop {
public:
    std::unique_ptr<EventSource> StartTimer(std::chrono::milliseconds period, Callback onTick) override;
    std::unique_ptr<EventSource> WatchFile(int descriptor, Callback onReadable) override;
    void Post(Callback work) override;

    bool IsUiThread() const { return std::this_thread::get_id() == mUiThread; }

    /// Runs `work` for a C caller. The first exception is kept for RethrowFailure.
    template <typename Work>
    void Guard(Work&& work) noexcept
    {
        try {
            work();
        } catch (...) {
            if (!mFailure)
                mFailure = std::current_exception();
        }
    }

    void RethrowFailure();

private:
    void HandleNextEvent() override;
    std::unique_ptr<EventSource> Attach(GSource* source, GSourceFunc dispatch, Callback callback);
    bool RunPostedWork();

    const std::thread::id mUiThread = std::this_thread::get_id();
    std::exception_ptr mFailure;

    std::mutex mPostedLock;
    std::vector<Callback> mPosted;
};

} // namespace Platform
