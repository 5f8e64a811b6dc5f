#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/renderer/AutoClip.h"

#include <algorithm>

namespace Kio {

void LRootWindow::Invalidate(const LIntRect& rect)
{
    // The lock also keeps the native window from going away under a caller on another thread.
    const std::scoped_lock lock(mLock);
    const LIntRect whole = LIntRect::FromOriginAndSize({}, mClientRect.Size());
    const LIntRect visible = rect.Intersection(whole);
    // Once all is dirty, as while a window's controls are made, no rectangle adds to that.
    if (visible.IsEmpty() || mWhollyDirty == whole)
        return;

    mDirtyRegion.AddRect(visible);
    if (mServices) {
        mServices->InvalidateRect(visible);
        if (visible == whole)
            mWhollyDirty = whole;
    }
}

bool LRootWindow::IsWhollyDirty() const
{
    const std::scoped_lock lock(mLock);
    return mWhollyDirty && *mWhollyDirty == LIntRect::FromOriginAndSize({}, mClientRect.Size());
}

void LRootWindow::InvalidateClientArea()
{
    Invalidate(LIntRect::FromOriginAndSize({}, GetClientSize()));
}

void LRootWindow::RedrawAll()
{
    InvalidateClientArea();
    if (mServices)
        mServices->RedrawNow();
}

RectRegion LRootWindow::TakeDirtyRegion()
{
    if (std::exchange(mFullRepaintPending, false))
        InvalidateClientArea();

    const std::scoped_lock lock(mLock);
    mWhollyDirty.reset();
    return std::exchange(mDirtyRegion, {});
}

void LRootWindow::Draw(const RectRegion& region)
{
    const RCPtr<LControl> main = mMainControl;
    LIntRect bounds;
    if (!main || !region.GetBounds(bounds))
        return;

    if (const LRenderContextInfo* context = mRenderer->GetCurrentContext();
        context && context->GetSavedStateCount() > 0) {
        // A drawing is in progress; leave it all to a later paint.
        if (mServices)
            mServices->InvalidateAll();
        return;
    }

    const LRect viewport = LRect::FromOriginAndSize({}, GetClientSize().ToDouble());
    const CAutoClip area(*mRenderer, viewport, main->GetRect().Intersection(bounds.ToDouble()), false);
    DrawLayer(*main, region, false);
}

void LRootWindow::DrawLayer(LControl& layer, const RectRegion& region, bool nested)
{
    if (nested)
        layer.DrawFloating(*mRenderer, region);
    else
        layer.Draw(*mRenderer, region);

    ControlList floating;
    layer.CollectUnclippedDescendants(floating);
    std::ranges::stable_sort(floating, {}, [](const RCPtr<LControl>& control) { return control->GetLayout().zOrder; });

    for (const RCPtr<LControl>& control : floating)
        DrawLayer(*control, region, true);
}

} // namespace Kio
