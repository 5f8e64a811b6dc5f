#pragma once

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "support/rendering/Printers.h"
#include "support/ui/FakeDesktop.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Testing {

using namespace std::chrono_literals;

/// Plays the user of whatever application runs on its fake desktop. Every action is followed by an idle pass and a
/// paint, as in the real event loop, and goes to the *current* window: the one with the focus, else the main one.
///
/// To act while a modal window is open, schedule the steps before opening it:
///
///     Schedule([&] { Click("buttonOK"); });
///     EXPECT_EQ(dialog->DoModal(), 1);
class UiDriver {
public:
    /// A place for the pointer: `{x, y}` in the current window, the middle of a control or of the control at a path,
    /// or `{control, x, y}` from a control's top left corner.
    struct Spot {
        Spot(int x, int y) : offset{{x, y}} {}
        Spot(const Kio::LIntPoint& point) : offset(point) {}
        Spot(const Kio::LControl& target) : control(&target) {}
        Spot(const Kio::LControl& target, int x, int y) : control(&target), offset{{x, y}} {}
        Spot(const char* controlPath) : path(controlPath) {}
        Spot(const char* controlPath, int x, int y) : path(controlPath), offset{{x, y}} {}

        const Kio::LControl* control = nullptr;
        const char* path = nullptr;
        std::optional<Kio::LIntPoint> offset;
    };

    FakeDesktop desktop;

    // Finding things

    /// The current window, as the framework and as the desktop see it.
    Kio::LRootWindow& Root();
    FakeWindow& Window();

    /// The control at "child/grandchild" below the current window's main control, or that control itself for "".
    /// Throws when there is none or it is no T.
    template <class T = Kio::LControl>
    T& Find(std::string_view path)
    {
        T* control = TryFind<T>(path);
        if (!control)
            throw std::logic_error("No control of the wanted class at \"" + std::string(path) + '"');
        return *control;
    }

    template <class T = Kio::LControl>
    T* TryFind(std::string_view path)
    {
        return dynamic_cast<T*>(FindControl(path));
    }

    /// The path of the control that has the focus: "" for the main control, "(none)" without one.
    std::string FocusPath();

    // Mouse

    /// Holds Ctrl, Shift or Alt for all further input, until the next call.
    void Hold(Kio::Modifiers modifiers);

    void Move(const Spot& spot);
    void LeaveWindow();
    /// Without a spot, where the pointer is.
    void Press(Kio::MouseButton button = Kio::MouseButton::Left);
    void Release(Kio::MouseButton button = Kio::MouseButton::Left);
    void Press(const Spot& spot, Kio::MouseButton button = Kio::MouseButton::Left);
    void Release(const Spot& spot, Kio::MouseButton button = Kio::MouseButton::Left);
    void Click(const Spot& spot, Kio::MouseButton button = Kio::MouseButton::Left);
    void RightClick(const Spot& spot) { Click(spot, Kio::MouseButton::Right); }
    void DoubleClick(const Spot& spot, Kio::MouseButton button = Kio::MouseButton::Left);
    /// Presses, moves in a few steps, and releases. No time passes.
    void Drag(const Spot& from, const Spot& to, Kio::MouseButton button = Kio::MouseButton::Left);
    /// One event for each notch; positive is away from the user, or to the right.
    void Wheel(const Spot& spot, int notches, Platform::WheelAxis axis = Platform::WheelAxis::Vertical);

    // Keyboard

    /// A whole stroke: down, the control character that the key types if any (Return, Ctrl+C, ...), and up.
    void Key(Kio::VirtualKey key, Kio::Modifiers modifiers = Kio::ModifierState::kNone);
    /// Going down again without going up is a repeat.
    void KeyDown(Kio::VirtualKey key, Kio::Modifiers modifiers = Kio::ModifierState::kNone);
    void KeyUp(Kio::VirtualKey key, Kio::Modifiers modifiers = Kio::ModifierState::kNone);
    /// Each character between the down and up of its key, where it has one. A line feed is Return.
    void Type(const Kio::String& text);

    // Windows and time

    /// Turns to another program, and comes back.
    void Deactivate();
    void Activate();
    void ClickCloseBox();

    /// Handles pending events, runs the idle passes of one wake-up, and paints.
    void Idle();
    /// Lets time pass, with an Idle every 33 ms and one at the end.
    void AdvanceTime(std::chrono::milliseconds duration);
    /// Adds a step for the next modal window, or for RunApplication, to play.
    void Schedule(std::function<void()> step) { desktop.loop.Schedule(std::move(step)); }

    // Pixels

    /// Brings the current window's picture up to date and gives it.
    const Platform::Image& Paint();
    /// As 0xAARRGGBB.
    Platform::Argb Pixel(const Spot& spot);
    void SavePng(const std::filesystem::path& file);

    /// Whether the picture that partial repaints have left is the one that painting everything gives.
    testing::AssertionResult DirtyRepaintMatchesFull();

    // Random input

    /// Plays `count` random moves, clicks, drags, wheel turns, keys, pauses and changes of the active window, and
    /// ends with nothing held down. Modal windows are closed as they open. Stops at the first failure of `check`,
    /// which runs after every event.
    testing::AssertionResult PlayRandomInput(unsigned seed, int count,
                                             const std::function<testing::AssertionResult()>& check = {});
    /// The same, with DirtyRepaintMatchesFull as the check.
    testing::AssertionResult RepaintsCorrectlyUnderRandomInput(unsigned seed, int count);

private:
    class RandomUser;

    Kio::LControl* FindControl(std::string_view path);
    Kio::LIntPoint Resolve(const Spot& spot);
    Platform::PixelPoint PointerInWindow();
    void SendButton(Platform::ButtonAction action, Kio::MouseButton button);
    void SendKey(Kio::VirtualKey key, bool pressed, Kio::Modifiers modifiers, char32_t character);
    void SetModifierKeys(Kio::Modifiers modifiers);
    bool HasWindow() const;

    Kio::Modifiers mHeld = Kio::ModifierState::kNone;
};

} // namespace Testing
