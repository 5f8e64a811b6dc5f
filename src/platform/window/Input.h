#pragma once

#include <cstdint>

namespace Platform {

/// A key of the keyboard, whatever its layout. Letters and digits have the value of their upper-case ASCII
/// character; the keys between Numpad0 and Numpad9 and between F1 and F24 are numbered in sequence.
/// Hot keys are stored with these values, so they must not change.
enum class Key : std::uint8_t {
    None = 0x00,
    LeftButton = 0x01,
    RightButton = 0x02,
    MiddleButton = 0x04,
    Back = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Select = 0x29,
    Execute = 0x2B,
    PrintScreen = 0x2C,
    Insert = 0x2D,
    Delete = 0x2E,
    Help = 0x2F,
    Digit0 = '0',
    Digit9 = '9',
    A = 'A',
    Z = 'Z',
    LeftCommand = 0x5B,
    RightCommand = 0x5C,
    ContextMenu = 0x5D,
    Sleep = 0x5F,
    Numpad0 = 0x60,
    Numpad9 = 0x69,
    Multiply = 0x6A,
    Add = 0x6B,
    Separator = 0x6C,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70,
    F4 = 0x73,
    F10 = 0x79,
    F24 = 0x87,
    NumLock = 0x90,
    ScrollLock = 0x91,
    BrowserBack = 0xA6,
    BrowserForward = 0xA7,
    BrowserRefresh = 0xA8,
    BrowserStop = 0xA9,
    BrowserSearch = 0xAA,
    BrowserFavorites = 0xAB,
    BrowserHome = 0xAC,
    VolumeMute = 0xAD,
    VolumeDown = 0xAE,
    VolumeUp = 0xAF,
    MediaNextTrack = 0xB0,
    MediaPreviousTrack = 0xB1,
    MediaStop = 0xB2,
    MediaPlayPause = 0xB3,
    LaunchMail = 0xB4,
    LaunchMediaSelect = 0xB5,
    LaunchApp1 = 0xB6,
    LaunchApp2 = 0xB7,
    Semicolon = 0xBA,
    Plus = 0xBB,
    Comma = 0xBC,
    Minus = 0xBD,
    Period = 0xBE,
    Slash = 0xBF,
    Grave = 0xC0,
    LeftBracket = 0xDB,
    Backslash = 0xDC,
    RightBracket = 0xDD,
    Quote = 0xDE,
};

/// The key of a letter, in either case, or of a digit.
constexpr Key KeyOf(char letterOrDigit)
{
    const bool lowerCase = letterOrDigit >= 'a' && letterOrDigit <= 'z';
    return static_cast<Key>(lowerCase ? letterOrDigit - 'a' + 'A' : letterOrDigit);
}

/// A set of the Modifier bits. The bit of a side only occurs together with the bit of its modifier.
using Modifiers = std::uint32_t;

namespace Modifier {
inline constexpr Modifiers kNone = 0;
inline constexpr Modifiers kCtrl = 0x1;
inline constexpr Modifiers kLeftCtrl = 0x2;
inline constexpr Modifiers kRightCtrl = 0x4;
inline constexpr Modifiers kShift = 0x8;
inline constexpr Modifiers kLeftShift = 0x10;
inline constexpr Modifiers kRightShift = 0x20;
inline constexpr Modifiers kAlt = 0x40;
inline constexpr Modifiers kLeftAlt = 0x80;
inline constexpr Modifiers kRightAlt = 0x100;
inline constexpr Modifiers kCommand = 0x200;
inline constexpr Modifiers kLeftCommand = 0x400;
inline constexpr Modifiers kRightCommand = 0x800;
} // namespace Modifier

/// A mouse button; its value is its bit in a MouseButtons set.
enum class MouseButton : std::uint32_t { Left = 1, Middle = 2, Right = 4 };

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
    Key key = Key::None;
    bool pressed = false;
    bool repeated = false;
    Modifiers modifiers = Modifier::kNone;
};

struct KeyState {
    bool down = false;
    bool toggled = false;
};

/// The control character that a key types (Return, Backspace, Ctrl with a letter, ...), or 0 when it types none.
constexpr char32_t ControlCharacterOf(Key key, Modifiers modifiers)
{
    if (modifiers & Modifier::kAlt)
        return 0;
    if (modifiers & Modifier::kCtrl)
        return key >= Key::A && key <= Key::Z ? static_cast<char32_t>(key) - U'A' + 1 : 0;
    const bool typesItsValue = key == Key::Back || key == Key::Tab || key == Key::Return || key == Key::Escape;
    return typesItsValue ? static_cast<char32_t>(key) : 0;
}

} // namespace Platform
