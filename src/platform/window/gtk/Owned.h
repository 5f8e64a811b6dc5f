#pragma once

#include <gtk/gtk.h>

#include <memory>

namespace Platform {

/// Owns something that a C library hands out and takes back through the function `Free`.
template <typename T, auto Free>
struct FreeWith {
    void operator()(T* pointer) const { Free(pointer); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<T, Free>>;

template <typename T>
using OwnedObject = Owned<T, g_object_unref>;
using OwnedText = Owned<gchar, g_free>;
using OwnedTopLevel = Owned<GtkWidget, gtk_widget_destroy>;

} // namespace Platform
