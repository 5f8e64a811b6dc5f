#include "platform/window/gtk/GtkDesktop.h"

#include "platform/window/gtk/GtkDialogs.h"
#include "platform/window/gtk/GtkTopLevel.h"
#include "platform/window/gtk/Owned.h"

#include <chrono>
#include <string_view>
#include <utility>

namespace Platform {
namespace {

GdkMonitor* MainMonitor()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    return primary ? primary : gdk_display_get_monitor(display, 0);
}

int MainScale()
{
    GdkMonitor* monitor = MainMonitor();
    return monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
}

bool IsX11()
{
    return std::string_view(G_OBJECT_TYPE_NAME(gdk_display_get_default())) == "GdkX11Display";
}

GdkDevice* Pointer()
{
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

guint ButtonMaskOf(VirtualKey key)
{
    switch (key) {
    case VirtualKey::LeftButton:
        return GDK_BUTTON1_MASK;
    case VirtualKey::MiddleButton:
        return GDK_BUTTON2_MASK;
    case VirtualKey::RightButton:
        return GDK_BUTTON3_MASK;
    default:
        return 0;
    }
}

} // namespace

extern "C" void lumetstandin_theme_register_resource();

std::unique_ptr<Desktop> OpenDesktop(const std::string& programName)
{
    g_set_prgname(programName.c_str());
    // GLib builds its tables of file types at the first guess of a type, and builds them anew, losing the old ones,
    // when the folders of those tables are first asked for, as the file chooser does after it has guessed. Asking
    // first makes one build.
    g_content_type_get_mime_dirs();

    // GTK would load the OpenGL driver just to choose a visual, which triples the memory and slows the start.
    // The setting is read once, and the programs that this one starts should not inherit it.
    constexpr char kGlSetting[] = "GDK_GL";
    const bool userChoseGl = g_getenv(kGlSetting) != nullptr;
    if (!userChoseGl)
        g_setenv(kGlSetting, "disable", true);

    // Reading the desktop's theme takes GTK tens of milliseconds, and it would do so before the first frame, although
    // the program's windows draw every pixel themselves. It reads a theme of no styles instead; the desktop's follows
    // when the first of GTK's dialogs is to open.
    constexpr char kThemeSetting[] = "GTK_THEME";
    const bool userChoseTheme = g_getenv(kThemeSetting) != nullptr;
    if (!userChoseTheme) {
        lumetstandin_theme_register_resource();
        g_setenv(kThemeSetting, "LumetStandIn", true);
    }

    const bool connected = gtk_init_check(nullptr, nullptr);
    if (connected)
        gtk_settings_get_default();
    for (const auto& [setting, userChose] : {std::pair(kGlSetting, userChoseGl), {kThemeSetting, userChoseTheme}}) {
        if (!userChose)
            g_unsetenv(setting);
    }
    return connected ? std::make_unique<GtkDesktop>(!userChoseTheme) : nullptr;
}

GtkDesktop::GtkDesktop(bool standInTheme) : mScale(MainScale()), mGlobalPositions(IsX11()), mStandInTheme(standInTheme)
{
}

void GtkDesktop::UseDesktopTheme()
{
    // GTK reads the theme anew whenever its name may have changed.
    if (std::exchange(mStandInTheme, false))
        g_object_notify(G_OBJECT(gtk_settings_get_default()), "gtk-theme-name");
}

Clipboard& GtkDesktop::GetClipboard()
{
    return mClipboard ? *mClipboard : mClipboard.emplace(mLoop);
}

std::unique_ptr<Window> GtkDesktop::CreateWindow(const WindowOptions& options, WindowListener& listener)
{
    auto window = std::make_unique<GtkTopLevel>(*this, options, listener);
    mWindows.push_back(window.get());
    return window;
}

PixelRect GtkDesktop::ToDevice(const GdkRectangle& area) const
{
    return {area.x * mScale, area.y * mScale, area.width * mScale, area.height * mScale};
}

PixelRect GtkDesktop::GetWorkArea() const
{
    GdkRectangle area{};
    if (GdkMonitor* monitor = MainMonitor())
        gdk_monitor_get_workarea(monitor, &area);
    return ToDevice(area);
}

void GtkDesktop::PrepareFrameMemory()
{
    // An X server shares memory with the program for the windows' frames, which Cairo takes in pools that it keeps and
    // clears first. An image as large as the screen leaves a pool that the first frame finds ready.
    GdkMonitor* monitor = MainMonitor();
    if (!mGlobalPositions || !monitor)
        return;
    GdkRectangle screen{};
    gdk_monitor_get_geometry(monitor, &screen);
    cairo_surface_destroy(gdk_window_create_similar_image_surface(
        gdk_get_default_root_window(), CAIRO_FORMAT_RGB24, screen.width * mScale, screen.height * mScale, mScale));
}

PixelRect GtkDesktop::GetScreenArea() const
{
    GdkDisplay* display = gdk_display_get_default();
    GdkRectangle all{};
    for (int index = 0; index < gdk_display_get_n_monitors(display); ++index) {
        GdkRectangle screen{};
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, index), &screen);
        gdk_rectangle_union(index == 0 ? &screen : &all, &screen, &all);
    }
    return ToDevice(all);
}

