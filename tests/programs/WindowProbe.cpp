// A small program on the framework and the real desktop. It reports what happens to its window, a line at a time, and
// takes commands on standard input.

#include "kioframework/application/FileDialog.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/application/SplashThread.h"
#include "kioframework/controlbase/CreateControl.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/system/Clipboard.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "kioframework/utilities/storage/Holder.h"
#include "platform/window/Desktop.h"
#include "support/ui/TestApplication.h"
#include "support/ui/TestSkin.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <iostream>
#include <thread>

namespace {

using namespace Kio;
using namespace Testing;

// Streams the words to standard output with one blank between them, so a word can be anything that
// std::cout accepts.
template <class... Words>
void Report(const Words&... words)
{
    // The exchange yields the old separator, empty before the first word and a blank from then on:
    // Report("wheel", "up") prints "wheel up".
    const char* separator = "";
    ((std::cout << std::exchange(separator, " ") << words), ...);
    // Flushes as well as ending the line, so a reader on a pipe gets the line at once.
    std::cout << std::endl;
}

/// Reports its input, and shows its hover look under the pointer. Return closes its window with the result 5.
class LReporter : public LControl {
public:
    using LControl::LControl;

    // Shared by the pad and the dialog and not reset, so the "paints" command reports a running
    // total for both.
    inline static int paintCount = 0;

    /// Lets idle time pass, and then has another thread ask the application to end.
    void WaitAMoment()
    {
        // Has to be set before idle calls are requested, because OnIdle compares the time with it.
        mWaitEnd = LFrameworkApp::Get().GetTime() + 0.2;
        RequestIdle();
    }

private:
    void OnIdle() override
    {
        // Returning without releasing keeps the idle calls coming until the time is reached.
        if (LFrameworkApp::Get().GetTime() < mWaitEnd)
            return;
        // Released before the worker starts, so that a later idle call does not start a second
        // one.
        ReleaseIdle();
        mWorker = std::jthread([] { LNotificationCenterManager::GetDefaultCenter()->Post(NID_APP_EXIT_REQ); });
    }

    void DrawContent(LRenderer&) override { ++paintCount; }

    void OnConditionsChanged(const LConditionsParam&) override
    {
        // The exchange stores the new state and yields the old one, so a line appears just when
        // the focus really changed, not on other changes of condition. The hover test below works
        // alike.
        if (std::exchange(mHadFocus, HasFocus()) != HasFocus())
            Report(GetName(), HasFocus() ? "focused" : "unfocused");
        if (std::exchange(mWasHovered, IsPointerInside()) != IsPointerInside())
            Report(GetName(), IsPointerInside() ? "entered" : "left");
        SetLookIndex(IsPointerInside() ? LookIndex::kHover : LookIndex::kNormal);
    }

    InputResult OnMouseDown(const RCPtr<LMouseButtonParam>& press) override
    {
        // Reported before the base class handles the press, so this line precedes whatever that
        // handling causes.
        ReportButton(press->isDoubleClick ? "double" : "press", *press);
        return LControl::OnMouseDown(press);
    }

    InputResult OnMouseUp(const RCPtr<LMouseButtonParam>& release) override
    {
        ReportButton("release", *release);
        return LControl::OnMouseUp(release);
    }

    InputResult HandleMouseWheel(const LMouseWheelParam& wheel) override
    {
        Report("wheel", wheel.IsIncrease() ? "up" : "down");
        return InputResult::Handled;
    }

    InputResult HandleMouseHWheel(const LMouseWheelParam& wheel) override
    {
        Report("wheel", wheel.IsIncrease() ? "right" : "left");
        return InputResult::Handled;
    }

