/*
 * Translates between virtual keys, the tokens used in hot-key texts and the names shown to the
 * user. A constant table lists the irregular keys, while letters, digits, the number pad and the
 * function keys are generated. Both sources feed two maps, one for each direction of lookup, which
 * are built together on first use and only read after that. Where a key or token is added twice,
 * the first entry wins, so the order of the rows matters.
 */
#include "kioframework/controlbase/KeyNames.h"

#include "kioframework/utilities/storage/NumberFormat.h"

#include <map>

namespace Kio {

namespace {

using Platform::VirtualKey;

// One row ties a token to a key. Several rows may share a key, as Kana does with KANA, HANGEUL and
// HANGUL, but a token should occur once, since a second row with it would have no effect on the
// token lookup.
struct KeyName {
    VirtualKey key;
    // In upper case and without the "VKEY_" prefix, which KeyCode::Parse removes before the
    // lookup.
    const wchar_t* token;
    // Blank for Back and Tab, and in the further rows of a key, where it is not used.
    const wchar_t* displayName;
};

/// All but the letters and the numbered keys. A key with several tokens is displayed by its first row.
constexpr KeyName kKeyNames[] = {
    {VirtualKey::Back, L"BACK", L""},
    {VirtualKey::Tab, L"TAB", L""},
    {VirtualKey::Clear, L"CLEAR", L"Clear"},
    {VirtualKey::Return, L"RETURN", L"Return"},
    {VirtualKey::Shift, L"SHIFT", L"Shift"},
    {VirtualKey::Control, L"CONTROL", L"Control"},
    {VirtualKey::Alt, L"MENU", L"Menu"},
    {VirtualKey::Pause, L"PAUSE", L"Pause"},
    {VirtualKey::CapsLock, L"CAPITAL", L"Capital"},
    {VirtualKey::Kana, L"KANA", L"Kana"},
    {VirtualKey::Kana, L"HANGEUL", L""},
    {VirtualKey::Kana, L"HANGUL", L""},
    {VirtualKey::Junja, L"JUNJA", L"Junja"},
    {VirtualKey::Final, L"FINAL", L"Final"},
    {VirtualKey::Hanja, L"HANJA", L"Hanja"},
    {VirtualKey::Hanja, L"KANJI", L""},
    {VirtualKey::Escape, L"ESCAPE", L"Escape"},
    {VirtualKey::Convert, L"CONVERT", L"Convert"},
    {VirtualKey::NonConvert, L"NONCONVERT", L"Non-convert"},
    {VirtualKey::Accept, L"ACCEPT", L"Accept"},
    {VirtualKey::ModeChange, L"MODECHANGE", L"Mode Change"},
    {VirtualKey::Space, L"SPACE", L"Space"},
    {VirtualKey::PageUp, L"PAGEUP", L"Page Up"},
    {VirtualKey::PageDown, L"PAGEDN", L"Page Down"},
    {VirtualKey::End, L"END", L"End"},
    {VirtualKey::Home, L"HOME", L"Home"},
    {VirtualKey::Left, L"LEFT", L"Left Arrow"},
    {VirtualKey::Up, L"UP", L"Up Arrow"},
    {VirtualKey::Right, L"RIGHT", L"Right Arrow"},
    {VirtualKey::Down, L"DOWN", L"Down Arrow"},
    {VirtualKey::Select, L"SELECT", L"Select"},
    {VirtualKey::Print, L"PRINT", L"Print"},
    {VirtualKey::Execute, L"EXECUTE", L"Execute"},
    {VirtualKey::Snapshot, L"SNAPSHOT", L"Snapshot"},
    {VirtualKey::Insert, L"INSERT", L"Insert"},
    {VirtualKey::Delete, L"DELETE", L"Del"},
    {VirtualKey::Help, L"HELP", L"Help"},
    {VirtualKey::LeftCommand, L"LWIN", L"Left Win"},
    {VirtualKey::RightCommand, L"RWIN", L"Right Win"},
    {VirtualKey::Apps, L"APPS", L"Apps"},
    {VirtualKey::Sleep, L"SLEEP", L"Sleep"},
    {VirtualKey::Multiply, L"MULTIPLY", L"*"},
    {VirtualKey::Add, L"ADD", L"+"},
    {VirtualKey::Separator, L"SEPARATOR", L"Separator"},
    {VirtualKey::Subtract, L"SUBTRACT", L"-"},
    {VirtualKey::Decimal, L"DECIMAL", L"."},
    {VirtualKey::Divide, L"DIVIDE", L"/"},
    {VirtualKey::NumLock, L"NUMLOCK", L"Numlock"},
    {VirtualKey::ScrollLock, L"SCROLL", L"Scroll"},
    {VirtualKey::NecEqual, L"OEM_NEC_EQUAL", L"NEC Equal"},
    {VirtualKey::NecEqual, L"OEM_FJ_JISHO", L""},
    {VirtualKey::Masshou, L"OEM_FJ_MASSHOU", L"Masshou"},
    {VirtualKey::Touroku, L"OEM_FJ_TOUROKU", L"Touroku"},
    {VirtualKey::Loya, L"OEM_FJ_LOYA", L"Loya"},
    {VirtualKey::Roya, L"OEM_FJ_ROYA", L"Roya"},
    {VirtualKey::LeftShift, L"LSHIFT", L"Left Shift"},
    {VirtualKey::RightShift, L"RSHIFT", L"Right Shift"},
    {VirtualKey::LeftControl, L"LCONTROL", L"Left Control"},
    {VirtualKey::RightControl, L"RCONTROL", L"Right Control"},
    {VirtualKey::LeftAlt, L"LMENU", L"Left Menu"},
    {VirtualKey::RightAlt, L"RMENU", L"Right Menu"},
    {VirtualKey::BrowserBack, L"BROWSER_BACK", L"Browser Back"},
    {VirtualKey::BrowserForward, L"BROWSER_FORWARD", L"Browser Forward"},
    {VirtualKey::BrowserRefresh, L"BROWSER_REFRESH", L"Browser Refresh"},
    {VirtualKey::BrowserStop, L"BROWSER_STOP", L"Browser Stop"},
    {VirtualKey::BrowserSearch, L"BROWSER_SEARCH", L"Browser Search"},
    {VirtualKey::BrowserFavorites, L"BROWSER_FAVORITES", L"Browser Favorites"},
    {VirtualKey::BrowserHome, L"BROWSER_HOME", L"Browser Home"},
    {VirtualKey::VolumeMute, L"VOLUME_MUTE", L"Volume Mute"},
    {VirtualKey::VolumeDown, L"VOLUME_DOWN", L"Volume Down"},
    {VirtualKey::VolumeUp, L"VOLUME_UP", L"Volume Up"},
    {VirtualKey::MediaNextTrack, L"MEDIA_NEXT_TRACK", L"Media Next Track"},
    {VirtualKey::MediaPreviousTrack, L"MEDIA_PREV_TRACK", L"Media Prev Track"},
    {VirtualKey::MediaStop, L"MEDIA_STOP", L"Media Stop"},
    {VirtualKey::MediaPlayPause, L"MEDIA_PLAY_PAUSE", L"Media Play Pause"},
    {VirtualKey::LaunchMail, L"LAUNCH_MAIL", L"Launch Mail"},
    {VirtualKey::LaunchMediaSelect, L"LAUNCH_MEDIA_SELECT", L"Launch Media Select"},
    {VirtualKey::LaunchApp1, L"LAUNCH_APP1", L"Launch App 1"},
    {VirtualKey::LaunchApp2, L"LAUNCH_APP2", L"Launch App 2"},
};

// Holds both directions of the translation. The constructor fills them completely, and
// GetKeyTables hands them out as const, so lookups need no lock.
struct KeyTables {
    KeyTables()
    {
        for (const KeyName& name : kKeyNames)
            Add(name.key, name.token, name.displayName);
        // The code of a letter key is the upper-case letter itself, so the loop variable serves as
        // key, token and display name.
        for (wchar_t letter = L'A'; letter <= L'Z'; ++letter)
            Add(static_cast<VirtualKey>(letter), String(letter), String(letter));
        // Digits have no prefix: the token for the key 7 is just "7", which a hot-key text writes
        // as "VKEY_7".
        AddNumbered(VirtualKey::Digit0, VirtualKey::Digit9, 0, L"", L"");
        AddNumbered(VirtualKey::Numpad0, VirtualKey::Numpad9, 0, L"NUMPAD", L"Numpad ");
        // Function keys count from 1, unlike the two rows of digits, so F1 gets "F1" and not "F0".
        AddNumbered(VirtualKey::F1, VirtualKey::F24, 1, L"F", L"F");
    }

