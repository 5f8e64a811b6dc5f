// LControl: moving, resizing, scrolling and drag and drop with the left button.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ScopedFlag.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

/// How close to an edge, in pixels, a drag makes the content scroll.
constexpr double kAutoScrollMargin = 30;
/// In pixels a second, at the margin and for each pixel beyond it.
constexpr double kAutoScrollSpeedStep = 15;
// A resize leaves at least this much of the control. MoveWithinParent subtracts it from the
// starting size to get the farthest that an edge may travel towards the opposite one.
constexpr double kSmallestDraggedSize = 1;

/// After a pause this long, in seconds, earlier moves say nothing about the velocity.
constexpr double kVelocityMemory = 0.2;
// Counted from the move before the last one to the release. After a longer rest the measured
// velocity no longer describes the gesture.
constexpr std::uint32_t kLatestGlideReleaseMs = 100;
// In pixels a second, compared with the absolute velocity of each axis separately.
constexpr double kSlowestGlide = 1000;
constexpr double kMillisecondsPerSecond = 1000;

bool IsResize(DragMode mode)
{
    return mode == DragMode::Resize || mode == DragMode::ResizeAndScroll;
}

bool ScrollsParent(DragMode mode)
{
    return mode == DragMode::MoveAndScroll || mode == DragMode::ResizeAndScroll;
}

/// A stretch of one axis. `low` may lie above `high`.
struct Interval {
    // When the two ends cross, `low` wins, because the maximum is taken last: with low 10 and high
    // 5, the value 7 becomes 10. `std::clamp` must not be used here, since it is undefined for
    // crossed ends.
    double low;
    double high;

    static Interval Of(const LRect& rect, Axis axis)
    {
        return {rect.Origin().Axis(axis), rect.Origin().Axis(axis) + rect.Size().Axis(axis)};
    }

    double Clamp(double value) const { return std::max(low, std::min(value, high)); }
    double Middle() const { return (low + high) / 2; }
};

double SpeedAt(double overshoot)
{
    // The speed jumps to one full step at the margin itself and grows from there: an overshoot of
    // 0 gives 15, one of 10 gives 165, and a negative one gives 0.
    return overshoot >= 0 ? (overshoot + 1) * kAutoScrollSpeedStep : 0;
}

/// The speed at which a point near an end of `visible` asks to scroll. There is less of a margin where the limits
/// reach beyond what is visible.
double GetEdgeScrollSpeed(double point, bool isInFirstHalf, const Interval& visible, const Interval& limits)
{
    // Each pixel by which the limits extend past the visible end takes one off the margin. With
    // limits 10 beyond, the margin is 20; from 30 on it is 0 and the point must reach the visible
    // end itself. If visible area and limits both begin at 100, a point at 120 overshoots by 10
    // and gives -165.
    const auto margin = [](double reach) { return std::clamp(kAutoScrollMargin - reach, 0.0, kAutoScrollMargin); };
    if (isInFirstHalf)
        return -SpeedAt(visible.low + margin(std::trunc(std::trunc(visible.low) - limits.low)) - point);
    return SpeedAt(point - visible.high + margin(std::trunc(limits.high) - std::trunc(visible.high)));
}

} // namespace

Result LControl::SetDragMode(DragMode mode, DragEdges edges)
{
    mDrag.mode = mode;
    mDrag.edges = edges;
    return S_OK;
}

// Lifting comes first because it rewrites the position as a docked one. The start values recorded
// afterwards must describe that layout, as ApplyDragMovement adds the movement to them.
void LControl::BeginDragMove()
{
    if (mDrag.mode == DragMode::DragAndDrop)
        LiftForDragAndDrop();
    RecordDragStart();
}

// Makes the movement applied so far the new starting point: the press point advances by it and the
// layout is recorded again. Doing only one of the two would count that movement twice or lose it.
void LControl::DragStep()
{
    mInput.pressPoint += mDrag.movement;
    RecordDragStart();
}

// The measured size limits how far a resize may shrink the control, while the absolute parts of
// the layout are what the movement is later added to. The scroll offset is needed to tell how far
// a docked control has followed its parent since.
void LControl::RecordDragStart()
{
    mDrag.startSize = GetSize();
    mDrag.startPositionSpec = {mLayout.x.position.absolute, mLayout.y.position.absolute};
    mDrag.startSizeSpec = {mLayout.x.size.absolute, mLayout.y.size.absolute};
    mDrag.startParentScroll = GetParentScrollOffset();
}

