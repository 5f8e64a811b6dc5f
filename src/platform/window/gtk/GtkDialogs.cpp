/*
 * Builds GTK message boxes and file choosers and runs them modally on the program's own event
 * loop, so that idle work and painting go on behind them. Each entry point makes one dialog, keeps
 * it in an owner, and passes it to RunDialog, again and again if need be, until the response can
 * be accepted. Response ids carry the result: buttons of a message box use the positive values of
 * Answer, while GTK's own ids are negative. Saving adds a step, in which the completed name may
 * open a second dialog on top of the chooser.
 */
#include "platform/window/gtk/GtkDialogs.h"

#include "platform/window/gtk/Owned.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// One of GTK's own texts, in the user's language.
const char* StockText(const char* text)
{
    // The result belongs to the message catalogue and must not be freed. A text without a
    // translation comes back as it was passed.
    return g_dgettext("gtk30", text);
}

/// The first answer is the default.
std::vector<Answer> AnswersOf(MessageButtons buttons)
{
    // The last answer matters too: RunMessageBox falls back on it when the dialog ends without a
    // button.
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case MessageButtons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case MessageButtons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::YesNo:
        return {Answer::Yes, Answer::No};
    case MessageButtons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case MessageButtons::Ok:
        break;
    }
    return {Answer::Ok};
}

const char* LabelOf(Answer answer)
{
    // Must keep the order of Answer, which starts at 1: Ok takes index 0 and No, with the value 7,
    // takes index 6. The underscore marks the access key.
    constexpr const char* kLabels[] = {"_OK", "_Cancel", "_Abort", "_Retry", "_Ignore", "_Yes", "_No"};
    return StockText(kLabels[static_cast<int>(answer) - static_cast<int>(Answer::Ok)]);
}

void AddIcon(GtkMessageDialog* dialog, MessageIcon icon)
{
    // Indexed by MessageIcon, so the order must match; the null entry is for None.
    constexpr const char* kNames[] = {nullptr, "dialog-error", "dialog-question", "dialog-warning",
                                      "dialog-information"};
    const char* name = kNames[static_cast<int>(icon)];
    if (!name)
        return;

    // The row that holds the message area also takes the icon. Packing puts it behind the text,
    // hence the move to place 0. It needs its own show call, since RunDialog shows the dialog
    // alone and not its children.
    GtkBox* row = GTK_BOX(gtk_widget_get_parent(gtk_message_dialog_get_message_area(dialog)));
    GtkWidget* image = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
    gtk_box_pack_start(row, image, false, false, 0);
    gtk_box_reorder_child(row, image, 0);
    gtk_widget_show(image);
}

/// Shows the dialog modally and runs the event loop until it answers, as gtk_dialog_run does in a loop of GTK's own.
/// Gives GTK_RESPONSE_NONE when the dialog closes without an answer, or the program quits meanwhile.
int RunDialog(GtkDialog* dialog, const DialogLoop& loop)
{
    struct Run {
        int response = GTK_RESPONSE_NONE;
        bool over = false;
    } run;

    const auto answered = +[](GtkDialog*, int response, Run* state) {
        state->response = response;
        state->over = true;
    };
    const auto closed = +[](GtkWidget*, Run* state) { state->over = true; };
    // The dialog stays, to be asked again or to have its choice read.
    const auto deleted = +[](GtkWidget*, GdkEvent*, Run* state) -> gboolean {
        // A true result stops GTK's default handling, which would destroy the dialog.
        state->over = true;
        return true;
    };

    // Disconnected however the loop ends, since the dialog outlives `run`.
    struct Connections {
        ~Connections()
        {
            // This also covers an exception that RunUntil passes on. A handler left connected
            // would write to a dead `run` as soon as the dialog is unmapped.
            for (const gulong handler : handlers)
                g_signal_handler_disconnect(dialog, handler);
        }
        GtkDialog* dialog;
        std::array<gulong, 3> handlers;
    } const connections{dialog,
                        {g_signal_connect(dialog, "response", G_CALLBACK(answered), &run),
                         g_signal_connect(dialog, "unmap", G_CALLBACK(closed), &run),
                         g_signal_connect(dialog, "delete-event", G_CALLBACK(deleted), &run)}};

    // The file chooser is created without the modal flag, so it gets it here.
    gtk_window_set_modal(GTK_WINDOW(dialog), true);
    gtk_widget_show(GTK_WIDGET(dialog));
    // A quit ends the loop with no handler called, so the response is still GTK_RESPONSE_NONE.
    loop.loop.RunUntil([&] { return run.over; }, loop.onIdle);
    return run.response;
}

