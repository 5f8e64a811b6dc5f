#pragma once

#include "kioframework/utilities/storage/String.h"
#include "platform/window/VirtualKey.h"

#include <cstdint>

namespace Kio {

using Platform::Modifiers;
using Platform::VirtualKey;
namespace ModifierState = Platform::ModifierState;

/// The fields of a key word, which holds either a character or a key, and flags.
namespace KeyWord {
inline constexpr std::uint32_t kCharacterMask = 0x0000FFFF;
inline constexpr std::uint32_t kKeyMask = 0x00FF0000;
inline constexpr int kKeyShift = 16;
inline constexpr std::uint32_t kCtrl = 0x01000000;
inline constexpr std::uint32_t kShift = 0x02000000;
inline constexpr std::uint32_t kAlt = 0x04000000;
inline constexpr std::uint32_t kCommand = 0x08000000;
inline constexpr std::uint32_t kExtra = 0x10000000;
inline constexpr std::uint32_t kPressed = 0x20000000; ///< Clear for a release and for a character.
inline constexpr std::uint32_t kInvalid = 0x80000000;
} // namespace KeyWord

/// The bits of a side word: which physical modifier keys were down.
namespace KeySide {
inline constexpr std::uint32_t kLeftShift = 0x01;
inline constexpr std::uint32_t kRightShift = 0x02;
inline constexpr std::uint32_t kLeftCtrl = 0x04;
inline constexpr std::uint32_t kRightCtrl = 0x08;
inline constexpr std::uint32_t kLeftAlt = 0x10;
inline constexpr std::uint32_t kRightAlt = 0x20;
inline constexpr std::uint32_t kLeftCommand = 0x40;
inline constexpr std::uint32_t kRightCommand = 0x80;
} // namespace KeySide

/// One key stroke with its modifiers: a key going down or up, or a typed character.
///
/// Test for a key by comparing: `code == KeyCode::Press(VirtualKey::C, ModifierState::kCtrl)`.
class KeyCode {
public:
    /// No key.
    KeyCode() = default;

    /// A typed character.
    KeyCode(char16_t character, Modifiers modifiers);

    /// A key going down or up; `wasDown` marks a repeat or a release.
    KeyCode(VirtualKey key, bool pressed, bool wasDown, Modifiers modifiers);

    static KeyCode Press(VirtualKey key, Modifiers modifiers = ModifierState::kNone)
    {
        return {key, true, false, modifiers};
    }
    static KeyCode Release(VirtualKey key, Modifiers modifiers = ModifierState::kNone)
    {
        return {key, false, true, modifiers};
    }

    /// Reads a hot-key text: modifier names and then a key token ("Ctrl+Shift+VKEY_S"), a character ("Alt+x") or a
    /// character's number ("[27]"). With a character only Alt counts. A text that names no key gives no key.
    static KeyCode Parse(const String& text);

    /// The text for a menu, such as "Ctrl+Page Up".
    String ToDisplayString() const;

    /// Ignores the side of a modifier, and for characters also Ctrl and Shift, which are part of the character.
    bool operator==(const KeyCode& other) const;

    bool IsValid() const { return !Has(KeyWord::kInvalid); }
    bool IsCharacter() const { return !Has(KeyWord::kInvalid | KeyWord::kKeyMask); }
    bool IsPress() const { return Has(KeyWord::kPressed); }
    bool IsRelease() const { return IsValid() && !IsCharacter() && !IsPress(); }
    bool WasDown() const { return mWasDown; }

    /// `VirtualKey::None` for a character.
    VirtualKey GetVirtualKey() const
    {
        return static_cast<VirtualKey>((mKeyWord & KeyWord::kKeyMask) >> KeyWord::kKeyShift);
    }

    /// 0 for a key.
    wchar_t GetCharacter() const { return static_cast<wchar_t>(mKeyWord & KeyWord::kCharacterMask); }

    bool HasCtrl() const { return Has(KeyWord::kCtrl); }
    bool HasShift() const { return Has(KeyWord::kShift); }
    bool HasAlt() const { return Has(KeyWord::kAlt); }
    bool HasCommand() const { return Has(KeyWord::kCommand); }

    std::uint32_t GetKeyWord() const { return mKeyWord; }
    std::uint32_t GetSideWord() const { return mSideWord; }

private:
    bool Has(std::uint32_t flags) const { return (mKeyWord & flags) != 0; }
    void AddModifiers(Modifiers modifiers);

    std::uint32_t mKeyWord = KeyWord::kInvalid;
    std::uint32_t mSideWord = 0;
    bool mWasDown = false;
};

} // namespace Kio
