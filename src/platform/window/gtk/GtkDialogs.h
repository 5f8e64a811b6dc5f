#pragma once

#include "platform/window/Dialogs.h"

#include <gtk/gtk.h>

namespace Platform {

Answer RunMessageBox(const MessageBox& box, GtkWindow* owner);

std::vector<std::filesystem::path> RunFileChooser(const FileChooser& chooser, GtkWindow* owner);

} // namespace Platform
