// LControl: its rectangle, its scroll offset and the conversions between coordinates.

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/application/RootWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/Look.h"
#include "kioframework/controlbase/ScopedFlag.h"

namespace Kio {

namespace {

TopLayoutReferences GetReferencesIn(LRootWindow& window)
{
    const LRect client = window.GetClientRect().ToDouble();
    const LPoint screenSize = LFrameworkApp::Get().GetWorkArea().ToDouble().Size();
    return {LRect::FromOriginAndSize(-client.Origin(), screenSize), client.Size(),
            window.GetMousePosition().ToDouble()};
}

} // namespace

LRect LControl::GetClientRect(std::int32_t lookIndex) const
{
    const LLook* look = GetLook(HasLookAt(lookIndex) ? lookIndex : LookIndex::kCurrent);
    return look ? look->GetClientRect().ToDouble() : GetLocalRect();
}

LRect LControl::GetClientArea() const
{
    return LRect::FromOriginAndSize({}, GetClientRect().Size());
}

LRect LControl::GetVisibleClientRect() const
{
    return LRect::FromOriginAndSize(mScrollOffset, GetClientRect().Size());
}

LRect LControl::GetVisibleRectInParent() const
{
    if (mParent)
        return LRect::FromOriginAndSize(-ToParentCoordinates(), mParent->GetSize());
    if (mHostWindow)
        return LRect::FromOriginAndSize(-GetPosition(), mHostWindow->GetClientSize().ToDouble());
    return GetLocalRect();
}

LPoint LControl::GetContentOrigin() const
{
    return GetClientRect().Origin() - mScrollOffset;
}

LPoint LControl::ToParentCoordinates() const
{
    return mParent ? GetPosition() + mParent->GetContentOrigin() : GetPosition();
}

LPoint LControl::GetAbsolutePosition() const
{
    return mParent ? mParent->GetAbsolutePosition() + ToParentCoordinates() : GetPosition();
}

LPoint LControl::MapPointBetween(const LControl& source, const LPoint& point) const
{
    return point + source.GetAbsolutePosition().Round().ToDouble() - GetAbsolutePosition().Round().ToDouble();
}

std::optional<LIntPoint> LControl::GetPointerPosition() const
{
    LRootWindow* window = GetRootWindow();
    return window ? std::optional(window->GetMousePosition().OffsetBy(GetRootOffset())) : std::nullopt;
}

void LControl::AddToChildBounds(LIntRect& bounds) const
{
    if (GetDockedAxisCount() == 0)
        bounds = bounds.Union(mRect.ToIntRect());
}

const LPoint& LControl::SetScrollOffset(const LPoint& offset)
{
    LPoint newOffset = offset.ToDouble();
    newOffset.RoundInPlace();
    if (newOffset == mScrollOffset || std::isnan(newOffset.x + newOffset.y))
        return mScrollOffset;

    const auto self = KeepAlive();
    InvalidateFloating();
    const LPoint oldOffset = std::exchange(mScrollOffset, newOffset);
    {
        const ScopedFlag scrolling(mIsScrolling);
        for (const RCPtr<LControl>& child : mChildren.Snapshot())
            child->OnParentScrolled(oldOffset, newOffset);
    }
    InvalidateWithFloating();
    ScrollContent(oldOffset, newOffset);
    Distribute(NID_SCROLL_OFFSET_CHANGE);

    if (const auto pointer = GetPointerPosition(); pointer && GetLocalRect().ToIntRect().Contains(*pointer))
        UpdateHover();
    return mScrollOffset;
}

Result LControl::OnParentScrolled(const LPoint& /*oldOffset*/, const LPoint& /*newOffset*/)
{
    if (GetDockedAxisCount() > 0)
        RecalcRect();
    return S_OK;
}

void LControl::StoreAxisLayout(Axis axis, const PositionSpec& position, const SizeSpec& size)
{
    if (position.docked != IsDocked(axis)) {
        MarkOrderStaleInParent();
        InvalidateWithFloating();
    }
    mLayout.GetAxis(axis).position = position;
    mLayout.GetAxis(axis).size = size;
}

Result LControl::SetAxisLayout(Axis axis, const PositionSpec& position, const SizeSpec& size)
{
    StoreAxisLayout(axis, position, size);
    RecalcRect();
    const AxisLayout& stored = mLayout.GetAxis(axis);
    return stored.position == position && stored.size == size ? S_OK : S_FALSE;
}

Result LControl::SetAxisSizeLimits(Axis axis, const LimitSpec& minimum, const LimitSpec& maximum)
{
    AxisLayout& stored = mLayout.GetAxis(axis);
    stored.minimum = minimum;
    stored.maximum = maximum;
    RecalcRect();
    return stored.minimum == minimum && stored.maximum == maximum ? S_OK : S_FALSE;
}

Result LControl::SetPlacement(const PositionSpec& xPosition, const SizeSpec& xSize, const PositionSpec& yPosition,
                              const SizeSpec& ySize)
{
    StoreAxisLayout(Axis::X, xPosition, xSize);
    const Result yResult = SetAxisLayout(Axis::Y, yPosition, ySize);
    return mLayout.x.position == xPosition && mLayout.x.size == xSize ? yResult : S_FALSE;
}

Result LControl::FillClientArea()
{
    const SizeSpec whole{.reference = SizeReference::Client, .relative = 1};
    const auto atOrigin = [this](Axis axis) {
        PositionSpec position;
        position.docked = IsDocked(axis);
        return position;
    };
    return SetPlacement(atOrigin(Axis::X), whole, atOrigin(Axis::Y), whole);
}

bool LControl::SetClipToParent(bool clip)
{
    if (clip == mLayout.clipToParent)
        return clip;

    InvalidateWithFloating();
    mLayout.clipToParent = clip;
    MarkOrderStaleInParent();
    if (mParent)
        mParent->AddUnclippedDescendants(clip ? -1 : 1);
    InvalidateWhole();
    return clip;
}

bool LControl::IsUnclipped(bool inherited) const
{
    return !mLayout.clipToParent || (inherited && mParent && mParent->IsUnclipped(true));
}

std::int32_t LControl::GetEffectiveZOrder() const
{
    const std::int32_t own = mLayout.clipToParent ? kLowestZOrder : mLayout.zOrder;
    return mParent ? std::max(own, mParent->GetEffectiveZOrder()) : own;
}

LPoint LControl::GetSelfSize()
{
    return {GetSmallestLength(Axis::X), GetSmallestLength(Axis::Y)};
}

// Only a minimum that refers to the children is tried out on them. Shrinking leaves traces: an empty control gives up
// the focus, and a splitter inside it gives way for good.
double LControl::GetSmallestLength(Axis axis)
{
    AxisLayout& layout = mLayout.GetAxis(axis);
    const SizeSpec saved = std::exchange(layout.size, {});
    const bool triesOut = layout.minimum.reference == LimitReference::Named;
    if (triesOut)
        RecalcRect();
    const double length = SolveLimitedRect().value_or(mRect).Size().Axis(axis);
    layout.size = saved;
    if (triesOut)
        RecalcRect();
    return length;
}

LPoint LControl::GetMaxSelfSize() const
{
    const auto fixed = [](const LimitSpec& limit) {
        return limit.reference == LimitReference::Self ? limit.absolute : 0;
    };
    return {fixed(mLayout.x.maximum), fixed(mLayout.y.maximum)};
}

std::optional<LRect> LControl::SolveBaseRect() const
{
    if (!mDescriptor)
        return std::nullopt;
    if (mParent)
        return SolveLayout(mLayout, *mParent);

    // While it is being created, a top control has no window yet and is placed against the one in use.
    const RCPtr<LRootWindow> window =
        mHostWindow || mIsCreated ? mHostWindow : LFrameworkApp::Get().GetActiveOrMainRootWindow();
    return window ? std::optional(SolveLayout(mLayout, GetReferencesIn(*window))) : std::nullopt;
}

std::optional<LRect> LControl::SolveLimitedRect()
{
    std::optional<LRect> rect = SolveBaseRect();
    if (!rect)
        return std::nullopt;
    SolveLayoutPart3(*rect);
    SolveLayoutPart2(*rect);
    return rect->ToDouble().Normalized();
}

Result LControl::RecalcRect()
{
    const std::optional<LRect> rect = SolveLimitedRect();
    return rect ? SetRect(*rect) : E_FAIL;
}

Result LControl::OnLayoutChanged(const LIntPoint& /*newSize*/)
{
    RecalcRect();
    return S_OK;
}

Result LControl::SetRect(const LRect& rect)
{
    if (rect == mRect)
        return S_FALSE;

    const auto self = KeepAlive();
    const bool isResized = rect.Size() != GetSize();
    GetLookInsets();
    InvalidateWithFloating();
    StoreRect(rect);
    InvalidateWithFloating();

    if (isResized && !mIsArrangingChildren)
        LayOutChildren();
    if (const RCPtr<LControl> parent = mParent) {
        LayOutLaterSiblings();
        parent->OnParentRectChanged(*this);
    } else if (mHostWindow) {
        MoveWindowToRect();
    }
    if (mRect.IsEmpty())
        HandFocusToParent();
    UpdateVisibleRect();
    return S_OK;
}

void LControl::StoreRect(const LRect& rect)
{
    mRect = rect;
    const LIntPoint size = GetSize().Round();
    for (const LookSlot& slot : mLooks) {
        if (slot.look)
            slot.look->SetSize(size.x, size.y);
    }
}

void LControl::LayOutChildren()
{
    const ScopedFlag arranging(mIsArrangingChildren);
    for (const RCPtr<LControl>& child : mChildren.Snapshot())
        child->OnLayoutChanged(GetSize().Round());
    RecalcRect();
}

// A sibling may be placed against any earlier one. The first that moves carries the chain on by itself.
void LControl::LayOutLaterSiblings()
{
    const ChildControlList& siblings = mParent->mChildren;
    for (std::int32_t i = siblings.IndexOf(this) + 1; i < siblings.GetCount(); ++i) {
        if (siblings.GetAt(i)->RecalcRect() == S_OK)
            break;
    }
}

void LControl::MoveWindowToRect()
{
    mHostWindow->SetClientRect(mRect.ToIntRect().Translated(mHostWindow->GetClientRect().Origin()));
}

void LControl::GetLookInsets()
{
    mClientRectBeforeChange = GetClientRect();
}

void LControl::UpdateVisibleRect()
{
    mClientRectBeforeChange.reset();
}

Result LControl::OnParentRectChanged(LControl& child)
{
    if (!mIsArrangingChildren)
        RecalcRect();
    OnParentResized(child);
    return S_OK;
}

} // namespace Kio
