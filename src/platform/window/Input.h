#pragma once

#include "platform/window/VirtualKey.h"

#include <cstdint>

namespace Platform {

/// A mouse button; its value is its bit in a MouseButtons set.
enum class MouseButton : std::uint32_t { None = 0, Left = 1, Middle = 2, Right = 4 };

using MouseButtons = std::uint32_t;

constexpr MouseButtons ButtonBit(MouseButton button)
{
    return static_cast<MouseButtons>(button);
}

/// A double click is reported as Press, Release, DoubleClick, Release.
enum class ButtonAction { Press, Release, DoubleClick };

enum class WheelAxis { Vertical, Horizontal };

/// The wheel delta of one notch. Deltas are positive away from the user and to the right.
inline constexpr int kWheelNotch = 120;

/// A key going down or up. The text it types follows the key-down as events of its own.
struct KeyEvent {
    VirtualKey key = VirtualKey::None;
    bool pressed = false;
    bool repeated = false;
    Modifiers modifiers = ModifierState::kNone;
};

struct KeyState {
    bool down = false;
    bool toggled = false;
};

/// The key `offset` places after `first`, in the runs of letters, digits, keypad digits and function keys.
constexpr VirtualKey KeyAfter(VirtualKey first, unsigned offset)
{
    return static_cast<VirtualKey>(static_cast<unsigned>(first) + offset);
}

/// The key of an ASCII letter, in either case, or of a digit.
constexpr VirtualKey KeyOf(char letterOrDigit)
{
    const bool lowerCase = letterOrDigit >= 'a' && letterOrDigit <= 'z';
    return static_cast<VirtualKey>(lowerCase ? letterOrDigit - 'a' + 'A' : letterOrDigit);
}

/// The control character that a key types (Return, Backspace, Ctrl with a letter, ...), or 0 when it types none.
constexpr char32_t ControlCharacterOf(VirtualKey key, Modifiers modifiers)
{
    if (modifiers & ModifierState::kAlt)
        return 0;
    if (modifiers & ModifierState::kCtrl)
        return key >= VirtualKey::A && key <= VirtualKey::Z ? static_cast<char32_t>(key) - U'A' + 1 : 0;
    const bool typesItsValue =
        key == VirtualKey::Back || key == VirtualKey::Tab || key == VirtualKey::Return || key == VirtualKey::Escape;
    return typesItsValue ? static_cast<char32_t>(key) : 0;
}

} // namespace Platform
