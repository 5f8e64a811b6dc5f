/*
 * Turns GDK key events into virtual keys that do not depend on the active layout, and answers
 * which keys and modifiers are down. Press resolves a key and stores it in mHeld under its
 * hardware code; Release takes it out again, so a release names the same key as its press even if
 * the layout changed in between. mState holds GDK's modifier mask, corrected for the event just
 * handled. The mask says that a modifier is down, and mHeld says on which side.
 */
#include "platform/window/gtk/GtkKeyboard.h"

#include <algorithm>
#include <span>

namespace Platform {
namespace {

struct NamedKey {
    guint symbol;
    VirtualKey key;
};

/// The keys that mean the same in every layout. AltGr is left out: it only selects characters.
constexpr NamedKey kFunctionKeys[] = {
    {GDK_KEY_BackSpace, VirtualKey::Back},
    {GDK_KEY_Tab, VirtualKey::Tab},
    {GDK_KEY_ISO_Left_Tab, VirtualKey::Tab},
    {GDK_KEY_KP_Tab, VirtualKey::Tab},
    {GDK_KEY_Clear, VirtualKey::Clear},
    {GDK_KEY_KP_Begin, VirtualKey::Clear},
    {GDK_KEY_Return, VirtualKey::Return},
    {GDK_KEY_KP_Enter, VirtualKey::Return},
    {GDK_KEY_Shift_L, VirtualKey::LeftShift},
    {GDK_KEY_Shift_R, VirtualKey::RightShift},
    {GDK_KEY_Control_L, VirtualKey::LeftControl},
    {GDK_KEY_Control_R, VirtualKey::RightControl},
    {GDK_KEY_Alt_L, VirtualKey::LeftAlt},
    {GDK_KEY_Meta_L, VirtualKey::LeftAlt},
    {GDK_KEY_Alt_R, VirtualKey::RightAlt},
    {GDK_KEY_Meta_R, VirtualKey::RightAlt},
    {GDK_KEY_Super_L, VirtualKey::LeftCommand},
    {GDK_KEY_Super_R, VirtualKey::RightCommand},
    {GDK_KEY_Menu, VirtualKey::Apps},
    {GDK_KEY_Pause, VirtualKey::Pause},
    {GDK_KEY_Caps_Lock, VirtualKey::CapsLock},
    {GDK_KEY_Num_Lock, VirtualKey::NumLock},
    {GDK_KEY_Scroll_Lock, VirtualKey::ScrollLock},
    {GDK_KEY_Escape, VirtualKey::Escape},
    {GDK_KEY_space, VirtualKey::Space},
    {GDK_KEY_Page_Up, VirtualKey::PageUp},
    {GDK_KEY_KP_Page_Up, VirtualKey::PageUp},
    {GDK_KEY_Page_Down, VirtualKey::PageDown},
    {GDK_KEY_KP_Page_Down, VirtualKey::PageDown},
    {GDK_KEY_End, VirtualKey::End},
    {GDK_KEY_KP_End, VirtualKey::End},
    {GDK_KEY_Home, VirtualKey::Home},
    {GDK_KEY_KP_Home, VirtualKey::Home},
    {GDK_KEY_Left, VirtualKey::Left},
    {GDK_KEY_KP_Left, VirtualKey::Left},
    {GDK_KEY_Up, VirtualKey::Up},
    {GDK_KEY_KP_Up, VirtualKey::Up},
    {GDK_KEY_Right, VirtualKey::Right},
    {GDK_KEY_KP_Right, VirtualKey::Right},
    {GDK_KEY_Down, VirtualKey::Down},
    {GDK_KEY_KP_Down, VirtualKey::Down},
    {GDK_KEY_Insert, VirtualKey::Insert},
    {GDK_KEY_KP_Insert, VirtualKey::Insert},
    {GDK_KEY_Delete, VirtualKey::Delete},
    {GDK_KEY_KP_Delete, VirtualKey::Delete},
    {GDK_KEY_Select, VirtualKey::Select},
    {GDK_KEY_Execute, VirtualKey::Execute},
    {GDK_KEY_Print, VirtualKey::Snapshot},
    {GDK_KEY_Help, VirtualKey::Help},
    {GDK_KEY_KP_Multiply, VirtualKey::Multiply},
    {GDK_KEY_KP_Add, VirtualKey::Add},
    {GDK_KEY_KP_Separator, VirtualKey::Separator},
    {GDK_KEY_KP_Subtract, VirtualKey::Subtract},
    {GDK_KEY_KP_Decimal, VirtualKey::Decimal},
    {GDK_KEY_KP_Divide, VirtualKey::Divide},
    {GDK_KEY_Sleep, VirtualKey::Sleep},
    {GDK_KEY_Back, VirtualKey::BrowserBack},
    {GDK_KEY_Forward, VirtualKey::BrowserForward},
    {GDK_KEY_Refresh, VirtualKey::BrowserRefresh},
    {GDK_KEY_Stop, VirtualKey::BrowserStop},
    {GDK_KEY_Search, VirtualKey::BrowserSearch},
    {GDK_KEY_Favorites, VirtualKey::BrowserFavorites},
    {GDK_KEY_HomePage, VirtualKey::BrowserHome},
    {GDK_KEY_AudioMute, VirtualKey::VolumeMute},
    {GDK_KEY_AudioLowerVolume, VirtualKey::VolumeDown},
    {GDK_KEY_AudioRaiseVolume, VirtualKey::VolumeUp},
    {GDK_KEY_AudioNext, VirtualKey::MediaNextTrack},
    {GDK_KEY_AudioPrev, VirtualKey::MediaPreviousTrack},
    {GDK_KEY_AudioStop, VirtualKey::MediaStop},
    {GDK_KEY_AudioPlay, VirtualKey::MediaPlayPause},
    {GDK_KEY_Mail, VirtualKey::LaunchMail},
    {GDK_KEY_AudioMedia, VirtualKey::LaunchMediaSelect},
    {GDK_KEY_Launch0, VirtualKey::LaunchApp1},
    {GDK_KEY_Launch1, VirtualKey::LaunchApp2},
};

// Looked up with the unshifted symbol of a key. Plus is listed under two symbols because layouts
// differ in whether the equals or the plus sign is the unshifted one.
constexpr NamedKey kPunctuationKeys[] = {
    {GDK_KEY_semicolon, VirtualKey::Semicolon},
    {GDK_KEY_equal, VirtualKey::Plus},
    {GDK_KEY_plus, VirtualKey::Plus},
    {GDK_KEY_comma, VirtualKey::Comma},
    {GDK_KEY_minus, VirtualKey::Minus},
    {GDK_KEY_period, VirtualKey::Period},
    {GDK_KEY_slash, VirtualKey::Slash},
    {GDK_KEY_grave, VirtualKey::Grave},
    {GDK_KEY_bracketleft, VirtualKey::LeftBracket},
    {GDK_KEY_backslash, VirtualKey::Backslash},
    {GDK_KEY_bracketright, VirtualKey::RightBracket},
    {GDK_KEY_apostrophe, VirtualKey::Quote},
};

/// A modifier with its two keys.
struct ModifierKeys {
    guint mask;
    // The sideless key is None for the command keys, which are reported with their side.
    VirtualKey either, left, right;
    Modifiers bit, leftBit, rightBit;
};

constexpr ModifierKeys kModifierKeys[] = {
    {GDK_CONTROL_MASK, VirtualKey::Control, VirtualKey::LeftControl, VirtualKey::RightControl, ModifierState::kCtrl,
     ModifierState::kLeftCtrl, ModifierState::kRightCtrl},
    {GDK_SHIFT_MASK, VirtualKey::Shift, VirtualKey::LeftShift, VirtualKey::RightShift, ModifierState::kShift,
     ModifierState::kLeftShift, ModifierState::kRightShift},
    {GDK_MOD1_MASK, VirtualKey::Alt, VirtualKey::LeftAlt, VirtualKey::RightAlt, ModifierState::kAlt,
     ModifierState::kLeftAlt, ModifierState::kRightAlt},
    {GDK_MOD4_MASK, VirtualKey::None, VirtualKey::LeftCommand, VirtualKey::RightCommand, ModifierState::kCommand,
     ModifierState::kLeftCommand, ModifierState::kRightCommand},
};

// Matches the sided keys alone: VirtualKey::Shift finds nothing, VirtualKey::LeftShift finds the
// Shift row. The result points into the static table, so it stays valid.
const ModifierKeys* FindModifier(VirtualKey sidedKey)
{
    const auto found = std::ranges::find_if(
        kModifierKeys, [&](const ModifierKeys& keys) { return keys.left == sidedKey || keys.right == sidedKey; });
    return found == std::end(kModifierKeys) ? nullptr : found;
}

/// Events name Shift, Ctrl and Alt without their side.
VirtualKey WithoutSide(VirtualKey key)
{
    const ModifierKeys* modifier = FindModifier(key);
    return modifier && modifier->either != VirtualKey::None ? modifier->either : key;
}

VirtualKey FindNamedKey(std::span<const NamedKey> keys, guint symbol)
{
    const auto found = std::ranges::find(keys, symbol, &NamedKey::symbol);
    return found == keys.end() ? VirtualKey::None : found->key;
}

GdkKeymap* Keymap()
{
    return gdk_keymap_get_for_display(gdk_display_get_default());
}

/// The letter, digit or punctuation mark printed on a key in one of the installed layouts.
VirtualKey KeyInLayout(guint16 hardwareCode, int layout)
{
    const auto symbolAt = [&](int level) {
        // Gives 0 when the layout or level has no symbol, which matches no letter, digit or mark
        // below.
        const GdkKeymapKey position{hardwareCode, layout, level};
        return gdk_keymap_lookup_key(Keymap(), &position);
    };
    // Some layouts have their digits on the shifted level.
    for (const guint symbol : {symbolAt(0), symbolAt(1)}) {
        // The upper bound must be tested first, as g_ascii_isalnum looks at the low byte alone:
        // GDK_KEY_Undo, 0xff65, would pass for the letter e (0x65). On a French layout the key
        // with & and 1 fails at level 0 and gives the digit 1 at level 1.
        if (symbol <= GDK_KEY_z && g_ascii_isalnum(symbol))
            return KeyOf(static_cast<char>(symbol));
    }
    return FindNamedKey(kPunctuationKeys, symbolAt(0));
}

VirtualKey SidedKeyOf(const GdkEventKey& event)
{
    // The symbols F1 to F24 are consecutive, so F5 lies 4 after F1. The numpad digits below work
    // the same way; with Num Lock off those keys send symbols such as GDK_KEY_KP_Home, which
    // kFunctionKeys covers.
    if (event.keyval >= GDK_KEY_F1 && event.keyval <= GDK_KEY_F24)
        return KeyAfter(VirtualKey::F1, event.keyval - GDK_KEY_F1);
    if (event.keyval >= GDK_KEY_KP_0 && event.keyval <= GDK_KEY_KP_9)
        return KeyAfter(VirtualKey::Numpad0, event.keyval - GDK_KEY_KP_0);

    VirtualKey key = FindNamedKey(kFunctionKeys, event.keyval);
    // The event's symbol already has Shift applied, so printable keys are looked up by their
    // position on the keyboard instead.
    if (key == VirtualKey::None)
        key = KeyInLayout(event.hardware_keycode, event.group);

    // Ctrl+S must work under a Cyrillic or Greek layout too, so fall back on the other layouts.
    constexpr int kMostLayouts = 4;
    // Layouts are tried in their installed order and the first that knows the key wins. The
    // event's own layout may be tried twice, which does no harm. The key stays None if no layout
    // has it.
    for (int layout = 0; layout < kMostLayouts && key == VirtualKey::None; ++layout)
        key = KeyInLayout(event.hardware_keycode, layout);
    return key;
}

} // namespace

Modifiers PointerModifiers(guint state)
{
    Modifiers modifiers = ModifierState::kNone;
    for (const ModifierKeys& keys : kModifierKeys) {
        if (state & keys.mask)
            modifiers |= keys.bit;
    }
    // The sided bits are never set here, because GDK's mask does not tell left from right.
    return modifiers & ~ModifierState::kCommand;
}

KeyEvent GtkKeyboard::Press(const GdkEventKey& event)
{
    const VirtualKey key = SidedKeyOf(event);
    // Auto-repeat sends further presses without a release, so a hardware code that is already in
    // the map means a repeat.
    const bool repeated = !mHeld.insert_or_assign(event.hardware_keycode, key).second;

    // GDK reports the modifiers as they were before the event.
    const ModifierKeys* modifier = FindModifier(key);
    // Pressing Shift alone arrives with an empty state, and its mask is added here. Both mHeld and
    // mState must be up to date before GetModifiers reads them.
    mState = event.state | (modifier ? modifier->mask : 0);
    return {.key = WithoutSide(key), .pressed = true, .repeated = repeated, .modifiers = GetModifiers()};
}

std::optional<KeyEvent> GtkKeyboard::Release(const GdkEventKey& event)
{
    // Taken out before the IsHeld checks below, or the key being released would still count as
    // down. If its press was not seen, the key is worked out from the event, so that mState is
    // still corrected.
    const auto held = mHeld.extract(event.hardware_keycode);
    const VirtualKey key = held ? held.mapped() : SidedKeyOf(event);

    mState = event.state;
    // The event's state still includes the modifier being released. With both Shift keys down,
    // releasing the left one keeps the mask, since the right one is still held; releasing the
    // right one then clears it.
    if (const ModifierKeys* modifier = FindModifier(key);
        modifier && !IsHeld(modifier->left) && !IsHeld(modifier->right))
        mState &= ~modifier->mask;

    if (!held)
        return std::nullopt;
    return KeyEvent{.key = WithoutSide(key), .modifiers = GetModifiers()};
}

void GtkKeyboard::Reset()
{
    // A key left in the map would stay down, and its next press would count as a repeat.
    mHeld.clear();
    mState = 0;
}

Modifiers GtkKeyboard::GetModifiers() const
{
    Modifiers modifiers = ModifierState::kNone;
    for (const ModifierKeys& keys : kModifierKeys) {
        // A modifier whose press was not seen here gets its sideless bit alone, as neither of its
        // sides is in mHeld.
        if (mState & keys.mask)
            modifiers |= keys.bit | (IsHeld(keys.left) ? keys.leftBit : 0) | (IsHeld(keys.right) ? keys.rightBit : 0);
    }
    return modifiers;
}

KeyState GtkKeyboard::GetKeyState(VirtualKey key) const
{
    // None must not reach the search below, where it would match the command row, whose sideless
    // key is None.
    if (key == VirtualKey::None)
        return {};
    // Sideless Shift, Ctrl and Alt are answered from the mask, so they are also down when the key
    // was pressed in another window.
    if (const auto keys = std::ranges::find(kModifierKeys, key, &ModifierKeys::either); keys != std::end(kModifierKeys))
        return {.down = (mState & keys->mask) != 0};

    // The lock states come from the keymap at the time of the call, not from the key events
    // handled here.
    const bool toggled = (key == VirtualKey::CapsLock && gdk_keymap_get_caps_lock_state(Keymap())) ||
                         (key == VirtualKey::NumLock && gdk_keymap_get_num_lock_state(Keymap())) ||
                         (key == VirtualKey::ScrollLock && gdk_keymap_get_scroll_lock_state(Keymap()));
    return {.down = IsHeld(key), .toggled = toggled};
}

// Several hardware keys can share one virtual key, such as Return and the numpad's Enter; it
// counts as held until the last of them is released.
bool GtkKeyboard::IsHeld(VirtualKey key) const
{
    return std::ranges::any_of(mHeld, [&](const auto& held) { return held.second == key; });
}

} // namespace Platform
