// LControl: turning a layout into a rectangle. Nothing here is stored in the control.

#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/Look.h"

#include <algorithm>
#include <cmath>

namespace Kio {

namespace {

/// A rectangle seen along one axis.
struct Span {
    double start = 0;
    double length = 0;

    double End() const { return start + length; }
    bool operator==(const Span&) const = default;
};

Span GetSpan(const LRect& rect, Axis axis)
{
    return {rect.Origin().Axis(axis), rect.Size().Axis(axis)};
}

/// S_FALSE when that is a change.
Result SetSpan(LRect& rect, Axis axis, const Span& span)
{
    const bool changes = span != GetSpan(rect, axis);
    (axis == Axis::X ? rect.x : rect.y) = span.start;
    (axis == Axis::X ? rect.width : rect.height) = span.length;
    return changes ? S_FALSE : S_OK;
}

// ---- The base rectangle ----

struct References {
    TopLayoutReferences frame;
    const LControl* parent = nullptr;

    double GetScroll(Axis axis) const { return parent ? parent->GetScrollOffset().Axis(axis) : 0; }

    template <class Spec>
    Span Resolve(const Spec& spec, Axis axis) const
    {
        using Reference = decltype(spec.reference);
        if (spec.reference == Reference::Parent)
            return GetSpan(frame.screen, axis);
        if (spec.reference == Reference::Client)
            return {0, frame.clientSize.Axis(axis)};

        const LControl* sibling = parent ? parent->FindChild(spec.name) : nullptr;
        if (!sibling)
            return {frame.namedOrigin.Axis(axis), 0};
        Span span = GetSpan(sibling->GetRect(), axis);
        if (sibling->IsDocked(axis))
            span.start -= GetScroll(axis);
        return span;
    }

