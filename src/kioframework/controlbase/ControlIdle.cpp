// LControl: idle requests, and the scrolling that runs on them.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

/// A glide keeps its speed for this long, and then loses so many pixels a second in every second.
constexpr std::uint32_t kFreeGlideMs = 1000;
constexpr double kGlideDeceleration = 1000;

} // namespace

Result LControl::RequestIdle()
{
    ++mIdle.requestCount;
    return UpdateIdleSubscription();
}

Result LControl::ReleaseIdle()
{
    if (mIdle.requestCount > 0)
        --mIdle.requestCount;
    return UpdateIdleSubscription();
}

// The subscription follows the control from window to window; its requests stay counted in between.
Result LControl::UpdateIdleSubscription()
{
    LRootWindow* window = mIdle.requestCount > 0 ? GetRootWindow() : nullptr;
    if (window == mIdle.subscribedWindow)
        return S_OK;

    if (LRootWindow* former = std::exchange(mIdle.subscribedWindow, window))
        Unsubscribe(former, NID_IDLE);
    return window ? mHandlers.AddHandler(&LControl::OnIdleNotification, window, NID_IDLE) : S_OK;
}

void LControl::OnIdleNotification()
{
    const auto self = KeepAlive();
    for (const Axis axis : kAxes)
        StepAutoScroll(axis);
    ClosePendingChildren();
    OnIdle();
}

Result LControl::BeginAutoScroll(Axis axis, double speed, double highEdge, double lowEdge, LControl* requester)
{
    AutoScroll& scroll = GetAutoScroll(axis);
    scroll.speed = speed;
    scroll.highEdge = highEdge;
    scroll.lowEdge = lowEdge;
    scroll.requester = requester;
    if (!std::exchange(scroll.isActive, true)) {
        scroll.lastStepTime = LFrameworkApp::Get().GetTime();
        RequestIdle();
    }
    return S_OK;
}

Result LControl::EndAutoScroll(Axis axis)
{
    if (!std::exchange(GetAutoScroll(axis), {}).isActive)
        return S_FALSE;
    ReleaseIdle();
    return S_OK;
}

void LControl::StopAutoScrolling()
{
    for (const Axis axis : kAxes)
        EndAutoScroll(axis);
}

void LControl::StepAutoScroll(Axis axis)
{
    AutoScroll& scroll = GetAutoScroll(axis);
    if (!scroll.isActive)
        return;

    LFrameworkApp& app = LFrameworkApp::Get();
    const double now = app.GetTime();
    const double elapsed = now - std::exchange(scroll.lastStepTime, now);
    if (const double step = std::round(scroll.speed * elapsed); step != 0) {
        LPoint offset = mScrollOffset;
        offset.Axis(axis) = std::max(scroll.lowEdge, std::min(offset.Axis(axis) + step, scroll.highEdge));
        SetScrollOffset(offset);
        if (const RCPtr<LControl> dragged = scroll.requester) {
            if (const std::optional<LIntPoint> pointer = dragged->GetPointerPosition())
                dragged->ComputeDragMove(*pointer);
        }
    }

    if (scroll.isGliding && app.GetMilliseconds() - mInput.releaseTime > kFreeGlideMs) {
        const double loss = std::round(kGlideDeceleration * elapsed);
        if (std::abs(scroll.speed) <= loss)
            EndAutoScroll(axis);
        else
            scroll.speed -= std::copysign(loss, scroll.speed);
    }
}

} // namespace Kio
