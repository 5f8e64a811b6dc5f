#pragma once

#include "platform/window/Input.h"

#include <gtk/gtk.h>

#include <map>
#include <optional>

namespace Platform {

/// Ctrl, Shift and Alt as held during a pointer event.
Modifiers PointerModifiers(guint state);

/// Translates GDK's key events, and remembers which keys are down.
class GtkKeyboard {
public:
    KeyEvent Press(const GdkEventKey& event);
    /// Nothing for a key whose press went elsewhere: to another window, or to the input method.
    std::optional<KeyEvent> Release(const GdkEventKey& event);

    /// Follows the modifiers through a pointer event.
    void NoteState(guint state) { mState = state; }
    /// The releases of the keys that are down will go to another window.
    void Reset();

    Modifiers GetModifiers() const;
    KeyState GetKeyState(VirtualKey key) const;

private:
    bool IsHeld(VirtualKey key) const;

    std::map<guint16, VirtualKey> mHeld; ///< By hardware code; left and right modifiers are told apart.
    guint mState = 0;
};

} // namespace Platform