LPoint LControl::GetParentScrollOffset() const
{
    return mParent ? mParent->mScrollOffset : LPoint{};
}

// Turns a pointer position, given relative to this control, into a movement since the press, and
// hands it to the handler of the current mode. The hooks called on the way may drop references to
// the control, so it holds one to itself until the end.
void LControl::ComputeDragMove(const LIntPoint& point)
{
    const auto self = KeepAlive();
    const ScopedFlag excluded(mIsExcludedFromHitTest);
    // Adding the position makes the result independent of how far the control has moved already.
    // Pressed at 60 in the parent, a control at 50 with the pointer at 15 gives 5; once it stands
    // at 55, the same pointer is at 10 and still gives 5.
    const LPoint wanted = GetPosition() + point.ToDouble() - mInput.pressPoint;

    if (mDrag.mode == DragMode::Scroll) {
        ScrollByDrag(wanted);
    } else if (mDrag.mode == DragMode::DragAndDrop) {
        // Must be taken before the movement is applied, because `point` is relative to where the
        // control stands now.
        const LPoint windowPoint = GetAbsolutePosition() + point.ToDouble();
        ApplyDragMovement(wanted);
        UpdateDropTarget(windowPoint);
        if (const RCPtr<LControl> target = mDrag.dropTarget)
            target->SetAutoScrollSpeeds(target->GetDropScrollSpeeds(*this, windowPoint), *this);
    } else if (const RCPtr<LControl> parent = mParent; parent && mDrag.mode != DragMode::None) {
        // MoveWithinParent uses `mParent` unchecked and relies on the test above. In modes that
        // don't scroll the parent it returns zero speeds, which end any scrolling that is under
        // way.
        parent->SetAutoScrollSpeeds(MoveWithinParent(point, wanted), *this);
    }
    OnDragMove(point);
}

// Limits the movement on each axis, applies it and returns the speeds at which the parent should
// scroll. Areas and pointer are in the parent's content coordinates, that is, with its scroll
// offset added.
LControl::ScrollSpeeds LControl::MoveWithinParent(const LIntPoint& point, const LPoint& wanted)
{
    const LRect visibleArea = mParent->GetClientArea().Translated(mParent->mScrollOffset);
    // The visible area is the default that GetDragLimits may replace.
    LRect limitArea = visibleArea;
    GetDragLimits(limitArea);
    const LPoint pointer = mParent->MapPointBetween(*this, point.ToDouble()) + mParent->mScrollOffset;

    LPoint movement;
    ScrollSpeeds speeds;
    for (const Axis axis : kAxes) {
        const double origin = mInput.pressPoint.Axis(axis);
        const Interval limits = Interval::Of(limitArea, axis);
        // Limits on the pointer become limits on the movement by subtracting the press point:
        // limits from 0 to 200 and a press at 60 allow movements from -60 to 140.
        Interval bounds{limits.low - origin, limits.high - origin};
        // A control 80 wide can lose 79, so its near edge may move by at most 79 and its far edge
        // by no less than -79.
        const double shrinkage = mDrag.startSize.Axis(axis) - kSmallestDraggedSize;
        if (IsResize(mDrag.mode) && (mDrag.edges & DragEdge::Near(axis)))
            bounds.high = std::min(bounds.high, shrinkage);
        if (IsResize(mDrag.mode) && (mDrag.edges & DragEdge::Far(axis)))
            bounds.low = std::max(bounds.low, -shrinkage);
        movement.Axis(axis) = bounds.Clamp(wanted.Axis(axis));

        const bool isDragged = mDrag.edges & (DragEdge::Along(axis) | DragEdge::Near(axis) | DragEdge::Far(axis));
        // Clamp returns a value within bounds unaltered, so the exact comparison tells whether the
        // movement was cut. A control held back by its limits does not make the parent scroll.
        if (ScrollsParent(mDrag.mode) && isDragged && movement.Axis(axis) == wanted.Axis(axis)) {
            const Interval visible = Interval::Of(visibleArea, axis);
            speeds.Axis(axis) =
                GetEdgeScrollSpeed(origin + wanted.Axis(axis), pointer.Axis(axis) <= visible.Middle(), visible, limits);
        }
    }
    ApplyDragMovement(movement);
    return speeds;
}

