/*
 * Plays a user on the real program with xdotool and judges its window by the picture that a twin
 * editor paints in this process. A control is looked up in the twin, and the middle of its area is
 * then clicked in the program's window. Start sets the process and window that the other methods
 * act on, so it must come first. The twin follows only some actions; Shows brings it level by
 * giving it the favorite and the focus noted by Click before comparing pictures.
 */
#include "RealEditor.h"

#include "platform/graphics/Png.h"

#include <csignal>
#include <cstring>

namespace Testing {

using namespace Kio;

namespace {

constexpr const char* kSaveChooser = "Select Save Location";
constexpr const char* kOpenChooser = "Select Favorite File";
/// A window takes a few frames to settle; one that still differs after this never will.
constexpr std::chrono::milliseconds kPictureWait = kPatience / 4;

/// Room for the window and its frame.
VirtualDesktop::Options GetScreenFor(int scale)
{
    // The main window is 1200 by 750 at scale 1 and twice that at scale 2, so each screen leaves a
    // margin where MovePointerAway can put the pointer.
    return scale == 1 ? VirtualDesktop::Options{.width = 1600, .height = 1000}
                      : VirtualDesktop::Options{.width = 2600, .height = 1700};
}

std::string GetTestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "outside-a-test";
    // The names of parameterized tests contain slashes, which would otherwise act as folders in
    // the picture's path.
    std::ranges::replace(name, '/', '-');
    return name;
}

} // namespace