    // emplace leaves an existing entry alone. The row for HANGEUL therefore adds a second token
    // for Kana, but its blank name does not replace "Kana" in displayNames.
    void Add(VirtualKey key, const String& token, const String& displayName)
    {
        keys.emplace(token, key);
        displayNames.emplace(key, displayName);
    }

    // Code and number go up together, so the keys from first to last must have consecutive codes.
    // With Numpad0 and 0 as the start, the fourth round adds the token "NUMPAD3" and the name
    // "Numpad 3".
    void AddNumbered(VirtualKey first, VirtualKey last, int number, const String& token, const String& displayName)
    {
        for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code, ++number)
            Add(static_cast<VirtualKey>(code), token + FormatInt(number), displayName + FormatInt(number));
    }

    // Several tokens may lead to the same key.
    std::map<String, VirtualKey> keys;
    // One name for each key, from the first row that mentions it.
    std::map<VirtualKey, String> displayNames;
};

// The tables are built at the first call, and the language makes sure that this happens once even
// if several threads arrive together. The reference stays good until the program shuts down.
const KeyTables& GetKeyTables()
{
    static const KeyTables tables;
    return tables;
}

} // namespace

// The whole token must match, including its case, so the caller has to pass upper case: "PAGEUP"
// finds a key, but "PageUp" or "PAGEUP " with a space does not. The view is copied into a String
// because the map is searched by its own key type.
std::optional<VirtualKey> FindKeyByToken(std::wstring_view token)
{
    const auto& keys = GetKeyTables().keys;
    const auto found = keys.find(String(token));
    return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

// An empty result can mean that the key has no entry or that its entry is blank, as for Tab, so it
// is no test for an unknown key.
String GetKeyDisplayName(VirtualKey key)
{
    const auto& names = GetKeyTables().displayNames;
    const auto found = names.find(key);
    return found != names.end() ? found->second : String();
}

} // namespace Kio