// Derives the layout from the recorded start and the whole movement, not from the previous step,
// so repeated calls don't add up. The movement is kept for DragStep.
void LControl::ApplyDragMovement(const LPoint& movement)
{
    mDrag.movement = movement;
    const bool isResize = IsResize(mDrag.mode);
    for (const Axis axis : kAxes) {
        const bool movesPosition = mDrag.edges & (isResize ? DragEdge::Near(axis) : DragEdge::Along(axis));
        const bool movesFarEdge = isResize && (mDrag.edges & DragEdge::Far(axis));
        // An axis that the drag doesn't affect keeps its layout untouched.
        if (!movesPosition && !movesFarEdge)
            continue;

        const double distance = movement.Axis(axis);
        AxisLayout layout = mLayout.GetAxis(axis);
        if (movesPosition) {
            // The movement includes what the parent has scrolled, which a docked control has followed already.
            const double followed = IsDocked(axis) ? (GetParentScrollOffset() - mDrag.startParentScroll).Axis(axis) : 0;
            // If the pointer rests while the parent scrolls by 25, the movement of a docked
            // control grows by 25, and so does `followed`: the absolute position stays as it was.
            layout.position.absolute = mDrag.startPositionSpec.Axis(axis) + distance - followed;
        }
        // Dragging the near edge takes from the size what it adds to the position, so the far edge
        // stays put: position 20 and size 100, moved by 15, become 35 and 85.
        if (isResize)
            layout.size.absolute = mDrag.startSizeSpec.Axis(axis) + (movesPosition ? -distance : distance);
        SetAxisLayout(axis, layout.position, layout.size);
    }
}

Result LControl::EndDragMove()
{
    if (mDrag.mode == DragMode::DragAndDrop)
        SettleAfterDragAndDrop();
    else if (mParent)
        mParent->StopAutoScrolling();
    return S_OK;
}

// ---- Drag and drop ----

// The control floats, to show above others, and is docked, to stay under the pointer when its parent scrolls.
void LControl::LiftForDragAndDrop()
{
    // With no target to start from, the first move over one counts as entering it.
    mDrag.dropTarget.Reset();
    mDrag.mustClipAgain = mLayout.clipToParent;
    SetClipToParent(false);
    for (const Axis axis : kAxes) {
        // Notes which axes were docked here, so that SettleAfterDragAndDrop undocks just those.
        mDrag.mustUndock.Axis(axis) = !IsDocked(axis);
        if (IsDocked(axis))
            continue;
        PositionSpec position;
        // A docked position doesn't count the scroll offset: 300 in content scrolled by 120
        // becomes 180, which leaves the control where it appears.
        position.absolute = (GetPosition() - GetParentScrollOffset()).Axis(axis);
        position.docked = true;
        SetAxisLayout(axis, position, mLayout.GetAxis(axis).size);
    }
}

// Undoes LiftForDragAndDrop and then delivers the drop, so the target's hooks find the control
// with its ordinary layout. The flags are cleared as they are read, so a second call restores
// nothing twice.
void LControl::SettleAfterDragAndDrop()
{
    const auto self = KeepAlive();
    ShowCursorInWindow(CursorName::kArrow);
    if (std::exchange(mDrag.mustClipAgain, false))
        SetClipToParent(true);
    for (const Axis axis : kAxes) {
        if (!std::exchange(mDrag.mustUndock.Axis(axis), false))
            continue;
        AxisLayout layout = mLayout.GetAxis(axis);
        // Uses the offset of this moment, not that of the lift, so the control stays where it was
        // dropped even if the parent has scrolled meanwhile.
        layout.position.absolute += GetParentScrollOffset().Axis(axis);
        layout.position.docked = false;
        SetAxisLayout(axis, layout.position, layout.size);
    }

    // The member is emptied before the hooks run. The target hears of the drop first and of the
    // leaving after it.
    if (const RCPtr<LControl> target = std::exchange(mDrag.dropTarget, nullptr)) {
        target->StopAutoScrolling();
        target->OnDrop(*this);
        target->OnDragLeave(*this);
    }
}

// Enter and leave are sent only when the target changes, the former target's leave before the new
// one's enter. OnDragOver follows on each call that has a target, including the one that entered
// it.
void LControl::UpdateDropTarget(const LPoint& windowPoint)
{
    const RCPtr<LControl> beneath = FindControlBeneath({this}, windowPoint.Round());
    const RCPtr<LControl> target = beneath ? beneath->FindDropTarget(*this, windowPoint) : nullptr;
    if (target != mDrag.dropTarget) {
        if (const RCPtr<LControl> former = std::exchange(mDrag.dropTarget, target)) {
            former->StopAutoScrolling();
            former->OnDragLeave(*this);
        }
        ShowCursorInWindow(target ? CursorName::kDropMove : CursorName::kNoDrop);
        if (target)
            target->OnDragEnter(*this);
    }
    if (target)
        target->OnDragOver(*this, windowPoint);
}

