#pragma once

#include "platform/window/Dialogs.h"
#include "platform/window/EventLoop.h"

#include <gtk/gtk.h>

namespace Platform {

/// The program's own event loop, which a dialog runs while it is open.
struct DialogLoop {
    EventLoop& loop;
    const EventLoop::IdleHook& onIdle;
};

Answer RunMessageBox(const MessageBox& box, GtkWindow* owner, const DialogLoop& loop);

std::vector<std::filesystem::path> RunFileChooser(const FileChooser& chooser, GtkWindow* owner, const DialogLoop& loop);

} // namespace Platform
