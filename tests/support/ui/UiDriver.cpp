/*
 * Turns calls such as Click, Type or Wheel into the listener events that a window gets from its
 * desktop, and reads back the picture that it then paints. A mouse or key action updates the
 * shared state in `desktop` (pointer, keys down), calls the listener of the window concerned, and
 * ends with Idle, so the application has reacted and painted when the call returns. Spots are
 * resolved to window coordinates, while the pointer is kept in screen coordinates. The modifiers
 * in mHeld go along with mouse and key events alike.
 */
#include "support/ui/UiDriver.h"

#include "platform/graphics/Png.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Testing {

using namespace Kio;
using Platform::ButtonAction;

namespace {

VirtualKey KeyOfButton(MouseButton button)
{
    if (button == MouseButton::Left)
        return VirtualKey::LeftButton;
    return button == MouseButton::Middle ? VirtualKey::MiddleButton : VirtualKey::RightButton;
}

VirtualKey KeyOfCharacter(wchar_t character)
{
    constexpr std::pair<wchar_t, VirtualKey> kNamed[] = {
        {L' ', VirtualKey::Space}, {L'\n', VirtualKey::Return}, {L'\t', VirtualKey::Tab},  {L'\b', VirtualKey::Back},
        {L'-', VirtualKey::Minus}, {L'.', VirtualKey::Period},  {L',', VirtualKey::Comma}, {L'+', VirtualKey::Plus},
    };
    for (const auto& [named, key] : kNamed) {
        if (named == character)
            return key;
    }
    // The range test comes first because isalnum is defined only for values that fit an unsigned
    // char. Other characters get no key, but Type can still send them as characters.
    return character <= L'z' && std::isalnum(character) ? Platform::KeyOf(static_cast<char>(character))
                                                        : VirtualKey::None;
}

void SetKey(FakeDesktop& desktop, VirtualKey key, bool down)
{
    if (down)
        desktop.keysDown.insert(key);
    else
        desktop.keysDown.erase(key);
}

} // namespace

// Finding things

bool UiDriver::HasWindow() const
{
    // The application is looked up first, as there may be none at all.
    return LFrameworkApp::Find() && !LFrameworkApp::Get().GetRootWindows().empty();
}

LRootWindow& UiDriver::Root()
{
    if (!HasWindow())
        throw std::logic_error("No window is open");
    return *LFrameworkApp::Get().GetActiveOrMainRootWindow();
}

FakeWindow& UiDriver::Window()
{
    return dynamic_cast<FakeWindow&>(*Root().GetWindowServices()->GetHandle());
}