    InputResult HandleKey(LKeyParam& key) override
    {
        const KeyCode& code = key.code;
        // Character input is reported by its numeric code, other key events by direction and name.
        // Release is tested before WasDown, so a key going up reads "up" whatever its earlier
        // state.
        if (code.IsCharacter())
            Report("character", static_cast<int>(code.GetCharacter()));
        else
            Report(code.IsRelease() ? "up"
                   : code.WasDown() ? "repeat"
                                    : "down",
                   code.GetVirtualKey() == VirtualKey::Tab ? code.ToDisplayString() + L"Tab" : code.ToDisplayString());

        // Acts on the window that holds this control: the main window for the pad, the modal one
        // for the dialog.
        if (code == KeyCode::Press(VirtualKey::Return))
            GetRootWindow()->RequestClose(5);
        // Lets an exception leave the handler and pass into the framework code that called it.
        if (code == KeyCode::Press(VirtualKey::Pause))
            throw std::runtime_error("thrown by a control");
        return InputResult::NotHandled;
    }

    void ReportButton(const char* action, const LMouseButtonParam& event) const
    {
        Report(GetName(), action, ButtonBit(event.button), "at", event.point.x, event.point.y, "holding",
               event.buttonsDown, "with", event.modifiers);
    }

    double mWaitEnd = 0;
    // Its destructor joins, so the control is not gone before the posting thread has ended.
    std::jthread mWorker;
    bool mHadFocus = false;
    bool mWasHovered = false;
};

// Ties the desktop, the application and the splash to commands from standard input. The desktop is
// held by reference and must outlive the probe.
class Probe {
public:
    explicit Probe(Platform::Desktop& desktop) : mDesktop(desktop), mSplash(desktop)
    {
        // The names matter elsewhere: "modal" creates the control called "dialog", and "wait"
        // looks for "pad" below the main control. The class name "Reporter" must match the one
        // registered with the application below.
        const Skin skin{
            {kPlainControl,
             "mainControl",
             {100, 80, 400, 300},
             "Gray",
             {{"Reporter", "pad", {20, 20, 200, 100}, "States"}},
             R"(XMinSizeAbs="300" YMinSizeAbs="200")"},
            {"Reporter", "dialog", {420, 50, 200, 100}, "States"},
        };
        mApp = MakeRC<TestApplication>(desktop, SkinXml({skin}), StringsXml({{"Test|dialog", {{"LABEL", "Dialog"}}}}),
                                       std::vector<ControlClass>{{L"Reporter", &CreateControlOf<LReporter>}});
    }

    void Run()
    {
        // The returned watch is held until Run returns, so it spans the opening of the window, the
        // main loop and the shutdown.
        const auto commands = mDesktop.GetEventLoop().WatchFile(STDIN_FILENO, [this] { ReadCommand(); });
        mApp->OpenMainWindow();
        mApp->RunApplication();
        mApp->RunApplicationShutdown();
    }

private:
    void ReadCommand()
    {
        // Unbuffered, so that the next command leaves the input readable.
        std::string line;
        // End of input and a failed read stop the loop like a line end does. With nothing read,
        // the line is empty and Execute quits the event loop, so closing the input ends the
        // program.
        for (char character = 0; read(STDIN_FILENO, &character, 1) == 1 && character != '\n';)
            line += character;

        // Both limits are needed for a line without a blank. For "area", find gives npos, which
        // becomes 4, and the argument starts at min(5, 4) = 4, which yields an empty string;
        // starting at 5 would throw.
        const std::size_t blank = std::min(line.find(' '), line.size());
        Execute(line.substr(0, blank), String(line.substr(std::min(blank + 1, line.size()))));
    }

