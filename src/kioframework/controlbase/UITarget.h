#pragma once

#include "kioframework/controlbase/InputParams.h"

namespace Kio {

/// What a root window asks of the things that take its input. Points are in the target's own coordinates.
class UITarget : public virtual LRefCountedObject {
public:
    virtual InputResult OnMouseEnter() = 0;
    virtual InputResult OnMouseMove(const RCPtr<LPointWithModifiersParam>& move) = 0;
    virtual InputResult OnMouseDown(const RCPtr<LMouseButtonParam>& press) = 0;
    virtual InputResult OnMouseUp(const RCPtr<LMouseButtonParam>& release) = 0;
    virtual InputResult OnMouseLeave() = 0;

    /// Takes the mouse capture as if the button, which must be down, had just been pressed at the point.
    /// `MouseButton::None` takes the capture alone.
    virtual InputResult OnDragStart(MouseButton button, const LIntPoint& point) = 0;

    /// Gives the mouse capture back and forgets the pressed buttons.
    virtual InputResult OnInputReset() = 0;

    virtual InputResult OnKey(const RCPtr<LKeyParam>& key) = 0;
    virtual InputResult OnMouseWheel(const RCPtr<LMouseWheelParam>& wheel) = 0;
    virtual InputResult OnMouseHWheel(const RCPtr<LMouseWheelParam>& wheel) = 0;

    /// Whatever holds the target has a new size.
    virtual Result OnLayoutChanged(const LIntPoint& newSize) = 0;

    /// False keeps the keyboard focus where it is.
    virtual bool CanReleaseFocus() = 0;

    /// Takes the focus from the target, or from the descendant that has it. False when there was none to take.
    virtual bool OnFocusLost() = 0;
};

} // namespace Kio
