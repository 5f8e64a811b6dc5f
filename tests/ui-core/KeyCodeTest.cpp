/*
 * Checks how hot key texts become key codes, how codes compare and display, and how a map ties
 * them to notifications. KeyCode::Parse turns a text into a key word that holds either a virtual
 * key or a character, together with its modifiers. LHotKeyMap accepts such codes one by one or
 * from a string table and answers in both directions, from notification to keys and from key to
 * notification.
 */
#include "kioframework/controlbase/HotKeyMap.h"
#include "kioframework/controlbase/StringTable.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

using namespace ModifierState;

constexpr NotificationId NID_SAVE{L"NID_SAVE"};
constexpr NotificationId NID_QUIT{L"NID_QUIT"};

TEST(KeyCode, HotKeyTextGivesKeyWordAndMenuText)
{
    // A VKEY name puts its key code in bits 16 to 23 and the modifiers in the top byte: F4 is
    // 0x73, and Alt adds 0x04 to the 0x20 that a plain key has. Other text gives a character in
    // the low bits, where Ctrl is dropped but Alt stays. Names ignore case, and modifiers may come
    // in any order.
    const struct {
        const wchar_t* text;
        std::uint32_t word;
        const wchar_t* display;
    } cases[] = {
        {L"Alt+VKEY_F4", 0x24730000, L"Alt+F4"},
        {L"vkey_pageup", 0x20210000, L"Page Up"},
        {L"Command Shift Alt Ctrl VKEY_Z", 0x2F5A0000, L"Ctrl+Alt+Shift+Cmd+Z"},
        {L"VKEY_9", 0x20390000, L"9"},
        {L"VKEY_NUMPAD9", 0x20690000, L"Numpad 9"},
        {L"VKEY_F24", 0x20870000, L"F24"},
        {L"VKEY_HANGUL", 0x20150000, L"Kana"},
        {L"VKEY_LAUNCH_APP2", 0x20B70000, L"Launch App 2"},
        {L"Ctrl+VKEY_TAB", 0x21090000, L"Ctrl+"},
        {L"Ctrl+S", 0x00000053, L"S"},
        {L"Alt+x", 0x04000078, L"Alt+x"},
        {L"[19]", 0x00000013, L"Ctrl+S"},
        {L"[27]", 0x0000001B, L""},
    };
    for (const auto& [text, word, display] : cases) {
        SCOPED_TRACE(String(text));
        EXPECT_EQ(KeyCode::Parse(text).GetKeyWord(), word);
        EXPECT_EQ(KeyCode::Parse(text).ToDisplayString(), display);
    }
}

TEST(KeyCode, TextThatNamesNoKeyGivesNoKey)
{
    // A number in brackets has to fit 16 bits, so 65536 is one too many.
    for (const wchar_t* text : {L"", L"Ctrl+VKEY_NOPE", L"VKEY_", L"VKEY_F25", L"[27", L"]27[", L"[65536]", L"[-1]"})
        EXPECT_FALSE(KeyCode::Parse(text).IsValid()) << String(text);
}

TEST(KeyCode, SideOfAModifierCountsOnlyWithTheModifier)
{
    // kLeftShift comes without kShift and is dropped, as is kExtra. The top byte 0x19 is 0x01 for
    // Ctrl, 0x08 for Command and 0x10, which this release has instead of the 0x20 of a press.
    const KeyCode key(VirtualKey::A, false, true, kCtrl | kRightCtrl | kLeftShift | kCommand | kLeftCommand | kExtra);
    EXPECT_EQ(key.GetKeyWord(), 0x19410000u);
    EXPECT_EQ(key.GetSideWord(), KeySide::kRightCtrl | KeySide::kLeftCommand);
    EXPECT_TRUE(key.IsRelease());
}

TEST(KeyCode, EqualityIgnoresSidesAndWhatIsPartOfACharacter)
{
    EXPECT_EQ(KeyCode::Press(VirtualKey::S, kCtrl | kLeftCtrl), KeyCode::Parse(L"Ctrl+VKEY_S"));
    EXPECT_NE(KeyCode::Press(VirtualKey::S, kCtrl), KeyCode::Press(VirtualKey::S));
    EXPECT_NE(KeyCode::Press(VirtualKey::S), KeyCode::Release(VirtualKey::S));
    // Ctrl and Shift already shape which character arrives, so they do not tell two characters
    // apart; Alt does.
    EXPECT_EQ(KeyCode(u'S', kCtrl | kShift), KeyCode(u'S', kNone));
    EXPECT_NE(KeyCode(u'S', kAlt), KeyCode(u'S', kNone));
}

TEST(HotKeyMap, KeyBelongsToOneNotification)
{
    const KeyCode first = KeyCode::Press(VirtualKey::F2);
    const KeyCode second = KeyCode::Press(VirtualKey::F3);
    LHotKeyMap map;
    EXPECT_EQ(map.Add(first, {}), E_INVALIDARG);
    EXPECT_EQ(map.Add(first, NID_SAVE), S_OK);
    EXPECT_EQ(map.Add(second, NID_SAVE), S_OK);
    // Repeating a pair is harmless, but a key that has a notification cannot move to another one.
    EXPECT_EQ(map.Add(first, NID_SAVE), S_FALSE);
    EXPECT_EQ(map.Add(first, NID_QUIT), E_INVALIDARG);

    EXPECT_EQ(map.GetKeys(NID_SAVE), (KeyCodeArray{first, second}));
    // With several keys, the one added first is the answer.
    EXPECT_EQ(map.Lookup(NID_SAVE), first);
    EXPECT_EQ(map.Find(second), NID_SAVE);
    EXPECT_FALSE(map.Contains(NID_QUIT));
    EXPECT_FALSE(map.Lookup(NID_QUIT).IsValid());
}

TEST(HotKeyMap, LoadsOnlyValidKeysOfItsPrefix)
{
    // The number in the middle lets one notification have several keys. An unreadable key is
    // skipped without failing the load, and GHK_MAC is a different prefix although it begins with
    // GHK.
    const LStringTable table({{L"GHK.1.NID_SAVE", L"Ctrl+VKEY_S"},
                              {L"GHK.2.NID_SAVE", L"VKEY_F2"},
                              {L"GHK.NID_QUIT", L"VKEY_NOPE"},
                              {L"GHK_MAC.NID_QUIT", L"Command+VKEY_Q"}});
    LHotKeyMap map;
    EXPECT_EQ(map.LoadFromStringTable(nullptr, HotKeyPrefix::kGlobal), E_INVALIDARG);
    EXPECT_EQ(map.LoadFromStringTable(&table, HotKeyPrefix::kGlobal), S_OK);

    EXPECT_EQ(map.GetKeys(NID_SAVE),
              (KeyCodeArray{KeyCode::Press(VirtualKey::S, kCtrl), KeyCode::Press(VirtualKey::F2)}));
    EXPECT_FALSE(map.Contains(NID_QUIT));
}

} // namespace
} // namespace Kio