    // Runs one command on the thread of the event loop. An unknown or empty command quits.
    void Execute(const std::string& command, const String& argument)
    {
        LRootWindow& root = *mApp->GetMainRootWindow();
        if (command == "modal") {
            // The line is written after the modal window has closed, and carries the result it was
            // closed with.
            Report("modal", mApp->RunModalWindow(mApp->CreateControl(L"dialog"), true));
        } else if (command == "box") {
            // The text holds characters that are special in printf formats and in markup, so the
            // box shows whether they come out literally. The argument is the number that selects
            // the style of the box.
            Report("answer", static_cast<int>(ShowMessageBox(L"100% <sure>?", L"Question", argument.ToInt())));
        } else if (command == "open" || command == "save") {
            ChooseFile(command == "save", argument);
        } else if (command == "copy") {
            Report("copied", mApp->GetClipboard().SetText(MakeStringable(argument)));
        } else if (command == "paste") {
            Report("pasted", mApp->GetClipboard().GetString().value_or(L"(nothing)"));
        } else if (command == "document") {
            Report("opened", mDesktop.OpenDocument(argument.ToUtf8()));
        } else if (command == "area") {
            const auto [x, y, width, height] = root.GetClientRect();
            Report("area", x, y, width, height, "dpi", mDesktop.GetDpi());
        } else if (command == "paints") {
            Report("paints", LReporter::paintCount);
        } else if (command == "invalidate") {
            // Invalidates from a second thread. This thread waits in join and handles no events
            // meanwhile, so Invalidate must not depend on it; the join also keeps the captured
            // reference valid.
            std::thread([&] { root.Invalidate({30, 30, 10, 10}); }).join();
        } else if (command == "wait") {
            root.GetMainControl()->FindChild<LReporter>(L"pad")->WaitAMoment();
        } else if (command == "style") {
            ReportStyle();
        } else if (command == "splash") {
            StartSplash();
        } else if (command == "unsplash") {
            // 100 is the end of the range that StartSplash sets, so the bar is full before the
            // splash stops.
            mSplash.SetProgress(100);
            mSplash.Stop();
        } else {
            mDesktop.GetEventLoop().Quit();
        }
    }

    /// How GTK would style a button of its own, and the theme that programs started from here would be told to use.
    static void ReportStyle()
    {
        // A new widget has a floating reference. Sinking it makes this function the owner, so the
        // unref below frees the button, which is not put into a window.
        GtkWidget* button = g_object_ref_sink(gtk_button_new());
        GtkBorder padding{};
        gtk_style_context_get_padding(gtk_widget_get_style_context(button), GTK_STATE_FLAG_NORMAL, &padding);
        g_object_unref(button);
        const char* theme = g_getenv("GTK_THEME");
        Report("style", padding.left, theme ? theme : "(none)");
    }

    static void ChooseFile(bool save, const String& folder)
    {
        const auto dialog = MakeRC<LFileDialog>(folder);
        const String filter = L"Notes|*.note|";
        const Result result = save ? dialog->ShowSave(filter, L"*.note", L"Choose", LFileDialog::kAnyNameLength)
                                   : dialog->ShowOpen(filter, L"*.note", L"Choose", false);
        // A dialog that ends without success has no file name to report.
        Report("chose", Succeeded(result) ? dialog->GetFileName() : L"(nothing)");
    }

    void StartSplash()
    {
        Platform::Image picture(208, 100);
        picture.Fill(picture.Bounds(), Color::kBlue);
        // The temporary bitmap is released at the end of this statement, so the splash has to take
        // what it needs during the call.
        mSplash.LoadImage(*MakeRC<LBitmap>(std::move(picture)));
        mSplash.SetTitle(L"Splash");
        mSplash.Start();
        // Colour and range are set after Start, and thus reach a splash that has already been
        // started.
        mSplash.SetBarColor(Color::kRed);
        mSplash.SetProgressRange(0, 100, 1);
    }

    // Members are destroyed in reverse order: the application first, then the splash, while the
    // desktop still exists.
    Platform::Desktop& mDesktop;
    SplashThread mSplash;
    RCPtr<TestApplication> mApp;
};

} // namespace

int main()
{
    const std::unique_ptr<Platform::Desktop> desktop = Platform::OpenDesktop("window-probe");
    if (!desktop)
        return 1;
    // The temporary probe is destroyed at the end of this statement, before the desktop that it
    // refers to.
    Probe(*desktop).Run();
    return 0;
}
