#pragma once

#include "platform/window/Clipboard.h"

#include <gtk/gtk.h>

namespace Platform {

class GtkEventLoop;

/// The CLIPBOARD selection.
class GtkSystemClipboard final : public Clipboard {
public:
    explicit GtkSystemClipboard(GtkEventLoop& loop);
    ~GtkSystemClipboard() override;

    GtkSystemClipboard(const GtkSystemClipboard&) = delete;
    GtkSystemClipboard& operator=(const GtkSystemClipboard&) = delete;

    std::uint32_t GetChangeCount() const override;
    std::optional<std::string> ReadText() override;
    bool Write(std::optional<std::string> text, std::function<void()> onReplaced) override;

private:
    /// What one write has put on the clipboard. GTK owns it until it is replaced.
    struct Offer;

    static void OnOwnerChange(GtkClipboard*, GdkEvent*, GtkSystemClipboard* self);
    static void OnOfferRequested(GtkClipboard*, GtkSelectionData* selection, guint, gpointer offer);
    static void OnOfferReplaced(GtkClipboard*, gpointer offer);

    GtkEventLoop& mLoop;
    GtkClipboard* const mClipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    Offer* mOffer = nullptr; ///< Null while the clipboard is another program's.
    bool mWriting = false;
    mutable std::uint32_t mChangeCount = 1;
};

} // namespace Platform
