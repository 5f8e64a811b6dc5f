// LControl: finding the control at a point.

#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/controlbase/VisualPart.h"

#include <algorithm>
#include <list>

namespace Kio {

bool LControl::ContainsPoint(const LIntPoint& point) const
{
    return mRect.Contains(point.ToDouble() + GetPosition().Round().ToDouble());
}

bool LControl::IsTransparentAt(const LIntPoint& point) const
{
    for (std::int32_t index = 0; index < GetLookCount(); ++index) {
        if (mLooks[index].weight > 0 && !IsTransparent(GetLookColorAt(point, index)))
            return false;
    }
    return true;
}

ControlHit LControl::HitTest(const LIntPoint& point, bool reach, std::int32_t& bestZ)
{
    if (!IsVisible(false))
        return {};
    const bool inside = ContainsPoint(point);
    if (!inside && mUnclippedDescendantCount == 0)
        return {};

    if (ControlHit hit = HitTestChildren(point, reach && inside, bestZ); hit.control) {
        bestZ = hit.control->GetEffectiveZOrder();
        return hit;
    }

    const std::int32_t z = GetEffectiveZOrder();
    const bool isOnTop = z == kLowestZOrder ? reach : z > bestZ;
    if (!inside || !isOnTop || mIsExcludedFromHitTest || IsCutOffByParent(point) || IsTransparentAt(point))
        return {};
    bestZ = z;
    return {this, point};
}

ControlHit LControl::HitTestChildren(const LIntPoint& point, bool reach, std::int32_t& bestZ)
{
    ControlHit best;
    for (std::int32_t lookIndex = 0; lookIndex < GetLookCount(); ++lookIndex) {
        if (mLooks[lookIndex].weight <= 0)
            continue;
        const LRect client = GetClientRect(lookIndex);
        const bool inClient = client.Contains(point.ToDouble());
        const LIntPoint inContent = point.OffsetBy(mScrollOffset - client.Origin());

        for (std::int32_t i = mChildren.GetCount() - 1; i >= 0; --i) {
            LControl& child = *mChildren.GetAt(i, ChildOrder::Paint);
            const bool isReached = reach && (inClient || child.IsFullyDocked());
            const bool mayBeFirstHit = !best.control && (isReached || child.GetEffectiveZOrder() > kLowestZOrder);
            const bool mayFloatAbove = child.IsUnclipped(false) || child.mUnclippedDescendantCount > 0;
            if (!mayBeFirstHit && !mayFloatAbove)
                continue;

            ControlHit hit = child.HitTest(inContent.OffsetBy(-child.GetPosition()), reach, bestZ);
            if (hit.control &&
                (!best.control || hit.control->GetEffectiveZOrder() > best.control->GetEffectiveZOrder()))
                best = std::move(hit);
        }
    }
    return best;
}

bool LControl::IsCutOffByParent(const LIntPoint& point) const
{
    return mParent && mLayout.clipToParent && !IsFullyDocked() &&
           !mParent->GetClientRect().Contains(point.ToDouble() + ToParentCoordinates());
}

RCPtr<LControl> LControl::FindControlBeneath(const ControlList& excluded, const LIntPoint& windowPoint) const
{
    LRootWindow* window = GetRootWindow();
    if (!window)
        return nullptr;

    std::list<ScopedFlag> exclusions;
    for (const RCPtr<LControl>& control : excluded) {
        if (!control->mIsExcludedFromHitTest)
            exclusions.emplace_back(control->mIsExcludedFromHitTest);
    }
    const RCPtr<LControl> found = window->HitTest(windowPoint, false).control;
    return std::ranges::count(excluded, found) == 0 ? found : nullptr;
}

RCPtr<LControl> LControl::FindDropTarget(LControl& dragged, const LPoint& windowPoint)
{
    ControlList excluded{&dragged};
    RCPtr<LControl> candidate = this;
    while (candidate && !candidate->AcceptsDrop(dragged)) {
        if (candidate->mLayout.clipToParent) {
            candidate = candidate->mParent;
            continue;
        }
        excluded.push_back(candidate);
        candidate->GetDescendants(excluded);
        candidate = FindControlBeneath(excluded, windowPoint.Round());
    }
    return candidate;
}

} // namespace Kio