OwnedTopLevel NewMessageDialog(GtkWindow* owner, const char* text)
{
    // The text goes in as an argument, so a percent sign in it is not taken for a format.
    return OwnedTopLevel(
        gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, GTK_BUTTONS_NONE, "%s", text));
}

/// "*.txt" becomes "*.[tT][xX][tT]".
std::string IgnoringCase(const std::string& pattern)
{
    std::string result;
    for (const char character : pattern) {
        // Works byte by byte on ASCII letters. Wildcards, digits and the bytes of other UTF-8
        // characters pass unchanged, so "*.c1" becomes "*.[cC]1".
        if (g_ascii_isalpha(character))
            result += {'[', g_ascii_tolower(character), g_ascii_toupper(character), ']'};
        else
            result += character;
    }
    return result;
}

OwnedTopLevel NewFileChooser(const FileChooser& request, GtkWindow* owner)
{
    const bool saving = request.mode == FileChooser::Mode::Save;
    OwnedTopLevel dialog(gtk_file_chooser_dialog_new(
        request.title.c_str(), owner, saving ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        LabelOf(Answer::Cancel), GTK_RESPONSE_CANCEL, StockText(saving ? "_Save" : "_Open"), GTK_RESPONSE_ACCEPT,
        nullptr));
    gtk_dialog_set_default_response(GTK_DIALOG(dialog.get()), GTK_RESPONSE_ACCEPT);

    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
    gtk_file_chooser_set_select_multiple(chooser, request.mode == FileChooser::Mode::OpenSeveral);
    // A folder that is empty, missing or unreadable is passed over without an exception, and GTK
    // picks where to start.
    if (std::error_code error; fs::is_directory(request.folder, error))
        gtk_file_chooser_set_current_folder(chooser, request.folder.c_str());
    if (saving)
        gtk_file_chooser_set_current_name(chooser, request.proposedName.c_str());

    for (const FileFilter& wanted : request.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, wanted.description.c_str());
        for (const std::string& pattern : wanted.patterns)
            gtk_file_filter_add_pattern(filter, IgnoringCase(pattern).c_str());
        // The chooser takes over the new filter's floating reference, so nothing is freed here.
        gtk_file_chooser_add_filter(chooser, filter);
    }
    return dialog;
}

std::vector<fs::path> ChosenFiles(GtkFileChooser* chooser)
{
    std::vector<fs::path> files;
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    for (const GSList* name = names; name; name = name->next)
        files.emplace_back(static_cast<const char*>(name->data));
    // Both the list and its strings belong to the caller; the paths above hold copies.
    g_slist_free_full(names, g_free);
    return files;
}

bool Exists(const fs::path& file)
{
    // With an error code, a file that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    return fs::exists(file, error);
}

fs::path WithExtension(fs::path file, const std::string& extension)
{
    // With ".txt", "notes" becomes "notes.txt" and "a.doc" becomes "a.doc.txt", while "NOTES.TXT"
    // stays. An empty extension changes nothing.
    if (g_ascii_strcasecmp(file.extension().c_str(), extension.c_str()) != 0)
        file += extension;
    return file;
}

