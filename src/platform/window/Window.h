#pragma once

#include "platform/graphics/FrameTarget.h"
#include "platform/graphics/Pixels.h"
#include "platform/window/Cursor.h"
#include "platform/window/Input.h"

#include <memory>
#include <string>

namespace Platform {

class Window;

enum class WindowKind {
    Normal,
    Dialog,
    Splash, ///< Has no frame and never takes the focus; it is listed among the open windows only with a title.
};

struct WindowOptions {
    WindowKind kind = WindowKind::Normal;
    std::string title{};
    PixelRect area{};        ///< The client area on the screen.
    Window* owner = nullptr; ///< The window it stays in front of.
    bool resizable = false;
    bool closeBox = true;
    bool minimizeBox = false;
    bool maximizeBox = false;
};

/// What happens to a window. Points are in client coordinates. A listener may destroy the window in any call.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    /// The window is about to show its frame: draw what has changed, and present it.
    virtual void OnPaint() {}
    virtual void OnSize(PixelSize /*clientSize*/) {}
    virtual void OnMove() {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    /// The user used the close box; the window stays open until it is destroyed.
    virtual void OnCloseRequest() {}
    virtual void OnDisplayChange() {}

    virtual void OnMouseButton(ButtonAction, MouseButton, PixelPoint, Modifiers) {}
    /// While a button is down, moves are reported outside the window too.
    virtual void OnMouseMove(PixelPoint, Modifiers) {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseWheel(WheelAxis, int /*delta*/, PixelPoint, Modifiers) {}
    /// Something else took the pointer while a button was down; no release will follow.
    virtual void OnCaptureLost() {}

    virtual void OnKey(const KeyEvent&) {}
    virtual void OnCharacter(char32_t, Modifiers) {}
};

/// A top-level window, hidden until shown. It keeps the frame last presented and repairs the screen from that.
/// All lengths are device pixels. Where the window system keeps positions to itself, a window stays at the
/// position it was given, and requests to move it have no visible effect.
class Window : public FrameTarget {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(const Image& icon) = 0;
    virtual void SetCursor(Cursor cursor) = 0;

    /// The client area on the screen: the one last asked for, until the window system reports another.
    virtual PixelRect GetClientArea() const = 0;
    /// Never calls the listener; OnSize follows later if the window system decides on another size.
    virtual void SetClientArea(const PixelRect& area) = 0;
    /// The limits within which the user may resize the client area.
    virtual void SetSizeLimits(PixelSize minimum, PixelSize maximum) = 0;

    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetTopMost(bool topMost) = 0;
    /// While a window is modal, the program's other windows get no input.
    virtual void SetModal(bool modal) = 0;
    /// False while a modal window, a message box or a file chooser keeps the input from this window.
    virtual bool AcceptsInput() const = 0;

    /// Raises a visible window, restoring it when minimized, and asks for the keyboard focus.
    virtual void Activate() = 0;

    /// Asks for OnPaint, after which this part of the frame is shown. May be called on any thread.
    virtual void Invalidate(const PixelRect& area) = 0;
    /// Carries out the paint that is due without waiting for the event loop, if the window is shown. Until the window
    /// manager has put the window up, this draws the frame that it is to show then.
    virtual void PaintNow() = 0;
};

} // namespace Platform