void LControl::ShowCursorInWindow(const String& cursorName) const
{
    if (LRootWindow* window = GetRootWindow())
        window->SetCursor(LFrameworkApp::GetCursorHandle(cursorName));
}

// Works in window coordinates, with the full margin inside each end. In a client area from 0 to
// 200, a pointer at 190 is 20 past the far margin and gives 315. Where the margins of a small area
// overlap, the far end goes first if its edge is allowed.
LControl::ScrollSpeeds LControl::GetDropScrollSpeeds(const LControl& dragged, const LPoint& windowPoint) const
{
    const DragEdges edges = GetAutoScrollEdges(dragged);
    const LRect client = GetClientRect().Translated(GetAbsolutePosition());
    ScrollSpeeds speeds;
    for (const Axis axis : kAxes) {
        const Interval visible = Interval::Of(client, axis);
        const double pastFarMargin = windowPoint.Axis(axis) - (visible.high - kAutoScrollMargin);
        const double pastNearMargin = visible.low + kAutoScrollMargin - windowPoint.Axis(axis);
        if (pastFarMargin >= 0 && (edges & DragEdge::Far(axis)))
            speeds.Axis(axis) = SpeedAt(pastFarMargin);
        else if (edges & DragEdge::Near(axis))
            speeds.Axis(axis) = -SpeedAt(pastNearMargin);
    }
    return speeds;
}

// Sets both axes each time, so an axis whose speed has dropped to zero stops while the other goes
// on.
void LControl::SetAutoScrollSpeeds(const ScrollSpeeds& speeds, LControl& requester)
{
    for (const Axis axis : kAxes) {
        if (speeds.Axis(axis) == 0) {
            EndAutoScroll(axis);
        } else {
            const Interval limits = Interval::Of(GetScrollLimits(), axis);
            BeginAutoScroll(axis, speeds.Axis(axis), limits.high, limits.low, &requester);
        }
    }
}

// ---- Drag scrolling ----

void LControl::ScrollByDrag(const LPoint& wanted)
{
    const double elapsed = (mInput.lastMoveTime - mInput.previousMoveTime) / kMillisecondsPerSecond;
    // Two moves with the same time would divide by zero. Returning before `mDrag.movement` is
    // updated leaves their distance to the next move's step.
    if (elapsed <= 0)
        return;

    const LRect limits = (mParent ? mParent : this)->GetScrollLimits();
    // Former minus new movement, because content follows the pointer against the scroll offset:
    // dragging 10 to the left scrolls 10 further right.
    const LPoint step = std::exchange(mDrag.movement, wanted) - wanted;
    for (const Axis axis : kAxes) {
        double& velocity = mDrag.velocity.Axis(axis);
        const double latest = step.Axis(axis) / elapsed;
        // Averaging smooths uneven moves: 600 so far and 1000 now give 800. A velocity of zero or
        // a long pause starts afresh from the latest value.
        velocity = velocity == 0 || elapsed >= kVelocityMemory ? latest : (latest + velocity) / 2;

        if ((mDrag.edges & DragEdge::Along(axis)) && step.Axis(axis) != 0) {
            LPoint offset = mScrollOffset;
            offset.Axis(axis) = Interval::Of(limits, axis).Clamp(offset.Axis(axis) + step.Axis(axis));
            SetScrollOffset(offset);
        }
    }
}

// Lets the content run on after a quick release. The sign of the velocity carries the direction,
// and each axis glides or not on its own.
void LControl::StartGlide()
{
    mInput.releaseTime = LFrameworkApp::Get().GetMilliseconds();
    if (mInput.releaseTime - mInput.previousMoveTime >= kLatestGlideReleaseMs)
        return;
    for (const Axis axis : kAxes) {
        const double velocity = mDrag.velocity.Axis(axis);
        if ((mDrag.edges & DragEdge::Along(axis)) && std::abs(velocity) >= kSlowestGlide) {
            BeginAutoScroll(axis, velocity, GetScrollLimits().Size().Axis(axis), 0, nullptr);
            GetAutoScroll(axis).isGliding = true;
        }
    }
}

} // namespace Kio
