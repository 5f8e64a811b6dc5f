/*
 * Packs a key stroke and its modifiers into one word, and converts it from hot-key text and to
 * menu text. The low 16 bits hold a character or the next 8 a key, with flags above them; the
 * constructors fill the first part and AddModifiers the flags. Which side a modifier was on goes
 * into a second word that comparison leaves out. Parsing and display share one modifier table, so
 * a new modifier needs a row there.
 */
#include "kioframework/controlbase/KeyCode.h"

#include "kioframework/controlbase/KeyNames.h"

#include <array>
#include <optional>

namespace Kio {

namespace {

/// One modifier in each of its forms.
struct ModifierForms {
    Modifiers state;
    std::uint32_t flag;
    // Must be in upper case, because it is searched for in upper-case text.
    const wchar_t* token;
    const wchar_t* displayPrefix;
};

/// In the order of display.
constexpr std::array<ModifierForms, 4> kModifiers{{
    {ModifierState::kCtrl, KeyWord::kCtrl, L"CTRL", L"Ctrl+"},
    {ModifierState::kAlt, KeyWord::kAlt, L"ALT", L"Alt+"},
    {ModifierState::kShift, KeyWord::kShift, L"SHIFT", L"Shift+"},
    {ModifierState::kCommand, KeyWord::kCommand, L"COMMAND", L"Cmd+"},
}};

struct ModifierSide {
    Modifiers states; ///< All of these must be held.
    std::uint32_t side;
};

// A row needs both the general bit and the side bit, so a side bit alone sets nothing.
constexpr std::array<ModifierSide, 8> kModifierSides{{
    {ModifierState::kShift | ModifierState::kLeftShift, KeySide::kLeftShift},
    {ModifierState::kShift | ModifierState::kRightShift, KeySide::kRightShift},
    {ModifierState::kCtrl | ModifierState::kLeftCtrl, KeySide::kLeftCtrl},
    {ModifierState::kCtrl | ModifierState::kRightCtrl, KeySide::kRightCtrl},
    {ModifierState::kAlt | ModifierState::kLeftAlt, KeySide::kLeftAlt},
    {ModifierState::kAlt | ModifierState::kRightAlt, KeySide::kRightAlt},
    {ModifierState::kCommand | ModifierState::kLeftCommand, KeySide::kLeftCommand},
    {ModifierState::kCommand | ModifierState::kRightCommand, KeySide::kRightCommand},
}};

constexpr std::wstring_view kKeyTokenPrefix = L"VKEY_";

// Finds the names anywhere in the text, so their order and the signs between them do not matter.
Modifiers FindModifiers(const String& upperCaseText)
{
    Modifiers found = ModifierState::kNone;
    for (const ModifierForms& modifier : kModifiers) {
        if (upperCaseText.Contains(modifier.token))
            found |= modifier.state;
    }
    return found;
}

/// The number in square brackets, or without brackets the last character.
std::optional<char16_t> FindCharacter(const String& text)
{
    const int open = text.Find(L'[');
    const bool isNumber = open != kNotFound;
    if (text.IsEmpty() || (isNumber && text.Find(L']', open) == kNotFound))
        return std::nullopt;

    // "Alt+x" gives 'x' and "[27]" gives 27. A negative number turns into a huge unsigned one,
    // which the check below rejects.
    const auto code = static_cast<std::uint32_t>(isNumber ? text.Mid(open + 1).ToInt() : text.GetView().back());
    if (code > KeyWord::kCharacterMask)
        return std::nullopt;
    return static_cast<char16_t>(code);
}

String GetCharacterDisplayName(wchar_t character)
{
    // Ctrl with a letter types the letter's place in the alphabet.
    constexpr wchar_t kCtrlA = 1;
    constexpr wchar_t kCtrlZ = 26;
    // Character 3 becomes "Ctrl+C", as 'A' + 3 - 1 is 'C'.
    if (character >= kCtrlA && character <= kCtrlZ)
        return String(L"Ctrl+") + static_cast<wchar_t>(L'A' + character - kCtrlA);
    return character >= L'!' && character <= L'~' ? String(character) : String();
}

} // namespace

// The key field stays 0, which is how IsCharacter tells a character from a key.
KeyCode::KeyCode(char16_t character, Modifiers modifiers) : mKeyWord(character)
{
    AddModifiers(modifiers);
}

// Pressing S, code 0x53, gives 0x20530000, and with Ctrl 0x21530000.
KeyCode::KeyCode(VirtualKey key, bool pressed, bool wasDown, Modifiers modifiers)
    : mKeyWord(static_cast<std::uint32_t>(key) << KeyWord::kKeyShift), mWasDown(wasDown)
{
    if (pressed)
        mKeyWord |= KeyWord::kPressed;
    AddModifiers(modifiers);
}

void KeyCode::AddModifiers(Modifiers modifiers)
{
    for (const ModifierForms& modifier : kModifiers) {
        if (modifiers & modifier.state)
            mKeyWord |= modifier.flag;
    }
    if (modifiers & ModifierState::kExtra)
        mKeyWord |= KeyWord::kExtra;

    for (const auto& [states, side] : kModifierSides) {
        if ((modifiers & states) == states)
            mSideWord |= side;
    }
}

KeyCode KeyCode::Parse(const String& text)
{
    const String upperCaseText = text.ToUpper();
    const Modifiers modifiers = FindModifiers(upperCaseText);

    // Everything after the prefix is taken as the token, so modifiers have to stand before it:
    // "Ctrl+Shift+VKEY_S" looks up "S". An unknown token gives no key and is not tried as a
    // character.
    if (const int token = upperCaseText.Find(kKeyTokenPrefix); token != kNotFound) {
        const auto key = FindKeyByToken(upperCaseText.GetView().substr(token + kKeyTokenPrefix.size()));
        return key ? Press(*key, modifiers) : KeyCode();
    }
    // Reads the original text, since the upper-case copy would turn "x" into "X".
    const auto character = FindCharacter(text);
    return character ? KeyCode(*character, modifiers & ModifierState::kAlt) : KeyCode();
}

String KeyCode::ToDisplayString() const
{
    String text;
    for (const ModifierForms& modifier : kModifiers) {
        if (Has(modifier.flag))
            text += modifier.displayPrefix;
    }
    if (IsValid())
        text += IsCharacter() ? GetCharacterDisplayName(GetCharacter()) : GetKeyDisplayName(GetVirtualKey());
    return text;
}

// The pressed flag is part of the word, so a press never equals a release. mWasDown is not
// compared, so a repeated press equals a first one.
bool KeyCode::operator==(const KeyCode& other) const
{
    const std::uint32_t ignored = IsCharacter() && other.IsCharacter() ? KeyWord::kCtrl | KeyWord::kShift : 0;
    return (mKeyWord & ~ignored) == (other.mKeyWord & ~ignored);
}

} // namespace Kio