LControl* UiDriver::FindControl(std::string_view path)
{
    LControl* control = Root().GetMainControl().Get();
    while (control && !path.empty()) {
        // Without a further slash, find gives npos, which the minimum turns into the rest of the
        // path. "panel/ok" thus looks up "panel", then "ok" below it; a name that is not found
        // ends the loop with null.
        const std::size_t end = std::min(path.find('/'), path.size());
        control = control->FindChild(String(path.substr(0, end)));
        // Drops the slash as well. After the last name, end + 1 would lie beyond the path, which
        // remove_prefix does not allow.
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return control;
}

std::string UiDriver::FocusPath()
{
    const LControl* control = Root().GetFocusControl().Get();
    if (!control)
        return "(none)";

    std::string path;
    // Climbs towards the top and puts each name in front. The top control has no parent and is
    // left out, so "ok" in "panel" gives "panel/ok", and the main control itself "".
    for (; control->GetParent(); control = control->GetParent())
        path = control->GetName().ToUtf8() + (path.empty() ? "" : "/") + path;
    return path;
}

LIntPoint UiDriver::Resolve(const Spot& spot)
{
    const LControl* control = spot.path ? &Find(spot.path) : spot.control;
    // A spot without a control was made from a point, so its offset is set.
    if (!control)
        return *spot.offset;

    const LIntPoint size = control->GetSize().Round();
    // Without an offset the middle is taken: a control of 60 by 20 at (10, 10) gives (40, 20).
    return control->GetAbsolutePosition().Round() + spot.offset.value_or(LIntPoint{size.x / 2, size.y / 2});
}

// Mouse

void UiDriver::Hold(Modifiers modifiers)
{
    mHeld = modifiers;
    SetModifierKeys(modifiers);
}

// Also lifts the modifiers that are not in the set, so a call replaces the earlier state rather
// than adding to it.
void UiDriver::SetModifierKeys(Modifiers modifiers)
{
    SetKey(desktop, VirtualKey::Control, modifiers & ModifierState::kCtrl);
    SetKey(desktop, VirtualKey::Shift, modifiers & ModifierState::kShift);
    SetKey(desktop, VirtualKey::Alt, modifiers & ModifierState::kAlt);
}

Platform::PixelPoint UiDriver::PointerInWindow()
{
    return {desktop.pointer.x - Window().area.x, desktop.pointer.y - Window().area.y};
}

void UiDriver::Move(const Spot& spot)
{
    // Events still pending could move controls or change the current window, so they are handled
    // before the spot is resolved.
    desktop.loop.HandlePendingEvents();
    const LIntPoint point = Resolve(spot);
    desktop.pointer = {Window().area.x + point.x, Window().area.y + point.y};
    Window().listener.OnMouseMove(PointerInWindow(), mHeld);
    Idle();
}

void UiDriver::LeaveWindow()
{
    desktop.pointer = {Window().area.x - 1, Window().area.y - 1};
    Window().listener.OnMouseLeave();
    Idle();
}

void UiDriver::SendButton(ButtonAction action, MouseButton button)
{
    SetKey(desktop, KeyOfButton(button), action != ButtonAction::Release);
    // A press may have closed the last window; the release then only updates the key state.
    if (HasWindow())
        Window().listener.OnMouseButton(action, button, PointerInWindow(), mHeld);
    Idle();
}

void UiDriver::Press(MouseButton button)
{
    SendButton(ButtonAction::Press, button);
}

void UiDriver::Release(MouseButton button)
{
    SendButton(ButtonAction::Release, button);
}

void UiDriver::Press(const Spot& spot, MouseButton button)
{
    Move(spot);
    Press(button);
}

void UiDriver::Release(const Spot& spot, MouseButton button)
{
    Move(spot);
    Release(button);
}

void UiDriver::Click(const Spot& spot, MouseButton button)
{
    Press(spot, button);
    Release(button);
}

void UiDriver::DoubleClick(const Spot& spot, MouseButton button)
{
    Click(spot, button);
    SendButton(ButtonAction::DoubleClick, button);
    Release(button);
}

void UiDriver::Drag(const Spot& from, const Spot& to, MouseButton button)
{
    constexpr int kSteps = 4;
    // Both ends are fixed before the press, so a control that moves along with the pointer does
    // not shift the target.
    const LIntPoint start = Resolve(from);
    const LIntPoint way = Resolve(to) - start;
    Press(start, button);
    // Multiplying before dividing makes the last step land exactly on the target: a way of 10 is
    // covered as 2, 5, 7, 10.
    for (int step = 1; step <= kSteps; ++step)
        Move({start.x + way.x * step / kSteps, start.y + way.y * step / kSteps});
    Release(button);
}

void UiDriver::Wheel(const Spot& spot, int notches, Platform::WheelAxis axis)
{
    Move(spot);
    const int delta = notches > 0 ? Platform::kWheelNotch : -Platform::kWheelNotch;
    // -3 notches are three events of -kWheelNotch each; 0 only moves the pointer.
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        Window().listener.OnMouseWheel(axis, delta, PointerInWindow(), mHeld);
        Idle();
    }
}

// Keyboard

void UiDriver::SendKey(VirtualKey key, bool pressed, Modifiers modifiers, char32_t character)
{
    desktop.loop.HandlePendingEvents();
    modifiers |= mHeld;
    // Must be read before SetKey enters the key, or every press would count as a repeat.
    const bool repeated = pressed && desktop.keysDown.contains(key);
    // Set before the key itself, so that a key which is also a modifier has the state given by
    // `pressed` while the event runs.
    SetModifierKeys(modifiers);
    SetKey(desktop, key, pressed);

    if (FakeWindow* window = desktop.GetFocusedWindow()) {
        window->listener.OnKey({key, pressed, repeated, modifiers});
        // The key may have closed the window or moved the focus. The character is then dropped,
        // and the old pointer is compared but not followed.
        if (character != 0 && desktop.GetFocusedWindow() == window)
            window->listener.OnCharacter(character, modifiers);
    }
    Idle();
    // Lifts the modifiers of this stroke alone and leaves those of Hold.
    SetModifierKeys(mHeld);
}

