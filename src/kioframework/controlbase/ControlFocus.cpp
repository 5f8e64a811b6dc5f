// LControl: the keyboard focus. One chain of "contains focus" flags leads from the top control to the one that has it.

#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"

#include <algorithm>

namespace Kio {

bool LControl::IsNotFocusable(bool inherited) const
{
    return mIsNotFocusable || (inherited && !mIsFocusBoundary && mParent && mParent->IsNotFocusable(true));
}

bool LControl::IsFocusTarget() const
{
    return IsInteractive() && !IsNotFocusable(true) && !CanReceiveFocus();
}

bool LControl::CanReceiveFocus() const
{
    return !mIsNotFocusable && IsInteractive() && std::ranges::any_of(mChildren, &LControl::TakesFocusOrLetsItIn);
}

bool LControl::TakesFocusOrLetsItIn() const
{
    return (IsInteractive() && !IsNotFocusable(true)) || CanReceiveFocus();
}

LControl* LControl::FindFocusableChild(const LControl* current, bool backward) const
{
    const std::int32_t start = mChildren.IndexOf(current, ChildOrder::Tab);
    if (start == kNotFound)
        return nullptr;

    // Only an only child finds itself.
    const std::int32_t count = mChildren.GetCount();
    for (std::int32_t step = 1; step <= std::max(count - 1, 1); ++step) {
        LControl* child = mChildren.GetAt((start + (backward ? count - step : step)) % count, ChildOrder::Tab);
        if (child->IsInteractive())
            return child;
    }
    return nullptr;
}

LControl* LControl::FindNextFocusChild(const LControl* origin, bool backward) const
{
    // The count ends the walk where coming back to the origin does not: it may be hidden or disabled.
    const LControl* current = origin;
    for (std::int32_t steps = mChildren.GetCount(); steps > 0; --steps) {
        LControl* candidate = FindFocusableChild(current, backward);
        if (!candidate || candidate == origin)
            break;
        if (candidate->TakesFocusOrLetsItIn())
            return candidate;
        current = candidate;
    }
    return nullptr;
}

LControl* LControl::FindOutermostFocusChild(bool backward) const
{
    if (mChildren.IsEmpty())
        return nullptr;
    LControl* outermost = mChildren.GetAt(backward ? mChildren.GetCount() - 1 : 0, ChildOrder::Tab);
    return outermost->TakesFocusOrLetsItIn() ? outermost : FindNextFocusChild(outermost, backward);
}

LControl* LControl::FirstFocusableChild() const
{
    return FindOutermostFocusChild(false);
}

LControl* LControl::LastFocusableChild() const
{
    return FindOutermostFocusChild(true);
}

LControl* LControl::GetFocusedChild() const
{
    const auto found = std::ranges::find_if(mChildren, &LControl::HasOrContainsFocus);
    return found == mChildren.end() ? nullptr : found->Get();
}

void LControl::SetNotFocusable(bool notFocusable)
{
    std::int32_t& tabStop = mLayout.tabStop;
    const bool signAgrees = (tabStop < 0) == notFocusable;
    if (notFocusable == mIsNotFocusable && signAgrees)
        return;

    mIsNotFocusable = notFocusable;
    if (!signAgrees)
        tabStop = tabStop == 0 ? -1 : RoundToInt(-static_cast<double>(tabStop));
    MarkOrderStaleInParent();
    if (!notFocusable)
        TakeFocusFromParent();
    else if (HasFocus())
        HandFocusToParent();
}

// A parent has the focus itself only for as long as no child can take it.
void LControl::TakeFocusFromParent()
{
    if (mParent && mParent->HasFocus() && TakesFocusOrLetsItIn())
        TakeFocus(true);
}

void LControl::HandFocusToParent()
{
    if (mParent && HasOrContainsFocus())
        mParent->TakeFocus(true);
}

Result LControl::TakeFocus(bool forward)
{
    const auto self = KeepAlive();
    if (LRootWindow* window = GetRootWindow(); window && !HasFocus()) {
        if (const RCPtr<LControl> holder = window->GetFocusControl(); holder && !holder->CanReleaseFocus())
            return E_FAIL;
    }

    if (CanReceiveFocus())
        return PassFocusToChild(forward);
    if (IsFocusTarget())
        return HasFocus() ? S_OK : BecomeFocusControl();

    LControl* top = GetRootControl();
    if (HasFocus() || top == this)
        return E_FAIL;
    return top->HasOrContainsFocus() ? top->TakeFocus(true) : S_FALSE;
}

Result LControl::PassFocusToChild(bool forward)
{
    LControl* child = ContainsFocus() ? GetFocusedChild() : nullptr;
    if (!child || !child->TakesFocusOrLetsItIn())
        child = FindOutermostFocusChild(!forward);
    return child ? child->TakeFocus(forward) : E_FAIL;
}

Result LControl::BecomeFocusControl()
{
    const bool containedFocus = ContainsFocus();
    SetInputFlags(Condition::kContainsFocus, false);
    SetInputFlags(Condition::kHasFocus, true);
    if (!containedFocus) {
        if (mParent)
            mParent->PropagateContainsFocus(*this);
    } else if (LControl* child = GetFocusedChild()) {
        child->OnFocusLost();
    }

    // Whoever heard of the change so far may have sent the focus elsewhere.
    if (LRootWindow* window = GetRootWindow(); window && HasFocus())
        window->SetFocusControl(this);
    UpdateConditions();
    return S_OK;
}

void LControl::PropagateContainsFocus(const LControl& child)
{
    if (ContainsFocus()) {
        const auto former = std::ranges::find_if(
            mChildren, [&](const RCPtr<LControl>& other) { return other != &child && other->HasOrContainsFocus(); });
        if (former != mChildren.end())
            (*former)->OnFocusLost();
        return;
    }

    const auto self = KeepAlive();
    const bool hadFocus = HasFocus();
    SetInputFlags(Condition::kHasFocus, false);
    SetInputFlags(Condition::kContainsFocus, true);
    if (mParent && !hadFocus)
        mParent->PropagateContainsFocus(*this);
    UpdateConditions();
}

bool LControl::OnFocusLost()
{
    if (!HasOrContainsFocus())
        return false;

    const auto self = KeepAlive();
    const bool hadFocus = HasFocus();
    SetInputFlags(Condition::kAnyFocus, false);
    if (!hadFocus) {
        LControl* child = GetFocusedChild();
        const bool childLostIt = child && child->OnFocusLost();
        UpdateConditions();
        return childLostIt;
    }

    // A handler may detach this control, or give the focus out anew.
    const RCPtr<LRootWindow> window = GetRootWindow();
    UpdateConditions();
    if (window && window->GetFocusControl() == this && !HasFocus())
        window->OnFocusControlLost();
    return true;
}

} // namespace Kio
