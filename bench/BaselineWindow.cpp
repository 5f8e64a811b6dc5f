// The least that a GTK program shows: a window of the given size with one line of text, for the benchmark to hold the
// editor against.
//
//   lumet-bench-window WIDTH HEIGHT

#include <gtk/gtk.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: lumet-bench-window WIDTH HEIGHT\n";
        return EXIT_FAILURE;
    }
    g_setenv("GDK_GL", "disable", true);
    if (!gtk_init_check(nullptr, nullptr)) {
        std::cerr << "lumet-bench-window: cannot open the display\n";
        return EXIT_FAILURE;
    }

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Baseline");
    gtk_window_set_default_size(GTK_WINDOW(window), std::atoi(argv[1]), std::atoi(argv[2]));
    gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Yorvo Lumet Favorites Editor"));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return EXIT_SUCCESS;
}
