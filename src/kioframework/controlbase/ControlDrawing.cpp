// LControl: painting, and asking to be repainted.

#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/Look.h"
#include "kioframework/renderer/AutoClip.h"

namespace Kio {

// Calls `paint` for each look with a positive weight, in index order, with the opacity scaled by
// that weight. At an alpha of 0.5, weights of 0.25 and 0.75 paint with 0.125 and 0.375. The state
// is restored after each look, so the weights don't multiply one another. The look may be null,
// which callers must test.
template <class Paint>
void LControl::ForEachWeightedLook(LRenderer& renderer, Paint paint)
{
    for (std::int32_t index = 0; index < GetLookCount(); ++index) {
        if (const float weight = mLooks[index].weight; weight > 0) {
            const CAutoClip state(renderer);
            renderer.GetState().alpha *= weight;
            paint(index, mLooks[index].look.Get());
        }
    }
}

// Paints from back to front in separate passes: the client parts of all looks, then the looks
// themselves, the content hook, labels with children, and last the overlay. Merging the passes
// would let one look's client part cover what another has drawn.
void LControl::Draw(LRenderer& renderer, const RectRegion& dirty)
{
    // `mRect` and the clip are in the parent's coordinates, while the dirty region is in the
    // window's, so the origin is added before the two are compared.
    const LRect shown = mRect.Intersection(renderer.GetState().clip);
    if (!IsVisible(false) || shown.IsEmpty() ||
        !dirty.IntersectsRect(shown.Translated(renderer.GetState().origin).ToIntRect()))
        return;

    const CAutoClip area(renderer, mRect, shown);
    ForEachWeightedLook(renderer, [&](std::int32_t, const LLook* look) {
        if (look)
            look->DrawClientPart(renderer, dirty);
    });
    ForEachWeightedLook(renderer, [&](std::int32_t, const LLook* look) {
        if (look)
            look->Draw(renderer, dirty);
    });
    DrawInDirtyRects(renderer, dirty, &LControl::DrawContent);
    ForEachWeightedLook(renderer, [&](std::int32_t index, const LLook* look) {
        if (look)
            look->DrawLabelText(renderer, dirty, mLabelScrolls ? mScrollOffset : LPoint{});
        // Outside the test for a null look, because children are drawn even for a weight that has
        // no look.
        DrawChildren(renderer, dirty, index);
    });
    DrawInDirtyRects(renderer, dirty, &LControl::DrawOverlay);
}

// Runs the hook once for each dirty rectangle that touches the clip, so a hook may run several
// times in one repaint, or not at all. With the origin at 100, a dirty stretch from 110 to 130
// becomes 10 to 30 in the control.
void LControl::DrawInDirtyRects(LRenderer& renderer, const RectRegion& dirty, void (LControl::*hook)(LRenderer&))
{
    const LPoint origin = renderer.GetState().origin;
    const LRect shown = renderer.GetState().clip;
    for (const LIntRect& rect : dirty) {
        const LRect piece = rect.ToDouble().Translated(-origin).Intersection(shown);
        if (!piece.IsEmpty()) {
            const CAutoClip clip(renderer, GetLocalRect(), piece);
            (this->*hook)(renderer);
        }
    }
}

void LControl::DrawChildren(LRenderer& renderer, const RectRegion& dirty, std::int32_t lookIndex)
{
    const LRect client = GetClientRect(lookIndex);
    if (mChildren.IsEmpty() || client.Intersection(renderer.GetState().clip).IsEmpty())
        return;

    // Docked children are shifted too: their position already includes the scroll offset.
    const CAutoClip clientArea(renderer, client, client);
    // A child at 300 in content scrolled by 120 is painted at 180.
    const CAutoClip content(renderer, ClipDescriptor::ForOrigin(-mScrollOffset));
    for (std::int32_t i = 0; i < mChildren.GetCount(); ++i) {
        LControl& child = *mChildren.GetAt(i, ChildOrder::Paint);
        // Floating children are skipped here; CollectUnclippedDescendants gathers them and
        // DrawFloating paints one free of its ancestors' clips.
        if (child.mLayout.clipToParent)
            child.Draw(renderer, dirty);
    }
}

void LControl::DrawFloating(LRenderer& renderer, const RectRegion& dirty)
{
    const CAutoClip state(renderer);
    // Draw expects the origin of the parent's content. For a control at 180 in the window and 30
    // in its parent, the origin becomes 150, whatever it was before.
    renderer.Translate(GetAbsolutePosition() - GetPosition() - renderer.GetState().origin);
    renderer.SetClipRect(mRect);
    Draw(renderer, dirty);
}

// Appends in paint order and stops at each floating child, whose own floating descendants are not
// added. The count lets subtrees without any be skipped.
void LControl::CollectUnclippedDescendants(ControlList& floating) const
{
    if (mUnclippedDescendantCount == 0 || !IsVisible(false))
        return;
    for (std::int32_t i = 0; i < mChildren.GetCount(); ++i) {
        LControl* child = mChildren.GetAt(i, ChildOrder::Paint);
        if (child->mLayout.clipToParent)
            child->CollectUnclippedDescendants(floating);
        else if (child->IsVisible(false))
            floating.emplace_back(child);
    }
}

Result LControl::InvalidateInParent(const LRect& rect, bool clip)
{
    if (!IsVisible(false) || rect.IsEmpty())
        return S_FALSE;
    // Outside a window, or while all of it is to be repainted, as while its controls are made, the way up adds nothing.
    if (const LRootWindow* window = GetRootWindow(); !window || window->IsWhollyDirty())
        return S_OK;

    // From the first control that floats upwards, no ancestor hides anything.
    const LRect inParent = rect.Translated(ToParentCoordinates());
    // Once a floating control has turned `clip` off, it stays off for the rest of the way up, so
    // the ancestors pass the rectangle on uncut.
    if (mParent)
        return mParent->Invalidate(inParent, clip && mLayout.clipToParent);
    if (mHostWindow)
        mHostWindow->Invalidate(inParent.ToIntRect());
    return S_OK;
}

Result LControl::Invalidate(const LRect& rect, bool clip)
{
    if (mIsScrolling)
        return S_FALSE;
    // The rectangle may come from a child and so fit only the first look, which is why the whole
    // control is repainted too. The rectangle is still passed on, since without clipping it may
    // reach outside the control.
    if (ShowsChildrenInSeveralPlaces())
        InvalidateWhole();
    return InvalidateInParent(clip ? rect.Intersection(GetLocalRect()) : rect, clip);
}

// Children are drawn with every weighted look, but know only where they lie in the first.
bool LControl::ShowsChildrenInSeveralPlaces() const
{
    const LPoint origin = GetClientRect().Origin();
    for (std::int32_t index = 0; index < GetLookCount(); ++index) {
        if (mLooks[index].weight > 0 && GetClientRect(index).Origin() != origin)
            return true;
    }
    return false;
}

// Goes straight to InvalidateInParent, so it works while `mIsScrolling` holds back Invalidate, and
// Invalidate can call it without recursing.
Result LControl::InvalidateWhole()
{
    return InvalidateInParent(GetLocalRect(), true);
}

Result LControl::InvalidateClientRect(const LRect& rect)
{
    return InvalidateInParent(rect.Intersection(GetClientRect()), true);
}

// Repaints the floating controls of this subtree, itself included if it floats, and leaves out
// those that are clipped to their parents.
void LControl::InvalidateFloating()
{
    if (!mLayout.clipToParent)
        InvalidateWhole();
    if (mUnclippedDescendantCount == 0 || !IsVisible(false))
        return;
    for (const RCPtr<LControl>& child : mChildren)
        child->InvalidateFloating();
}

void LControl::InvalidateWithFloating()
{
    // A floating control is left to InvalidateFloating, which would otherwise repaint it a second
    // time.
    if (mLayout.clipToParent)
        InvalidateWhole();
    InvalidateFloating();
}

} // namespace Kio
