/*
 * Drives a program with a made-up user to find states that no scripted test reaches.
 * PlayRandomInput() lets a RandomUser play one event at a time through the driver and runs the
 * check of the caller after each. Each choice comes from one seeded generator, so the order in
 * which numbers are drawn is part of the result: an added or moved draw changes all that follows
 * for a seed. The user remembers which buttons are down, so that presses and releases match.
 */
#include "kioframework/objectbase/ScopeExit.h"
#include "support/ui/UiDriver.h"

#include <random>

namespace Testing {

using namespace Kio;

/// Makes up one event after another. A seed gives the same events everywhere.
class UiDriver::RandomUser {
public:
    RandomUser(UiDriver& driver, unsigned seed) : mDriver(driver), mRandom(seed) {}

    /// Plays an event and says what it was.
    const char* Play()
    {
        // In hundredths; a button that is down tends to be dragged and released before long.
        const int dice = Below(100);
        // The bounds are cumulative: 30 in 100 events are moves, 30 buttons, 6 wheel turns, 16
        // keys, 6 characters, 8 pauses, 3 changes of modifiers and 1 a switch of program.
        if (dice < 30)
            return Move();
        if (dice < 60)
            return ToggleButton();
        if (dice < 66)
            return Wheel();
        if (dice < 82)
            return PressKey();
        if (dice < 88)
            return TypeCharacter();
        if (dice < 96)
            return Pause();
        if (dice < 99)
            return HoldModifiers();
        return SwitchProgram();
    }

