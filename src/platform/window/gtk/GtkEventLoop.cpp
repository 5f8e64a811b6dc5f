/*
 * Runs timers, file watches and posted work on GLib's default main context. Each source owns its
 * callback, and the returned EventSource detaches the source when it is destroyed. Callbacks run
 * through Guard, because an exception must not unwind through GLib's C frames; HandleNextEvent
 * rethrows the first one kept once control is back in C++.
 */
#include "platform/window/gtk/GtkEventLoop.h"

#include <glib-unix.h>

#include <utility>

namespace Platform {
namespace {

class AttachedSource final : public EventSource {
public:
    explicit AttachedSource(GSource* source) : mSource(source) {}
    AttachedSource(const AttachedSource&) = delete;
    AttachedSource& operator=(const AttachedSource&) = delete;

    ~AttachedSource() override
    {
        // The context holds a reference of its own, so g_source_unref alone would leave the source
        // firing.
        g_source_destroy(mSource);
        g_source_unref(mSource);
    }

private:
    GSource* mSource;
};

/// Owned by its source, which GLib keeps alive while the callback runs, even if that drops the EventSource.
struct SourceCallback {
    GtkEventLoop& loop;
    EventLoop::Callback callback;
};

gboolean DispatchTimer(gpointer data)
{
    const auto& [loop, callback] = *static_cast<SourceCallback*>(data);
    if (callback)
        loop.Guard(callback);
    return G_SOURCE_CONTINUE;
}

gboolean DispatchFile(int /*descriptor*/, GIOCondition, gpointer data)
{
    return DispatchTimer(data);
}

} // namespace

std::unique_ptr<EventSource> GtkEventLoop::StartTimer(std::chrono::milliseconds period, Callback onTick)
{
    return Attach(g_timeout_source_new(static_cast<guint>(period.count())), DispatchTimer, std::move(onTick));
}

std::unique_ptr<EventSource> GtkEventLoop::WatchFile(int descriptor, Callback onReadable)
{
    return Attach(g_unix_fd_source_new(descriptor, G_IO_IN), G_SOURCE_FUNC(DispatchFile), std::move(onReadable));
}

std::unique_ptr<EventSource> GtkEventLoop::Attach(GSource* source, GSourceFunc dispatch, Callback callback)
{
    auto attached = std::make_unique<AttachedSource>(source);
    g_source_set_callback(source, dispatch, new SourceCallback{*this, std::move(callback)},
                          [](gpointer data) { delete static_cast<SourceCallback*>(data); });
    g_source_attach(source, nullptr);
    return attached;
}

void GtkEventLoop::Post(Callback work)
{
    {
        const std::scoped_lock lock(mPostedLock);
        mPosted.push_back(std::move(work));
    }
    // The loop may be blocked in g_main_context_iteration, which adding to mPosted does not end.
    g_main_context_wakeup(nullptr);
}

void GtkEventLoop::HandleNextEvent()
{
    RethrowFailure();
    // A wake-up that one of the system's dialogs has used up must not leave posted work waiting.
    const bool worked = RunPostedWork();
    // Blocks only when no posted work ran, so that HandleNextEvent returns soon after running
    // some.
    g_main_context_iteration(nullptr, !worked);
    RethrowFailure();
}

bool GtkEventLoop::RunPostedWork()
{
    std::vector<Callback> posted;
    {
        const std::scoped_lock lock(mPostedLock);
        if (mPosted.empty())
            return false;
        // Swapped out so that the work runs without the lock and may call Post itself; what it
        // posts waits for the next round.
        posted.swap(mPosted);
    }
    for (const Callback& work : posted)
        Guard(work);
    return true;
}

void GtkEventLoop::RethrowFailure()
{
    // Cleared before the throw, so that a failure is reported once.
    if (mFailure)
        std::rethrow_exception(std::exchange(mFailure, nullptr));
}

} // namespace Platform
