#include "kioframework/controls/Splitter.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controls/Button.h"

#include <algorithm>

namespace Kio {

Result LSplitterBase::Initialize()
{
    const Result result = LControl::Initialize();
    SetCursor(LFrameworkApp::GetCursorHandle(mAxis == Axis::X ? CursorName::kSizeWE : CursorName::kSizeNS));
    UpdateLook();
    return result;
}

// ---- The panes ----

RCPtr<LControl> LSplitterBase::FindAttachedPane() const
{
    const PositionSpec& position = GetLayout().GetAxis(mAxis).position;
    const bool followsSibling = GetParent() && position.reference == PositionReference::Named;
    return followsSibling ? GetParent()->FindChild(position.name) : nullptr;
}

std::vector<LSplitterBase::Pane> LSplitterBase::FindLaterPanes() const
{
    std::vector<Pane> panes;
    if (!GetParent())
        return panes;

    for (const RCPtr<LControl>& sibling : GetParent()->GetChildren()) {
        if (sibling->GetLayout().layoutOrder <= GetLayout().layoutOrder)
            continue;
        const PositionSpec& position = sibling->GetLayout().GetAxis(mAxis).position;
        const SizeSpec& size = sibling->GetLayout().GetAxis(mAxis).size;
        const bool startsHere = position.reference == PositionReference::Named && position.name == GetName();
        if (size.reference == SizeReference::Named && size.name == GetName())
            panes.push_back({sibling, size.relative == 0});
        else if (startsHere && size.reference != SizeReference::Self)
            panes.push_back({sibling, position.relative == 0});
    }
    return panes;
}

void LSplitterBase::Restrict(Limits& limits, const Pane& pane, double size) const
{
    const double maximum = pane.control->GetMaxSelfSize().Axis(mAxis);
    const double mayShrink = size - pane.control->GetSelfSize().Axis(mAxis);
    const double mayGrow = maximum > 0 ? maximum - size : kUnlimitedExtent;
    limits.lower = std::max(limits.lower, GetPlace() - (pane.grows ? mayShrink : mayGrow));
    limits.upper = std::min(limits.upper, GetPlace() + (pane.grows ? mayGrow : mayShrink));
}

double LSplitterBase::GetFixedSize(const LControl& pane) const
{
    return pane.GetLayout().GetAxis(mAxis).size.absolute;
}

void LSplitterBase::SetFixedSize(LControl& pane, double size) const
{
    AxisLayout layout = pane.GetLayout().GetAxis(mAxis);
    layout.size.absolute = size;
    pane.SetAxisLayout(mAxis, layout.position, layout.size);
}

Result LSplitterBase::OnLayoutChanged(const LIntPoint& newSize)
{
    LControl::OnLayoutChanged(newSize);
    const RCPtr<LControl> attached = FindAttachedPane();
    if (!attached)
        return S_OK;

    Limits limits;
    Restrict(limits, {attached, true}, GetFixedSize(*attached));
    for (const Pane& pane : FindLaterPanes()) {
        // A pane that has the size it asks for is within its limits.
        const double wanted = SolveLayout(pane.control->GetLayout(), *GetParent()).Size().Axis(mAxis);
        if (wanted != pane.control->GetSize().Axis(mAxis))
            Restrict(limits, pane, wanted);
    }

    const auto [lower, upper] = std::minmax(limits.lower, limits.upper);
    if (const double correction = std::clamp(GetPlace(), lower, upper) - GetPlace(); correction != 0)
        SetFixedSize(*attached, GetFixedSize(*attached) + correction);
    return S_OK;
}

// ---- Dragging ----

void LSplitterBase::OnConditionsChanged(const LConditionsParam& change)
{
    if (change.Gained(Condition::kLeftDragging))
        SetDragMode(ChooseDragMode(), DragEdge::Along(mAxis));
    UpdateLook();
}

// A parent without an extent would scroll as well, and have no bar to bring the panes back with.
DragMode LSplitterBase::ChooseDragMode() const
{
    const bool parentHasExtent = GetParent() && GetParent()->GetScrollLimits().Size().Axis(mAxis) < kUnlimitedExtent;
    return parentHasExtent ? DragMode::MoveAndScroll : DragMode::Move;
}

void LSplitterBase::BeginDragMove()
{
    Limits limits;
    if (const RCPtr<LControl> pane = FindAttachedPane()) {
        mAttachment = {pane, GetFixedSize(*pane), GetLayout().GetAxis(mAxis).position};
        PositionSpec inPlace;
        inPlace.absolute = GetPlace();
        SetPositionSpec(inPlace);
        Restrict(limits, {pane, true}, GetFixedSize(*pane));
    }
    for (const Pane& pane : FindLaterPanes())
        Restrict(limits, pane, pane.control->GetSize().Axis(mAxis));

    const double grip = GetPressPoint().Axis(mAxis) - GetPlace();
    mDragLimits = {limits.lower + grip, limits.upper + grip};
    LControl::BeginDragMove();
}

void LSplitterBase::GetDragLimits(LRect& limits) const
{
    (mAxis == Axis::X ? limits.x : limits.y) = mDragLimits.lower;
    (mAxis == Axis::X ? limits.width : limits.height) = mDragLimits.upper - mDragLimits.lower;
}

void LSplitterBase::OnDragMove(const LIntPoint& /*point*/)
{
    if (mAttachment) {
        const RCPtr<LControl> pane = mAttachment->pane;
        SetFixedSize(*pane, mAttachment->paneSize + GetDragMovement().Axis(mAxis));
    }
}

Result LSplitterBase::EndDragMove()
{
    if (const std::optional<Attachment> attachment = std::exchange(mAttachment, std::nullopt))
        SetPositionSpec(attachment->position);
    return LControl::EndDragMove();
}

void LSplitterBase::SetPositionSpec(const PositionSpec& position)
{
    SetAxisLayout(mAxis, position, GetLayout().GetAxis(mAxis).size);
}

void LSplitterBase::UpdateLook()
{
    SetLookIndex(GetButtonLook(*this));
}

} // namespace Kio