    void LetGo()
    {
        // Ends the input without a button or modifier held, so that what follows starts from a
        // neutral state.
        for (const MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) {
            if (mButtons & ButtonBit(button))
                mDriver.Release(button);
        }
        mDriver.Hold(ModifierState::kNone);
    }

private:
    // The C++ standard fixes the numbers of the engine but not those of its distributions, hence
    // the plain remainder. A limit below 1 counts as 1 and gives 0, so an empty rectangle yields
    // its origin instead of a division by zero.
    int Below(int limit) { return static_cast<int>(mRandom() % static_cast<unsigned>(std::max(limit, 1))); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    // An entry that is listed twice is twice as likely.
    template <class T, std::size_t N>
    T OneOf(const T (&choices)[N])
    {
        return choices[Below(N)];
    }

    /// Mostly within some control, so that small ones get their share; else nearby, or anywhere in or around the
    /// window.
    LIntPoint SomePoint()
    {
        constexpr int kReach = 24;
        // Braces fix the order of evaluation, so x is drawn before y with every compiler.
        const auto within = [&](const LIntRect& rect) {
            return LIntPoint{rect.x + Below(rect.width), rect.y + Below(rect.height)};
        };

        ControlList controls;
        mDriver.Find("").GetDescendants(controls);
        std::erase_if(controls, [](const RCPtr<LControl>& control) { return !control->IsVisible(true); });
        // Two points in three fall in a visible control, if there is one. The rest are split
        // evenly between the surroundings of the pointer and the whole window.
        if (!controls.empty() && !OneIn(3)) {
            const LControl& control = *controls[static_cast<std::size_t>(Below(static_cast<int>(controls.size())))];
            return within(LRect::FromOriginAndSize(control.GetAbsolutePosition(), control.GetSize()).ToIntRect());
        }
        // With the pointer at (100, 50), x runs from 76 to 123 and y from 26 to 73.
        if (const auto [x, y] = mDriver.PointerInWindow(); OneIn(2))
            return within({x - kReach, y - kReach, 2 * kReach, 2 * kReach});
        const LIntPoint size = mDriver.Root().GetClientSize();
        // Reaches past each edge of the window: a width of 200 gives x from -24 to 223.
        return within({-kReach, -kReach, size.x + 2 * kReach, size.y + 2 * kReach});
    }

    const char* Move()
    {
        mDriver.Move(SomePoint());
        return "a move";
    }

    const char* ToggleButton()
    {
        // Four times in five the left button; otherwise the right one is twice as likely as the
        // middle one.
        const MouseButton button =
            OneIn(5) ? OneOf({MouseButton::Right, MouseButton::Right, MouseButton::Middle}) : MouseButton::Left;
        // After the flip the bit tells the state to reach: if it is clear, the button was down and
        // is now released.
        mButtons ^= ButtonBit(button);
        if (!(mButtons & ButtonBit(button))) {
            mDriver.Release(button);
            return "a release";
        }

        mDriver.SendButton(OneIn(6) ? Platform::ButtonAction::DoubleClick : Platform::ButtonAction::Press, button);
        // Only the left button can stay down, in half of its presses, which turns the moves that
        // follow into a drag. Otherwise the bit is flipped back and the button released at once.
        if (button == MouseButton::Left && OneIn(2))
            return "a press";
        mButtons ^= ButtonBit(button);
        mDriver.Release(button);
        return "a click";
    }

    const char* Wheel()
    {
        // Point and notches are drawn in statements of their own, since the order in which
        // function arguments are evaluated is not fixed.
        const LIntPoint point = SomePoint();
        const int notches = OneOf({-3, -1, 1, 3});
        mDriver.Wheel(point, notches, OneIn(4) ? Platform::WheelAxis::Horizontal : Platform::WheelAxis::Vertical);
        return "a wheel turn";
    }

    const char* PressKey()
    {
        using enum VirtualKey;
        if (OneIn(8))
            mDriver.Key(OneOf({A, C, V, X, Tab, Home, End}), ModifierState::kCtrl);
        else
            mDriver.Key(OneOf({Tab,  Tab, Return, Escape,   Space, Up,     Up,     Down, Down, Left, Right,
                               Home, End, PageUp, PageDown, Back,  Delete, Insert, Alt,  F10,  Apps}));
        return "a key";
    }

    const char* TypeCharacter()
    {
        // One element is picked by index, so each character has to fit a single wchar_t. Digits
        // make up 16 of the 26.
        constexpr std::wstring_view kCharacters = L"0123456789012345 -.+eaFWé音";
        mDriver.Type(String(kCharacters[static_cast<std::size_t>(Below(kCharacters.size()))]));
        return "a character";
    }

    const char* Pause()
    {
        mDriver.AdvanceTime(OneOf({10ms, 40ms, 200ms, 900ms}));
        return "a pause";
    }

    const char* HoldModifiers()
    {
        using namespace ModifierState;
        // Half of the choices hold nothing, a quarter Shift, and an eighth each Ctrl and Alt.
        mDriver.Hold(OneOf({kNone, kNone, kNone, kNone, kShift, kShift, kCtrl, kAlt}));
        return "a change of modifiers";
    }

    const char* SwitchProgram()
    {
        mDriver.Deactivate();
        mDriver.Activate();
        return "a switch to another program and back";
    }

    UiDriver& mDriver;
    std::mt19937 mRandom;
    MouseButtons mButtons = 0;
};

testing::AssertionResult UiDriver::PlayRandomInput(unsigned seed, int count,
                                                   const std::function<testing::AssertionResult()>& check)
{
    // An event may lead the program into a loop of its own, such as that of a modal window, which
    // would throw once the script is empty. The default step clicks the close box instead, and is
    // removed however this function is left.
    const ScopeExit stopClosing([this] { desktop.loop.defaultStep = nullptr; });
    desktop.loop.defaultStep = [this] { ClickCloseBox(); };

    RandomUser user(*this, seed);
    for (int index = 0; index < count; ++index) {
        const char* event = user.Play();
        if (!check)
            continue;
        // A failure ends the run at once and names what is needed to replay it, such as "(seed 7,
        // event 12: a click)", with events counted from 0. LetGo() is reached only when no check
        // has failed.
        if (testing::AssertionResult result = check(); !result)
            return result << " (seed " << seed << ", event " << index << ": " << event << ')';
    }
    user.LetGo();
    return testing::AssertionSuccess();
}

testing::AssertionResult UiDriver::RepaintsCorrectlyUnderRandomInput(unsigned seed, int count)
{
    return PlayRandomInput(seed, count, [this] { return DirtyRepaintMatchesFull(); });
}

} // namespace Testing
