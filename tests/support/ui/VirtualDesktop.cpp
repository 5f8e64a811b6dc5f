/*
 * Runs a private Xvfb server and drives the windows on it with command-line tools, which are
 * started as child processes with mEnvironment. The constructor starts the server, reads its
 * display number, builds the environment from that and only then starts the window manager, if one
 * is wanted; each step needs the one before. Programs react in their own time, so the waiting
 * methods poll through Await until a condition holds. Screenshots need no tool for the pixels:
 * they decode the file in which the server keeps its screen.
 */
#include "support/ui/VirtualDesktop.h"

#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>

namespace Testing {
namespace {

// Turns a wait that ran out into an exception that says what was missing, so callers can go on as
// if the condition holds.
template <class Condition>
void Await(const std::string& what, Condition condition)
{
    if (!WaitUntil(condition))
        throw std::runtime_error("Waited in vain for " + what);
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// xdotool takes a name as a regular expression that may match any part of a title. Escaping the
// special characters and adding anchors leaves only the exact title: "Save (1)" becomes "^Save
// \(1\)$".
std::string ExactPattern(const std::string& text)
{
    std::string pattern = "^";
    for (const char character : text) {
        if (std::strchr(R"(.[]{}()\*+?^$|)", character))
            pattern += '\\';
        pattern += character;
    }
    return pattern + '$';
}

int NumberAfter(const std::string& text, const std::string& label)
{
    // stoi skips the blanks after the label, so "Width: 640" gives 640.
    return std::stoi(text.substr(text.find(label) + label.size()));
}

/// Decodes the part `area` of the file in which the server keeps its screen: big-endian words, a colour table, then
/// the pixels. Nothing for an area that does not lie wholly on the screen.
std::optional<Platform::Image> DecodeScreenDump(const std::string& dump, const Platform::PixelRect& area)
{
    // These are indexes of 32-bit words, not byte offsets: the width is at byte 16.
    enum Word { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBytesPerLine = 12, kColorCount = 19 };
    constexpr std::size_t kColorSize = 12;
    constexpr Platform::Argb kOpaque = 0xFF000000;
    const auto word = [&](Word index) {
        std::uint32_t value = 0;
        // Copied, because the bytes in the string need not be aligned for an integer. at() throws
        // if the dump ends before the word.
        std::memcpy(&value, &dump.at(index * sizeof value), sizeof value);
        return static_cast<int>(ntohl(value));
    };
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || area.x + area.width > word(kWidth) ||
        area.y + area.height > word(kHeight))
        return std::nullopt;

    Platform::Image picture(area.width, area.height);
    // The pixels follow the header and the colour table: a header of 160 bytes and 256 colours
    // would put the first at 160 + 256 * 12 = 3232.
    const auto firstPixel = static_cast<std::size_t>(word(kHeaderSize) + word(kColorCount) * kColorSize);
    for (int y = 0; y < area.height; ++y) {
        const auto row = picture.Row(y);
        // Lines advance by the length that the header gives, which may include padding after the
        // visible pixels.
        const std::size_t line = static_cast<std::size_t>(area.y + y) * static_cast<std::size_t>(word(kBytesPerLine));
        std::memcpy(row.data(), &dump.at(firstPixel + line + static_cast<std::size_t>(area.x) * sizeof(row[0])),
                    row.size_bytes());
        // The top byte of a 24-bit screen pixel holds no alpha. Setting it makes the pixels
        // comparable with opaque Argb colours.
        for (auto *pixel = row.data(), *end = pixel + row.size(); pixel != end; ++pixel)
            *pixel |= kOpaque;
    }
    return picture;
}

} // namespace

VirtualDesktop::VirtualDesktop(const Options& options)
    : mOptions(options),
      mServer({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir", mFolder.GetPath(),
               "-screen", "0", std::to_string(options.width) + 'x' + std::to_string(options.height) + "x24"})
{
    // With "-displayfd 1" the server picks a free display and writes its number to its output once
    // it is ready, so reading the line is also the wait for the start.
    const std::optional<std::string> display = mServer.ReadLine();
    if (!display)
        throw std::runtime_error("Xvfb did not start: " + mServer.GetErrors());

    const std::filesystem::path runtime = mFolder / "run";
    std::filesystem::create_directory(GetHome());
    std::filesystem::create_directory(runtime);
    // The runtime directory has to be accessible to its owner alone.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    mEnvironment = {
        {"DISPLAY", ':' + *display},
        {"HOME", GetHome()},
        {"XDG_RUNTIME_DIR", runtime},
        {"LC_ALL", "C.UTF-8"},
        {"GDK_BACKEND", "x11"},
        {"GTK_IM_MODULE", "gtk-im-context-simple"},
        // There is no session bus, and GTK is not to start one.
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        {"GSETTINGS_BACKEND", "memory"},
        {"GIO_USE_VFS", "local"},
        {"GIO_USE_VOLUME_MONITOR", "unix"},
        {"NO_AT_BRIDGE", "1"},
    };
    // Entries without a value, so that settings of the desktop that runs the tests do not reach
    // the programs on this one.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP", "LANGUAGE",
                             "WAYLAND_DISPLAY", "GDK_SCALE", "GDK_DPI_SCALE", "GTK_MODULES", "GTK_THEME"})
        mEnvironment[name] = std::nullopt;

    if (options.windowManager) {
        // It runs the start-up command once it is ready to manage windows.
        mWindowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"},
                               mEnvironment);
        if (!mWindowManager->ReadLine())
            throw std::runtime_error("The window manager did not start: " + mWindowManager->GetErrors());
    }
}