std::optional<SystemFont> GtkDesktop::GetSystemFont() const
{
    gchar* setting = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &setting, nullptr);
    const OwnedText name(setting);
    if (!name)
        return std::nullopt;

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(name.get()));
    const char* family = pango_font_description_get_family(font.get());
    constexpr float kPointsPerPixel = 72.0F / kStandardDpi;
    const float size = static_cast<float>(pango_font_description_get_size(font.get())) / PANGO_SCALE;
    return SystemFont{
        .face = family ? family : "Sans",
        .points = pango_font_description_get_size_is_absolute(font.get()) ? size * kPointsPerPixel : size,
        .bold = pango_font_description_get_weight(font.get()) >= PANGO_WEIGHT_BOLD,
        .italic = pango_font_description_get_style(font.get()) != PANGO_STYLE_NORMAL,
    };
}

std::uint32_t GtkDesktop::GetMilliseconds() const
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

PixelPoint GtkDesktop::GetPointerPosition() const
{
    double x = 0;
    double y = 0;
    if (GdkDevice* pointer = Pointer())
        gdk_device_get_position_double(pointer, nullptr, &x, &y);
    return {static_cast<int>(x * mScale), static_cast<int>(y * mScale)};
}

bool GtkDesktop::MovePointer(PixelPoint position)
{
    if (!mGlobalPositions)
        return false;
    gdk_device_warp(Pointer(), gdk_screen_get_default(), position.x / mScale, position.y / mScale);
    return true;
}

void GtkDesktop::SetPointerVisible(bool visible)
{
    mPointerVisible = visible;
    for (GtkTopLevel* window : mWindows)
        window->ApplyCursor();
}

KeyState GtkDesktop::GetKeyState(VirtualKey key) const
{
    const guint buttonMask = ButtonMaskOf(key);
    if (buttonMask == 0)
        return mKeyboard.GetKeyState(key);

    GdkModifierType state{};
    if (GdkDevice* pointer = Pointer())
        gdk_window_get_device_position(gdk_get_default_root_window(), pointer, nullptr, nullptr, &state);
    return {.down = (state & buttonMask) != 0};
}

Answer GtkDesktop::ShowMessageBox(const MessageBox& box, Window* owner, const EventLoop::IdleHook& onIdle)
{
    UseDesktopTheme();
    return RunMessageBox(box, GtkTopLevel::NativeOf(owner), {mLoop, onIdle});
}

std::vector<std::filesystem::path> GtkDesktop::ChooseFiles(const FileChooser& chooser, Window* owner,
                                                           const EventLoop::IdleHook& onIdle)
{
    UseDesktopTheme();
    return RunFileChooser(chooser, GtkTopLevel::NativeOf(owner), {mLoop, onIdle});
}

bool GtkDesktop::OpenDocument(const std::filesystem::path& file)
{
    if (std::error_code error; !std::filesystem::is_regular_file(file, error))
        return false;

    const OwnedObject<GFile> document(g_file_new_for_path(file.c_str()));
    const OwnedText uri(g_file_get_uri(document.get()));
    const OwnedObject<GdkAppLaunchContext> context(gdk_display_get_app_launch_context(gdk_display_get_default()));
    return g_app_info_launch_default_for_uri(uri.get(), G_APP_LAUNCH_CONTEXT(context.get()), nullptr);
}

} // namespace Platform