    template <class Spec>
    double Locate(const Spec& spec, Axis axis) const
    {
        const Span reference = Resolve(spec, axis);
        return std::round(spec.relative * reference.length) + reference.start + spec.absolute;
    }
};

// An anchor inside the control leaves a share of it on either side; one on an edge leaves nothing on that side.
bool ReachesForward(double anchor)
{
    return anchor >= 0 && anchor < 1;
}

bool ReachesBackward(double anchor)
{
    return anchor > 0 && anchor <= 1;
}

/// The length at which an edge of a control lies `distance` away from its anchor.
double LengthToReach(double distance, double anchor)
{
    if (distance > 0 && ReachesForward(anchor))
        return distance / (1 - anchor);
    if (distance < 0 && ReachesBackward(anchor))
        return -distance / anchor;
    return 0;
}

Span SolveAxis(const AxisLayout& layout, const References& references, Axis axis)
{
    const double anchor = layout.position.anchor;
    const double position = references.Locate(layout.position, axis);
    const double length = layout.size.reference == SizeReference::Self
                              ? std::max(layout.size.absolute, 0.0)
                              : LengthToReach(references.Locate(layout.size, axis) - position, anchor);
    const double start = position - anchor * length + (layout.position.docked ? references.GetScroll(axis) : 0);
    return {std::round(start), std::round(start + length) - std::round(start)};
}

LRect SolveRect(const Layout& layout, const References& references)
{
    LRect rect;
    for (const Axis axis : kAxes)
        SetSpan(rect, axis, SolveAxis(layout.GetAxis(axis), references, axis));
    return rect;
}

// ---- Fixed limits and the text ----

Span ResizeAroundAnchor(const Span& span, double length, double anchor)
{
    return {span.start - std::round(anchor * (length - span.length)), length};
}

/// The length at which the text box holds `needed` pixels, or 0 when it does already. The box gets the share `growth`
/// of whatever the control gains.
double LengthForText(double length, double available, double needed, double growth)
{
    const double excess = std::ceil(needed - available);
    return excess > 0 && growth > 0 ? length + std::ceil(excess / growth) : 0;
}

/// Also decides whether an expanding text wraps: it does once it has reached the maximum width.
double GetFixedMinimum(const LControl& control, const LRect& rect, Axis axis)
{
    const AxisLayout& layout = control.GetLayout().GetAxis(axis);
    const LLook* look = control.GetLook();
    LFontText* text = look ? look->GetFontText() : nullptr;
    if (!text || layout.overflow != TextOverflowType::Expand)
        return layout.minimum.absolute;

    const LPointF size = rect.Size().ToFloat();
    const LRectF box = look->GetDescriptor().GetTextRect(size.x, size.y);
    const TextProperties& edges = *look->GetDescriptor().text;
    if (axis == Axis::Y) {
        const double needed = text->GetHeightForWidth(RoundToInt(std::trunc(rect.width)));
        const double growth = edges.bottom.relative - edges.top.relative;
        return std::max(layout.minimum.absolute, LengthForText(rect.height, box.height, needed, growth));
    }

    const double growth = edges.right.relative - edges.left.relative;
    const double wanted =
        std::max(layout.minimum.absolute, LengthForText(rect.width, box.width, text->GetWidestLineWidth(), growth));
    const LimitSpec& maximum = layout.maximum;
    const bool wraps = maximum.reference == LimitReference::Self && maximum.absolute > 0 && maximum.absolute < wanted;
    text->SetWrap(wraps);
    return wraps ? maximum.absolute : wanted;
}

// ---- Limits that refer to children ----

/// A child's rectangle in the coordinates in which the control would lie at `rect`.
LRect GetChildRectOutside(const LControl& control, const LRect& rect, const LControl& child)
{
    LPoint offset = rect.Origin() + control.GetClientRect().Origin() - control.GetScrollOffset();
    for (const Axis axis : kAxes) {
        if (child.IsDocked(axis))
            offset.Axis(axis) -= control.GetScrollOffset().Axis(axis);
    }
    return child.GetRect().Translated(offset);
}

enum class FloatingChildren { Ignored, Included };

/// What a named limit is measured against; empty when there is no such child. The first child always counts.
LRect GetLimitReference(const LControl& control, const LRect& rect, const LimitSpec& limit, FloatingChildren floating)
{
    const ChildControlList& children = control.GetChildren();
    if (!limit.RefersToAllChildren() || children.IsEmpty()) {
        const LControl* child = children.Find(limit.name);
        return child ? GetChildRectOutside(control, rect, *child) : LRect{};
    }

    LRect bounds = GetChildRectOutside(control, rect, *children.GetAt(0));
    for (const RCPtr<LControl>& child : children) {
        if (floating == FloatingChildren::Included || !child->IsUnclipped(false))
            bounds = bounds.Union(GetChildRectOutside(control, rect, *child));
    }
    const Layout& layout = control.GetLayout();
    return {rect.x - layout.x.position.anchor * bounds.width, rect.y - layout.y.position.anchor * bounds.height,
            bounds.width, bounds.height};
}

double GetLimitEdge(const LimitSpec& limit, const Span& reference)
{
    return limit.relative * reference.length + reference.start + limit.absolute;
}

/// What a control that is sized by all its children needs around them.
double GetNonClientMargin(const LControl& control, const LimitSpec& limit, Axis axis)
{
    return limit.RefersToAllChildren() ? (control.GetSize() - control.GetClientRect().Size()).Axis(axis) : 0;
}

Result ApplyMinimum(const LControl& control, LRect& rect, Axis axis)
{
    const AxisLayout& layout = control.GetLayout().GetAxis(axis);
    const double anchor = layout.position.anchor;
    Span span = GetSpan(rect, axis);
    if (layout.minimum.reference == LimitReference::Self) {
        const double minimum = GetFixedMinimum(control, rect, axis);
        return span.length < minimum ? SetSpan(rect, axis, ResizeAroundAnchor(span, minimum, anchor)) : S_OK;
    }

    const Span reference = GetSpan(GetLimitReference(control, rect, layout.minimum, FloatingChildren::Ignored), axis);
    if (reference.length <= 0)
        return S_OK;
    const double edge = GetLimitEdge(layout.minimum, reference);
    if (span.start > edge) {
        if (!ReachesBackward(anchor))
            return E_FAIL;
        span = {edge, span.length + std::round((span.start - edge) / anchor)};
    } else if (span.End() < edge) {
        if (!ReachesForward(anchor))
            return E_FAIL;
        span.start -= std::round(anchor * (edge - span.End()) / (1 - anchor));
        span.length = std::round(edge) - span.start;
    }
    span.length += GetNonClientMargin(control, layout.minimum, axis);
    return SetSpan(rect, axis, span);
}

Result ApplyMaximum(const LControl& control, LRect& rect, Axis axis)
{
    const AxisLayout& layout = control.GetLayout().GetAxis(axis);
    const LimitSpec& maximum = layout.maximum;
    const double anchor = layout.position.anchor;
    Span span = GetSpan(rect, axis);
    if (maximum.reference == LimitReference::Self) {
        const bool exceeds = maximum.absolute != 0 && maximum.absolute < span.length;
        return exceeds ? SetSpan(rect, axis, ResizeAroundAnchor(span, maximum.absolute, anchor)) : S_OK;
    }

    const LRect reference = GetLimitReference(control, rect, maximum, FloatingChildren::Included);
    if (reference.IsEmpty())
        return S_OK;
    // A fully docked first child is a scroll bar or the like: there is no content to measure.
    if (maximum.RefersToAllChildren() && control.GetChildren().GetAt(0)->IsFullyDocked())
        return S_OK;
    const double edge = GetLimitEdge(maximum, GetSpan(reference, axis));
    if (span.start < edge && edge < span.End()) {
        span.start -= std::round(anchor * (edge - span.End()));
        span.length = std::round(edge) - span.start;
    }
    span.length += GetNonClientMargin(control, maximum, axis);
    return SetSpan(rect, axis, span);
}

Result ApplyToBothAxes(Result (*applyLimit)(const LControl&, LRect&, Axis), const LControl& control, LRect& rect)
{
    const Result x = applyLimit(control, rect, Axis::X);
    const Result y = applyLimit(control, rect, Axis::Y);
    return y == S_OK ? x : y;
}

} // namespace

LRect LControl::SolveLayout(const Layout& layout, const LControl& parent)
{
    const LRect client = parent.GetClientRect();
    return SolveRect(layout,
                     {{LRect::FromOriginAndSize(-client.Origin(), parent.GetSize()), client.Size(), {}}, &parent});
}

LRect LControl::SolveLayout(const Layout& layout, const TopLayoutReferences& references)
{
    return SolveRect(layout, {references});
}

Result LControl::SolveLayoutPart3(LRect& rect)
{
    return ApplyToBothAxes(ApplyMinimum, *this, rect);
}

Result LControl::SolveLayoutPart2(LRect& rect) const
{
    return ApplyToBothAxes(ApplyMaximum, *this, rect);
}

} // namespace Kio
