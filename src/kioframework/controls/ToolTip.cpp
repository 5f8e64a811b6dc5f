/*
 * Takes a tooltip from its delay through its display to its removal. Start begins the wait, or
 * shows the tip at once when another was hidden moments before. While the tip is not idle, OnIdle
 * compares the time spent in the current state with its limit and calls Show or Hide. EnterState
 * makes every change of state, so that the start time and the idle request stay in step with it.
 * The last hide time is shared by all tooltips.
 */
#include "kioframework/controls/ToolTip.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"

#include <algorithm>

namespace Kio {

namespace {

constexpr std::uint32_t kShowDelayMs = 500;
constexpr std::uint32_t kDisplayTimeMs = 5000;
constexpr std::uint32_t kFollowOnTimeMs = 50;

constexpr LIntPoint kOffsetFromPointer{0, 20};
constexpr double kTipMargin = 8;

std::uint32_t Now()
{
    return LFrameworkApp::Get().GetMilliseconds();
}

/// When a tooltip that could be seen was last hidden.
std::optional<std::uint32_t>& LastHideTime()
{
    static std::optional<std::uint32_t> time;
    return time;
}

} // namespace

Result LToolTip::ApplyAttributes()
{
    SetNotFocusable(true);
    return S_OK;
}

Result LToolTip::OnCreateComplete()
{
    SetVisible(false);
    return S_OK;
}

Result LToolTip::Start()
{
    if (LRootWindow* window = GetRootWindow()) {
        LimitSpec maximum = GetLayout().x.maximum;
        maximum.reference = LimitReference::Self;
        // A window 300 wide limits the tip to 292.
        maximum.absolute = window->GetClientSize().x - kTipMargin;
        SetAxisSizeLimits(Axis::X, GetLayout().x.minimum, maximum);
    }

    // The unsigned difference stays right when the millisecond counter wraps: hidden at 4294967290
    // and asked at 4, it gives 10.
    if (LastHideTime() && Now() - *LastHideTime() < kFollowOnTimeMs)
        Show();
    else
        EnterState(State::Waiting);
    return S_OK;
}

Result LToolTip::Hide()
{
    // RemoveChild may give up the last reference to this control, which must last until the
    // return.
    const auto self = KeepAlive();
    EnterState(State::Idle);
    // A tip that goes while still waiting was not seen, so it does not let the next one skip its
    // delay.
    if (IsVisible(false))
        LastHideTime() = Now();
    if (LControl* parent = GetParent())
        parent->RemoveChild(this);
    return S_OK;
}

void LToolTip::OnIdle()
{
    const std::uint32_t elapsed = Now() - mStateStartTime;
    if (mState == State::Waiting && elapsed > kShowDelayMs)
        Show();
    else if (mState == State::Shown && elapsed > kDisplayTimeMs)
        Hide();
}

void LToolTip::Show()
{
    EnterState(State::Shown);
    // Placed before it becomes visible, so that it does not appear at its old position first.
    PlaceNearCursor();
    SetVisible(true);
}

void LToolTip::EnterState(State state)
{
    const State former = std::exchange(mState, state);
    mStateStartTime = Now();
    // Only leaving and reaching Idle count, so one request is matched by one release. Going from
    // Waiting to Shown changes neither, and hiding an idle tip releases nothing.
    if (former == State::Idle && state != State::Idle)
        RequestIdle();
    else if (former != State::Idle && state == State::Idle)
        ReleaseIdle();
}

void LToolTip::PlaceNearCursor()
{
    LRootWindow* window = GetRootWindow();
    if (!window || !GetParent())
        return;

    const LIntPoint pointer = window->GetMousePosition();
    const LIntPoint lastCorner = window->GetClientSize() - GetSize().Round();
    // The pointer is in window coordinates but the position is relative to the parent's content. A
    // parent at 30 that is scrolled by 10 gives an offset of 20.
    const LIntPoint parentOffset = GetParent()->GetAbsolutePosition().Round() - GetParent()->GetScrollOffset().Round();
    for (const Axis axis : kAxes) {
        const std::int32_t wanted = (pointer + kOffsetFromPointer).Axis(axis);
        PositionSpec position;
        position.reference = PositionReference::Parent;
        // In a window 200 wide, a tip of 80 can start at 120 at most, so a pointer at 150 gives
        // 120. The outer maximum comes last, so a tip larger than the window keeps its left and
        // top edges in view.
        position.absolute = std::max(std::min(wanted, lastCorner.Axis(axis)), 0) - parentOffset.Axis(axis);
        SetAxisLayout(axis, position, GetLayout().GetAxis(axis).size);
    }

    // Moving onto a tooltip sends it away. One that the window's edge has pushed under the pointer has to stay, or it
    // would go and come back with every move.
    SetUsesParentToolTip(GetLocalRect().Translated(GetAbsolutePosition()).Contains(pointer.ToDouble()));
}

} // namespace Kio