void UiDriver::KeyDown(VirtualKey key, Modifiers modifiers)
{
    SendKey(key, true, modifiers, Platform::ControlCharacterOf(key, modifiers | mHeld));
}

void UiDriver::KeyUp(VirtualKey key, Modifiers modifiers)
{
    SendKey(key, false, modifiers, 0);
}

void UiDriver::Key(VirtualKey key, Modifiers modifiers)
{
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void UiDriver::Type(const String& text)
{
    for (const wchar_t character : text) {
        const VirtualKey key = KeyOfCharacter(character);
        const Modifiers modifiers =
            character >= L'A' && character <= L'Z' ? ModifierState::kShift : ModifierState::kNone;
        // The character is passed as it is, not derived from the key as in KeyDown. 'A' goes with
        // Shift, and a line feed becomes the carriage return that the Return key types.
        SendKey(key, true, modifiers, static_cast<char32_t>(character == L'\n' ? L'\r' : character));
        KeyUp(key, modifiers);
    }
}

// Windows and time

void UiDriver::Deactivate()
{
    desktop.Focus(nullptr);
    Idle();
}

void UiDriver::Activate()
{
    Window().Activate();
    Idle();
}

void UiDriver::ClickCloseBox()
{
    Window().listener.OnCloseRequest();
    Idle();
}

void UiDriver::Idle()
{
    // Handled events can give the idle passes new work, so both repeat until no event was pending.
    // Painting comes last, to show the settled state.
    do {
        for (int count = 0; LFrameworkApp::Get().OnIdleCount(count); ++count) {
        }
    } while (desktop.loop.HandlePendingEvents());
    desktop.PaintWindows();
}

void UiDriver::AdvanceTime(std::chrono::milliseconds duration)
{
    constexpr std::chrono::milliseconds kTick = 33ms;
    // 100 ms pass as 33, 33, 33 and 1, and a duration of zero still gets one Idle. The clock moves
    // first, so that each Idle runs at the new time.
    do {
        const std::chrono::milliseconds step = std::min(duration, kTick);
        desktop.milliseconds += static_cast<std::uint32_t>(step.count());
        duration -= step;
        Idle();
    } while (duration > 0ms);
}

// Pixels

const Platform::Image& UiDriver::Paint()
{
    Window().PaintIfInvalid();
    if (!Window().frame)
        throw std::logic_error("The window has never painted");
    return *Window().frame;
}

Platform::Argb UiDriver::Pixel(const Spot& spot)
{
    const LIntPoint point = Resolve(spot);
    return Paint().GetPixel(point.x, point.y);
}

void UiDriver::SavePng(const std::filesystem::path& file)
{
    // ASSERT_TRUE returns only from this method: after a failed save the test is marked as failed,
    // but its caller goes on.
    ASSERT_TRUE(Platform::SavePng(Paint(), file)) << file;
}

testing::AssertionResult UiDriver::DirtyRepaintMatchesFull()
{
    // A copy, since Paint gives a reference to the window's own frame, which the full repaint
    // below changes.
    const Platform::Image partial = Paint().Copy(Paint().Bounds());
    Root().InvalidateClientArea();
    const Platform::Image& full = Paint();
    if (partial.Bounds() != full.Bounds())
        return testing::AssertionFailure() << "The picture did not have the size of the window";

    for (int y = 0; y < full.Height(); ++y) {
        const auto row = full.Row(y);
        if (std::memcmp(row.data(), partial.Row(y).data(), row.size_bytes()) == 0)
            continue;
        // Rows are compared as bytes, and only the first that differs is searched, so the message
        // names the topmost difference and the leftmost in its row.
        const auto x = static_cast<int>(std::ranges::mismatch(row, partial.Row(y)).in1 - row.begin());
        const RCPtr<LControl> control = Root().HitTest({x, y}, false).control;
        return testing::AssertionFailure()
               << "Pixel (" << x << ", " << y << ") of \"" << (control ? control->GetName() : String()) << "\" was "
               << (testing::Message() << std::hex << partial.GetPixel(x, y) << ", but is " << full.GetPixel(x, y))
               << " after a full repaint";
    }
    return testing::AssertionSuccess();
}

} // namespace Testing
