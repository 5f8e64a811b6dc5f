/*
 * Turns GTK's pointer, wheel, focus and key signals into calls on the window's listener.
 * ConnectInputSignals ties the pointer signals to the canvas and the focus and key signals to the
 * window. The buttons held down are kept in mButtons, which OnLeave and LoseCapture consult. A key
 * press goes through the input method first; the text committed meanwhile gathers in mTyped and is
 * sent after the key. The listener may destroy the window during a call, so a handler that has
 * more to do afterwards watches mAlive through a weak pointer.
 */
#include "platform/window/gtk/GtkTopLevel.h"

#include <cmath>
#include <utility>

namespace Platform {
namespace {

MouseButton ButtonOf(guint button)
{
    switch (button) {
    case GDK_BUTTON_PRIMARY:
        return MouseButton::Left;
    case GDK_BUTTON_MIDDLE:
        return MouseButton::Middle;
    case GDK_BUTTON_SECONDARY:
        return MouseButton::Right;
    default:
        return MouseButton::None;
    }
}

/// In notches: up and right are positive.
struct WheelTurn {
    double vertical = 0;
    double horizontal = 0;
};

WheelTurn TurnOf(const GdkEventScroll& event)
{
    switch (event.direction) {
    case GDK_SCROLL_UP:
        return {.vertical = 1};
    case GDK_SCROLL_DOWN:
        return {.vertical = -1};
    case GDK_SCROLL_LEFT:
        return {.horizontal = -1};
    case GDK_SCROLL_RIGHT:
        return {.horizontal = 1};
    case GDK_SCROLL_SMOOTH:
        break;
    }
    // GDK's vertical delta grows downwards, so its sign is turned: a delta_y of 1.5 gives -1.5
    // notches, the direction of GDK_SCROLL_DOWN.
    return {.vertical = -event.delta_y, .horizontal = event.delta_x};
}

} // namespace

void GtkTopLevel::ConnectInputSignals()
{
    // A drawing area gets no pointer events unless it asks for them.
    gtk_widget_add_events(mCanvas, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                       GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK |
                                       GDK_SMOOTH_SCROLL_MASK);
    Connect<&GtkTopLevel::OnButton, true>(mCanvas, "button-press-event");
    Connect<&GtkTopLevel::OnButton, true>(mCanvas, "button-release-event");
    Connect<&GtkTopLevel::OnMotion, true>(mCanvas, "motion-notify-event");
    Connect<&GtkTopLevel::OnEnter>(mCanvas, "enter-notify-event");
    Connect<&GtkTopLevel::OnLeave>(mCanvas, "leave-notify-event");
    Connect<&GtkTopLevel::OnScroll, true>(mCanvas, "scroll-event");
    Connect<&GtkTopLevel::OnGrabBroken>(mCanvas, "grab-broken-event");
    Connect<&GtkTopLevel::OnGrabNotify>(mCanvas, "grab-notify");

    Connect<&GtkTopLevel::OnFocusIn>(Native(), "focus-in-event");
    Connect<&GtkTopLevel::OnFocusOut>(Native(), "focus-out-event");
    // Consuming the keys keeps GTK's own window handling, such as moving the focus with Tab, from
    // acting on them too.
    Connect<&GtkTopLevel::OnKeyPress, true>(Native(), "key-press-event");
    Connect<&GtkTopLevel::OnKeyRelease, true>(Native(), "key-release-event");

    // There is nowhere to show text under composition, so the input method shows it in a window of its own.
    gtk_im_context_set_use_preedit(mInputMethod.get(), false);
    Connect<&GtkTopLevel::OnTextCommitted>(mInputMethod.get(), "commit");
}

// Scales GTK's logical pixels up to the listener's. A drag can reach past the left or top edge,
// hence the floor: at scale 2, an x of -0.25 becomes -1, where a bare cast would give 0, a point
// inside.
PixelPoint GtkTopLevel::ToClient(double x, double y) const
{
    const int scale = mDesktop.GetScale();
    return {static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale))};
}

Modifiers GtkTopLevel::NoteModifiers(guint state)
{
    mDesktop.GetKeyboard().NoteState(state);
    return PointerModifiers(state);
}

void GtkTopLevel::OnFocusIn(GdkEvent*)
{
    gtk_im_context_focus_in(mInputMethod.get());
    mListener.OnSetFocus();
}

void GtkTopLevel::OnFocusOut(GdkEvent*)
{
    gtk_im_context_focus_out(mInputMethod.get());
    // The releases of keys still held now go to another window, so they can't be waited for.
    mDesktop.GetKeyboard().Reset();
    mButtons = 0;
    mListener.OnKillFocus();
}

void GtkTopLevel::OnButton(GdkEventButton* event)
{
    // GTK's own double and triple clicks come on top of the presses, so they are told apart here instead.
    const MouseButton button = ButtonOf(event->button);
    if (button == MouseButton::None || (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE))
        return;

    // mButtons is updated before the listener is called, and no member is used after it.
    ButtonAction action = ButtonAction::Release;
    if (event->type == GDK_BUTTON_PRESS) {
        action = CompletesDoubleClick(*event) ? ButtonAction::DoubleClick : ButtonAction::Press;
        mButtons |= ButtonBit(button);
    } else {
        mButtons &= ~ButtonBit(button);
    }
    mListener.OnMouseButton(action, button, ToClient(event->x, event->y), NoteModifiers(event->state));
}

