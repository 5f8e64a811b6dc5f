#include "platform/window/gtk/GtkSystemClipboard.h"

#include "platform/window/gtk/GtkEventLoop.h"
#include "platform/window/gtk/Owned.h"

#include <vector>

namespace Platform {
namespace {

/// Stands for content that only this program understands; a selection cannot be offered in no format at all.
constexpr char kPrivateFormat[] = "application/x-kio-object";

/// Holds the user's input back while GTK waits for another program, so that the caller is not re-entered.
class InputHold {
public:
    InputHold() { gdk_event_handler_set(Filter, this, nullptr); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    ~InputHold()
    {
        gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
        for (const auto& event : mHeld)
            gdk_event_put(event.get());
    }

private:
    static void Filter(GdkEvent* event, gpointer self)
    {
        switch (event->type) {
        case GDK_SELECTION_CLEAR:
        case GDK_SELECTION_REQUEST:
        case GDK_SELECTION_NOTIFY:
        case GDK_PROPERTY_NOTIFY:
        case GDK_OWNER_CHANGE:
        case GDK_EXPOSE:
            gtk_main_do_event(event);
            break;
        default:
            static_cast<InputHold*>(self)->mHeld.emplace_back(gdk_event_copy(event));
        }
    }

    std::vector<Owned<GdkEvent, gdk_event_free>> mHeld;
};

} // namespace

struct GtkSystemClipboard::Offer {
    GtkSystemClipboard& clipboard;
    std::optional<std::string> text;
    std::function<void()> onReplaced;
};

GtkSystemClipboard::GtkSystemClipboard(GtkEventLoop& loop) : mLoop(loop)
{
    g_signal_connect(mClipboard, "owner-change", G_CALLBACK(OnOwnerChange), this);
}

GtkSystemClipboard::~GtkSystemClipboard()
{
    g_signal_handlers_disconnect_by_data(mClipboard, this);
    // Where a clipboard manager runs, it keeps copied text after the program has ended.
    if (mOffer && mOffer->text)
        gtk_clipboard_store(mClipboard);
    if (mOffer)
        gtk_clipboard_clear(mClipboard);
}

std::uint32_t GtkSystemClipboard::GetChangeCount() const
{
    // Without notice of changes, another program's clipboard may be new at any time.
    if (!mOffer && !gdk_display_supports_selection_notification(gdk_display_get_default()))
        ++mChangeCount;
    return mChangeCount;
}

std::optional<std::string> GtkSystemClipboard::ReadText()
{
    if (mOffer)
        return mOffer->text;

    const InputHold hold;
    const OwnedText text(gtk_clipboard_wait_for_text(mClipboard));
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

bool GtkSystemClipboard::Write(std::optional<std::string> text, std::function<void()> onReplaced)
{
    const Owned<GtkTargetList, gtk_target_list_unref> formats(gtk_target_list_new(nullptr, 0));
    if (text)
        gtk_target_list_add_text_targets(formats.get(), 0);
    else
        gtk_target_list_add(formats.get(), gdk_atom_intern_static_string(kPrivateFormat), 0, 0);

    std::unique_ptr<Offer> offer(new Offer{*this, std::move(text), std::move(onReplaced)});
    int count = 0;
    GtkTargetEntry* table = gtk_target_table_new_from_list(formats.get(), &count);
    mWriting = true;
    const bool taken = gtk_clipboard_set_with_data(mClipboard, table, static_cast<guint>(count), OnOfferRequested,
                                                   OnOfferReplaced, offer.get());
    mWriting = false;
    gtk_target_table_free(table, count);

    if (taken) {
        mOffer = offer.release();
        gtk_clipboard_set_can_store(mClipboard, nullptr, 0);
    }
    return taken;
}

void GtkSystemClipboard::OnOwnerChange(GtkClipboard*, GdkEvent*, GtkSystemClipboard* self)
{
    // The notice of our own write arrives here too. Losing the clipboard is counted when the offer is replaced.
    if (!self->mOffer)
        ++self->mChangeCount;
}

void GtkSystemClipboard::OnOfferRequested(GtkClipboard*, GtkSelectionData* selection, guint, gpointer offer)
{
    if (const auto& text = static_cast<Offer*>(offer)->text)
        gtk_selection_data_set_text(selection, text->c_str(), -1);
}

void GtkSystemClipboard::OnOfferReplaced(GtkClipboard*, gpointer offer)
{
    const std::unique_ptr<Offer> replaced(static_cast<Offer*>(offer));
    GtkSystemClipboard& self = replaced->clipboard;
    self.mOffer = nullptr;
    if (!self.mWriting)
        ++self.mChangeCount;
    self.mLoop.Guard(replaced->onReplaced);
}

} // namespace Platform