/// GTK's own question is of no use, since it comes before the extension is added.
bool ConfirmReplacing(const fs::path& file, GtkWindow* owner, const DialogLoop& loop)
{
    const OwnedText name(g_filename_display_basename(file.c_str()));
    const OwnedText question(g_strdup_printf(
        g_dgettext("gtk30", "A file named “%s” already exists.  Do you want to replace it?"), name.get()));

    const OwnedTopLevel box = NewMessageDialog(owner, question.get());
    GtkDialog* dialog = GTK_DIALOG(box.get());
    gtk_window_set_title(GTK_WINDOW(dialog), name.get());
    gtk_dialog_add_buttons(dialog, LabelOf(Answer::Cancel), GTK_RESPONSE_CANCEL, StockText("_Replace"),
                           GTK_RESPONSE_ACCEPT, nullptr);
    // Return alone must not overwrite a file, so Cancel is the default.
    gtk_dialog_set_default_response(dialog, GTK_RESPONSE_CANCEL);
    return RunDialog(dialog, loop) == GTK_RESPONSE_ACCEPT;
}

} // namespace

Answer RunMessageBox(const MessageBox& box, GtkWindow* owner, const DialogLoop& loop)
{
    // GTK takes only valid UTF-8; broken bytes are replaced before the text reaches it.
    const OwnedText text(g_utf8_make_valid(box.text.c_str(), -1));
    const OwnedTopLevel widget = NewMessageDialog(owner, text.get());
    GtkDialog* dialog = GTK_DIALOG(widget.get());
    gtk_window_set_title(GTK_WINDOW(dialog), box.caption.c_str());
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(dialog), owner != nullptr);
    AddIcon(GTK_MESSAGE_DIALOG(dialog), box.icon);

    const std::vector<Answer> answers = AnswersOf(box.buttons);
    // Added from last to first: Yes, No, Cancel go in as Cancel, No, Yes, which puts the default
    // at the end of the row.
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer)
        gtk_dialog_add_button(dialog, LabelOf(*answer), static_cast<int>(*answer));
    gtk_dialog_set_default_response(dialog, static_cast<int>(answers.front()));

    // Escape and the close box stand for Cancel, or for a lone OK; any other question needs its answer.
    const bool dismissible = answers.back() == Answer::Cancel || answers.back() == Answer::Ok;
    for (;;) {
        const int response = RunDialog(dialog, loop);
        if (response > 0)
            return static_cast<Answer>(response);
        // For Yes and No, Escape gives a negative response and the box asks again. After a quit or
        // an unmap, asking again would be pointless, so the last answer, here No, is returned.
        if (dismissible || response == GTK_RESPONSE_NONE)
            return answers.back();
    }
}

std::vector<fs::path> RunFileChooser(const FileChooser& chooser, GtkWindow* owner, const DialogLoop& loop)
{
    const OwnedTopLevel dialog = NewFileChooser(chooser, owner);
    // The same dialog is run each time, so a refused choice leaves the user where they were. Any
    // response but accept ends in the empty result.
    while (RunDialog(GTK_DIALOG(dialog.get()), loop) == GTK_RESPONSE_ACCEPT) {
        const std::vector<fs::path> files = ChosenFiles(GTK_FILE_CHOOSER(dialog.get()));
        // GTK leaves out files that have no local path, so an accepted choice can be empty.
        if (files.empty())
            continue;

        if (chooser.mode == FileChooser::Mode::Save) {
            // The check must follow the extension: typing "notes" has to ask about an existing
            // "notes.txt".
            const fs::path file = WithExtension(files.front(), chooser.defaultExtension);
            if (!Exists(file) || ConfirmReplacing(file, GTK_WINDOW(dialog.get()), loop))
                return {file};
        } else if (std::ranges::all_of(files, Exists)) {
            // One missing file among several is enough to bring the chooser back.
            return files;
        }
    }
    return {};
}

} // namespace Platform