std::optional<Platform::PixelRect> FindDifference(const Platform::Image& one, const Platform::Image& other)
{
    constexpr Platform::Argb kColorBits = 0x00FFFFFF;
    // Pictures of unequal size cannot be compared pixel by pixel, so the whole of the first counts
    // as different.
    if (one.Width() != other.Width() || one.Height() != other.Height())
        return one.Bounds();

    // Starts as an inside-out rectangle that the first differing pixel turns into a real one.
    // Differences at (3, 5) and (7, 6) alone give left 3, top 5, width 5 and height 2.
    int left = one.Width(), top = one.Height(), right = -1, bottom = -1;
    for (int y = 0; y < one.Height(); ++y) {
        const auto rowOne = one.Row(y);
        const auto rowOther = other.Row(y);
        // Most rows are alike to the last bit, and a test is built without optimization.
        if (std::memcmp(rowOne.data(), rowOther.data(), rowOne.size_bytes()) == 0)
            continue;
        for (int x = 0; x < one.Width(); ++x) {
            // The mask drops alpha. A row that differs only in alpha fails the quick comparison
            // above but adds nothing here.
            if (((rowOne[static_cast<std::size_t>(x)] ^ rowOther[static_cast<std::size_t>(x)]) & kColorBits) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    return Platform::PixelRect{left, top, right - left + 1, bottom - top + 1};
}

RealEditor::RealEditor(int scale) : desktop(GetScreenFor(scale)), mScale(scale)
{
    // Two clicks on one place are never a double click, however quickly they follow each other.
    std::filesystem::create_directories(home / ".config/gtk-3.0");
    // Must be written before Start, since GTK reads its settings when the program launches.
    WriteFile(home / ".config/gtk-3.0/settings.ini", "[Settings]\ngtk-double-click-time=1\n");

    // The resolution decides which skin the twin loads, so it has to be set before the editor
    // starts.
    twin.desktop.dpi = scale * Platform::kStandardDpi;
    twin.StartEditor();
    mFocusPath = twin.FocusPath();
    MovePointerAway();
}

RealEditor::~RealEditor()
{
    if (!mProgram || !mProgram->IsRunning())
        return;
    // After a failure a box or menu may still be open and keep the window from closing, so the
    // wait is then only two seconds. A wait that runs out gives no status, which also differs from
    // 0.
    const bool failed = testing::Test::HasFailure();
    desktop.ClickCloseBox(mWindow);
    EXPECT_EQ(mProgram->Wait(failed ? std::chrono::seconds(2) : kPatience), 0);
    EXPECT_EQ(GetPrinted(), "");
}

// The program

void RealEditor::Start()
{
    ChildProcess::Environment environment = desktop.GetEnvironment();
    // GDK_SCALE makes GTK draw at this scale, to match the resolution given to the twin.
    environment["GDK_SCALE"] = std::to_string(mScale);
    mProgram.emplace(std::vector<std::string>{BuiltProgram("lumet-editor")}, environment);
    mWindow = desktop.WaitForFocus(kTitle);
}

ChildProcess RealEditor::StartAnother() const
{
    ChildProcess::Environment environment = desktop.GetEnvironment();
    environment["GDK_SCALE"] = std::to_string(mScale);
    return ChildProcess({BuiltProgram("lumet-editor")}, environment);
}

int RealEditor::WaitForEnd()
{
    // Throws if the program was never started or has been forgotten by Kill. An empty status means
    // that the wait ran out.
    const std::optional<int> status = mProgram.value().Wait();
    if (!status)
        throw std::runtime_error("The editor did not end");
    return *status;
}

void RealEditor::Kill()
{
    mProgram.value().Signal(SIGKILL);
    WaitForEnd();
    // From here on GetPrinted and WaitForEnd throw until the next Start, and the destructor has
    // nothing to close.
    mProgram.reset();
}

std::string RealEditor::GetPrinted() const
{
    return mProgram.value().GetOutput() + mProgram->GetErrors();
}

bool RealEditor::IsRunning()
{
    return mProgram && mProgram->IsRunning();
}

// The user

LIntPoint RealEditor::GetMiddle(const LControl& control)
{
    const LIntPoint size = control.GetSize().Round();
    return control.GetAbsolutePosition().Round() + LIntPoint{size.x / 2, size.y / 2};
}

void RealEditor::ClickAt(LIntPoint point) const
{
    desktop.Click(mWindow, point.x, point.y);
}

void RealEditor::Click(const std::string& path)
{
    LControl& control = twin.Find(path);
    ClickAt(GetMiddle(control));
    // The twin takes the focus but not the click, so the control's action does not run there. If
    // the control refuses the focus, the path noted earlier stays valid.
    if (Succeeded(control.TakeFocus(true)))
        mFocusPath = twin.FocusPath();
}

void RealEditor::ClickWithTwin(const std::string& path)
{
    Click(path);
    twin.Click(path.c_str());
}

const LControl& RealEditor::ClickThroughMenu(const std::string& menu, std::span<const std::string> items)
{
    const LControl& title = twin.Find("mainMenu/" + menu);
    ClickAt(GetMiddle(title));
    twin.Click(title);
    for (const std::string& item : items) {
        const LControl& control = twin.FindText(title, String(item));
        ClickAt(GetMiddle(control));
        // The twin has to open each submenu as well, since the next item is looked up there.
        twin.Click(control);
    }
    return title;
}

void RealEditor::ChooseFromMenu(const std::string& menu, std::initializer_list<std::string> items)
{
    const std::span<const std::string> all(items.begin(), items.end());
    // The last item is clicked only in the window, so its command does not run in the twin: for
    // "Get Favorite" and "Favorite 3", both open the submenu but only the program retrieves. An
    // empty list is handled apart because size() - 1 would wrap around.
    const LControl& title = ClickThroughMenu(menu, all.first(all.empty() ? 0 : all.size() - 1));
    if (!all.empty())
        ClickAt(GetMiddle(twin.FindText(title, String(all.back()))));
    // The twin only opened the menus.
    twin.Click(title);
}

void RealEditor::OpenMenu(const std::string& menu, std::initializer_list<std::string> items)
{
    ClickThroughMenu(menu, std::span(items.begin(), items.end()));
}

void RealEditor::HoverUntilTooltip(const std::string& path)
{
    constexpr std::chrono::milliseconds kTooltipDelay = 600ms;
    const LControl& control = twin.Find(path);
    const LIntPoint middle = GetMiddle(control);
    desktop.Move(mWindow, middle.x, middle.y);
    twin.Move(control);
    // Only the twin's clock is moved on. The window's tooltip appears in real time, so the
    // comparison that follows has to wait for it.
    twin.AdvanceTime(kTooltipDelay);
}

void RealEditor::Key(const std::string& stroke) const
{
    desktop.Key(stroke);
}

void RealEditor::ConfirmBox(const std::string& caption) const
{
    // Waiting first keeps Return from reaching the main window, and waiting again afterwards lets
    // the next stroke go there.
    desktop.WaitForFocus(caption);
    Key("Return");
    desktop.WaitForFocus(kTitle);
}

void RealEditor::SaveFile(const std::filesystem::path& file) const
{
    Key("ctrl+s");
    desktop.ChooseFile(kSaveChooser, file);
}

void RealEditor::OpenFile(const std::filesystem::path& file) const
{
    Key("ctrl+o");
    desktop.ChooseFile(kOpenChooser, file);
}

void RealEditor::MovePointerAway() const
{
    const VirtualDesktop::Options screen = GetScreenFor(mScale);
    desktop.Run({"xdotool", "mousemove", std::to_string(screen.width - 1), std::to_string(screen.height - 1)});
}

// The screen

Platform::Image RealEditor::Screenshot() const
{
    return desktop.Screenshot(mWindow);
}

testing::AssertionResult RealEditor::Shows(const Bytes& favorite)
{
    // The focus is restored after the favorite is in, and the pointer leaves both the twin and the
    // window, so that no hover effect makes them differ.
    twin.Receive(favorite);
    twin.Find(mFocusPath).TakeFocus(true);
    twin.LeaveWindow();
    MovePointerAway();
    return ShowsAsTwin("favorite");
}

testing::AssertionResult RealEditor::ShowsAsTwin(const std::string& name)
{
    const Platform::Image& expected = twin.Paint();
    std::optional<Platform::PixelRect> difference;
    std::optional<Platform::Image> actual;
    // Each try overwrites the picture and the difference, so after a timeout the message and the
    // saved files describe the last one.
    if (WaitUntil([&] { return !(difference = FindDifference(*(actual = Screenshot()), expected)); }, kPictureWait))
        return testing::AssertionSuccess();

    const std::filesystem::path folder = std::filesystem::current_path() / "e2e-pictures";
    std::filesystem::create_directories(folder);
    const std::filesystem::path stem = folder / (GetTestName() + '-' + name);
    const bool kept = Platform::SavePng(expected, stem.string() + "-expected.png") &&
                      Platform::SavePng(*actual, stem.string() + "-actual.png");
    return testing::AssertionFailure() << "The window differs from its twin in (" << difference->x << ", "
                                       << difference->y << ", " << difference->width << " x " << difference->height
                                       << ")" << (kept ? ", see " : ", and cannot keep ") << stem << "-*.png";
}

} // namespace Testing
