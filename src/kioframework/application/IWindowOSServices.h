#pragma once

#include "kioframework/application/Cursors.h"
#include "kioframework/objectbase/Forward.h"
#include "kioframework/objectbase/Result.h"
#include "kioframework/utilities/storage/Geometry.h"
#include "platform/window/Input.h"

namespace Platform {
class Window;
}

namespace Kio {

/// What the framework asks of the native window behind a root window. Once that window is destroyed, operations
/// with a Result give E_FAIL and the others do nothing.
class IWindowOSServices {
public:
    virtual ~IWindowOSServices() = default;

    virtual Result SetTitle(const String& title) = 0;

    /// Has the next paint draw everything, whatever the root window holds to be dirty.
    virtual void InvalidateAll() = 0;
    /// Asks for a paint. May be called on any thread.
    virtual void InvalidateRect(const LIntRect& rect) = 0;
    /// Draws everything without waiting for the event loop.
    virtual Result RedrawNow() = 0;

    /// In client coordinates, so at (0, 0).
    virtual LIntRect GetClientRect() const = 0;
    virtual LIntPoint ScreenToClient(const LIntPoint& point) const = 0;
    virtual LIntPoint ClientToScreen(const LIntPoint& point) const = 0;
    /// Moves and sizes the window so that its client area covers `rect` on the screen.
    virtual void SetClientRect(const LIntRect& rect) = 0;

    /// True when the window was visible before.
    virtual bool Show(bool visible) = 0;
    virtual Result BringToTop() = 0;
    virtual Result SetTopMost(bool topMost) = 0;

    /// Shows the window, keeps the input from all others until EndModal, and destroys it. Gives the result passed to
    /// EndModal, or -1 when the application quit meanwhile.
    virtual Result RunModal() = 0;
    /// Ends RunModal; a window that is not modal is destroyed at once.
    virtual void EndModal(Result result) = 0;
    virtual bool IsModal() const = 0;

    virtual bool IsActive() const = 0;
    virtual bool HasFocus() const = 0;
    virtual Result SetFocus() = 0;

    /// Gives the cursor that was set before.
    virtual CursorHandle SetCursor(CursorHandle cursor) = 0;
    /// In client coordinates.
    virtual LIntPoint GetCursorPos() = 0;
    virtual Platform::MouseButtons GetMouseButtons() = 0;

    /// For owning dialogs. Null once the window is destroyed.
    virtual Platform::Window* GetHandle() const = 0;

    /// For systems that show a keyboard on request; a desktop's input method is always on.
    virtual void SetTextInputMode(bool on, std::int32_t value) = 0;
};

} // namespace Kio