std::optional<std::string> VirtualDesktop::TryRun(std::vector<std::string> command) const
{
    ChildProcess tool(std::move(command), mEnvironment);
    return tool.Wait() == 0 ? std::optional(tool.GetOutput()) : std::nullopt;
}

std::string VirtualDesktop::Run(std::vector<std::string> command) const
{
    // The command is copied, not moved, because the error message still needs its name.
    ChildProcess tool(command, mEnvironment);
    if (tool.Wait() != 0)
        throw std::runtime_error(command.front() + " failed: " + tool.GetErrors());
    return tool.GetOutput();
}

std::optional<VirtualDesktop::WindowId> VirtualDesktop::FindWindow(const std::string& title) const
{
    const auto found = TryRun({"xdotool", "search", "--onlyvisible", "--name", ExactPattern(title)});
    // Several windows may share the title; the first that xdotool lists is taken.
    return found ? std::optional(FirstLine(*found)) : std::nullopt;
}

VirtualDesktop::WindowId VirtualDesktop::WaitForWindow(const std::string& title) const
{
    std::optional<WindowId> window;
    Await("the window \"" + title + '"', [&] { return (window = FindWindow(title)).has_value(); });
    return *window;
}

VirtualDesktop::WindowId VirtualDesktop::WaitForFocus(const std::string& title) const
{
    const WindowId window = WaitForWindow(title);
    // The tool ends its output with a line feed. A failed call gives nothing, which equals no
    // text, so the wait goes on.
    Await("the focus in \"" + title + '"', [&] { return TryRun({"xdotool", "getwindowfocus"}) == window + '\n'; });
    return window;
}

void VirtualDesktop::WaitForClose(const std::string& title) const
{
    // A search also fails when some other window vanishes under it, but then it says so.
    Await('"' + title + "\" to close", [&] {
        // Run directly, since TryRun would hide the exit code and the errors that tell "not found"
        // from a search that broke off.
        ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", ExactPattern(title)}, mEnvironment);
        return search.Wait() == 1 && search.GetErrors().empty();
    });
}

Platform::PixelRect VirtualDesktop::GetClientArea(const WindowId& window) const
{
    const std::string info = Run({"xwininfo", "-id", window});
    return {NumberAfter(info, "Absolute upper-left X:"), NumberAfter(info, "Absolute upper-left Y:"),
            NumberAfter(info, "Width:"), NumberAfter(info, "Height:")};
}

void VirtualDesktop::ClickCloseBox(const WindowId& window) const
{
    // "-i" makes wmctrl take an id instead of a title. The close is a request, so the window may
    // still be open when this returns.
    Run({"wmctrl", "-i", "-c", window});
}

void VirtualDesktop::Move(const WindowId& window, int x, int y) const
{
    const Platform::PixelRect area = GetClientArea(window);
    Run({"xdotool", "mousemove", std::to_string(area.x + x), std::to_string(area.y + y)});
}

void VirtualDesktop::Click(const WindowId& window, int x, int y, int button) const
{
    Move(window, x, y);
    Run({"xdotool", "click", "--delay", "0", std::to_string(button)});
}

void VirtualDesktop::Key(const std::string& stroke) const
{
    Run({"xdotool", "key", stroke});
}

void VirtualDesktop::Type(const std::string& text) const
{
    // "--" ends the options, so that a text such as "-5" is typed and not parsed.
    Run({"xdotool", "type", "--", text});
}

void VirtualDesktop::ChooseFile(const std::string& title, const std::filesystem::path& file) const
{
    // Pasted in one piece: typed, each letter would have the chooser complete the names of folders and files on the
    // way, and GTK loses some of the texts of its completions.
    const std::filesystem::path pasted = mFolder / "chosen path";
    WriteFile(pasted, file.string());
    // An X clipboard lasts only as long as its owner serves it. "-quiet" keeps xclip in the
    // foreground, so this child has to stay until the chooser has pasted.
    const ChildProcess owner({"xclip", "-quiet", "-selection", "clipboard", pasted}, mEnvironment);
    Await("the path on the clipboard", [&] { return TryRun({"xclip", "-selection", "clipboard", "-out"}) == file; });

    const WindowId chooser = WaitForFocus(title);
    // Ctrl+L brings up the chooser's path entry, and Ctrl+A selects what it already holds, so that
    // the paste replaces it.
    Key("ctrl+l");
    Key("ctrl+a");
    Key("ctrl+v");

    // The chooser ignores Return until it has looked at what was typed.
    Await('"' + title + "\" to accept " + file.string(), [&] {
        // Pressed again after every three seconds in which the chooser keeps the focus. Once the
        // focus is seen elsewhere, no further Return is sent.
        Key("Return");
        return WaitUntil(
            [&] {
                return TryRun({"xdotool", "getwindowfocus"}) != chooser + '\n';
            },
            std::chrono::seconds(3));
    });
}

Platform::Image VirtualDesktop::Screenshot() const
{
    const std::string dump = ReadFile(GetScreenFile());
    auto screen = DecodeScreenDump(dump, {0, 0, mOptions.width, mOptions.height});
    if (!screen)
        throw std::runtime_error("The screen cannot be read");
    return std::move(*screen);
}

Platform::Image VirtualDesktop::Screenshot(const WindowId& window) const
{
    const Platform::PixelRect area = GetClientArea(window);
    if (auto picture = DecodeScreenDump(ReadFile(GetScreenFile()), area))
        return std::move(*picture);
    // Only partly on the screen.
    return Screenshot().Copy(area);
}

} // namespace Testing