bool GtkTopLevel::CompletesDoubleClick(const GdkEventButton& event)
{
    int longestPause = 0;
    int farthestMove = 0;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &longestPause, "gtk-double-click-distance",
                 &farthestMove, nullptr);

    // The remembered press is used up whatever the outcome, so three quick presses give Press,
    // DoubleClick, Press. A press that doesn't match becomes the first of a new pair.
    const auto first = std::exchange(mFirstClick, std::nullopt);
    // The unsigned difference stays right when the event time wraps around: from 0xFFFFFFF0 to
    // 0x10 is 32 milliseconds.
    if (first && first->button == event.button && event.time - first->time <= static_cast<guint32>(longestPause) &&
        std::abs(event.x - first->x) <= farthestMove && std::abs(event.y - first->y) <= farthestMove)
        return true;

    mFirstClick = FirstClick{event.button, event.time, event.x, event.y};
    return false;
}

void GtkTopLevel::OnMotion(GdkEventMotion* event)
{
    mListener.OnMouseMove(ToClient(event->x, event->y), NoteModifiers(event->state));
}

void GtkTopLevel::OnEnter(GdkEventCrossing* event)
{
    // The pointer may stop where it came in, so entering counts as a move. Crossings that come
    // from a grab are skipped.
    if (event->mode == GDK_CROSSING_NORMAL)
        mListener.OnMouseMove(ToClient(event->x, event->y), NoteModifiers(event->state));
}

void GtkTopLevel::OnLeave(GdkEventCrossing* event)
{
    // A window manager that looks at a click before passing it on makes the pointer seem to leave for a moment.
    if (mButtons == 0 && event->mode != GDK_CROSSING_GRAB)
        mListener.OnMouseLeave();
}

void GtkTopLevel::OnScroll(GdkEventScroll* event)
{
    const std::weak_ptr alive = mAlive;
    const WheelTurn turn = TurnOf(*event);
    for (const auto& [axis, notches] :
         {std::pair(WheelAxis::Vertical, turn.vertical), std::pair(WheelAxis::Horizontal, turn.horizontal)}) {
        const auto delta = static_cast<int>(std::lround(notches * kWheelNotch));
        // One smooth event can turn both axes and so make two calls; the first may destroy the
        // window.
        if (delta != 0 && !alive.expired())
            mListener.OnMouseWheel(axis, delta, ToClient(event->x, event->y), NoteModifiers(event->state));
    }
}

void GtkTopLevel::OnGrabBroken(GdkEvent*)
{
    LoseCapture();
}

void GtkTopLevel::OnGrabNotify(gboolean uncovered)
{
    // GTK passes false when a grab elsewhere starts to shadow the canvas.
    if (!uncovered && !AcceptsInput())
        LoseCapture();
}

void GtkTopLevel::LoseCapture()
{
    // Zeroing the buttons first means that a broken grab and a grab notification in a row report
    // the loss once.
    if (std::exchange(mButtons, 0) != 0)
        mListener.OnCaptureLost();
}

void GtkTopLevel::OnKeyPress(GdkEventKey* event)
{
    // While mTyped is set, OnTextCommitted stores text instead of sending it. Typing "a" thus
    // gives OnKey first and OnCharacter second.
    mTyped.emplace();
    const bool filtered = gtk_im_context_filter_keypress(mInputMethod.get(), event);
    std::u32string text = *std::exchange(mTyped, std::nullopt);
    if (filtered && text.empty())
        return; // A dead key, or some other part of a composition.

    const KeyEvent stroke = mDesktop.GetKeyboard().Press(*event);
    // The control character stands in only when the input method committed nothing, so a key
    // doesn't send both.
    if (const char32_t control = ControlCharacterOf(stroke.key, stroke.modifiers); control != 0 && text.empty())
        text = control;

    const std::weak_ptr alive = mAlive;
    mListener.OnKey(stroke);
    if (!alive.expired())
        SendCharacters(text);
}

void GtkTopLevel::OnKeyRelease(GdkEventKey* event)
{
    // mTyped is empty during a release, so a commit from the filter goes straight to the listener,
    // which may destroy the window before the next line.
    const std::weak_ptr alive = mAlive;
    gtk_im_context_filter_keypress(mInputMethod.get(), event);
    if (alive.expired())
        return;
    if (const auto stroke = mDesktop.GetKeyboard().Release(*event))
        mListener.OnKey(*stroke);
}

void GtkTopLevel::OnTextCommitted(const char* text)
{
    std::u32string characters;
    for (; *text != '\0'; text = g_utf8_next_char(text))
        characters += static_cast<char32_t>(g_utf8_get_char(text));

    // Text committed outside a key press has no key to wait for.
    if (mTyped)
        *mTyped += characters;
    else
        SendCharacters(characters);
}

// The loop still reads the text once the window is gone, so the string must not belong to the
// window; both callers pass a local one.
void GtkTopLevel::SendCharacters(const std::u32string& text)
{
    const std::weak_ptr alive = mAlive;
    const Modifiers modifiers = mDesktop.GetKeyboard().GetModifiers();
    for (const char32_t character : text) {
        if (!alive.expired())
            mListener.OnCharacter(character, modifiers);
    }
}

} // namespace Platform
