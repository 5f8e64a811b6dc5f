#pragma once

#include "kioframework/controlbase/Control.h"

namespace Kio {

/// The box that shows its parent's tooltip below the pointer. It appears after a delay, or at once when it follows on
/// another, and has its parent remove it after a while. LControl::SetToolTip makes one for each showing.
class LToolTip : public LControl, public IToolTip {
public:
    using LControl::LControl;

    Result Start() override;
    Result Hide() override;

    /// Below the pointer, but within the window. Does nothing without a parent and a window.
    void PlaceNearCursor();

    bool IsTransparentAt(const LIntPoint& /*point*/) const override { return false; }

protected:
    Result ApplyAttributes() override;
    Result OnCreateComplete() override;
    void OnIdle() override;

private:
    enum class State { Idle, Waiting, Shown };

    void EnterState(State state);
    void Show();

    State mState = State::Idle;
    std::uint32_t mStateStartTime = 0; ///< In milliseconds.
};

} // namespace Kio
