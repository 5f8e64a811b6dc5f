/*
 * Edits an area held as a singly linked list of rectangles. SubtractRect does the basic work: it
 * replaces each rectangle it touches by the pieces around the cut, and AddRect, ExtractInside and
 * Intersect build on it. AddRect cuts before it adds, which keeps the list free of overlaps, while
 * AppendCopy leaves that to its caller. Coalesce undoes the fragmentation that the cuts cause.
 */
#include "kioframework/utilities/graphics/RectRegion.h"

#include <set>
#include <tuple>

namespace Kio {

namespace {

// Differs from RoundToInt for negative values: -2.5 gives -2 here but -3 there. The result of
// trunc is already whole, so RoundToInt only adds the saturation.
int AddHalfAndTruncate(double value)
{
    return RoundToInt(std::trunc(value + 0.5));
}

} // namespace

int RectRegion::GetCount() const
{
    return static_cast<int>(std::distance(begin(), end()));
}

bool RectRegion::GetBounds(LIntRect& bounds) const
{
    // Starts from a real rectangle, because Union counts even an empty one with its position and
    // would stretch the box to the origin.
    bounds = IsEmpty() ? LIntRect{} : mRects.front();
    for (const LIntRect& rect : mRects)
        bounds = bounds.Union(rect);
    return !IsEmpty();
}

bool RectRegion::IntersectsRect(const LIntRect& rect) const
{
    return std::any_of(begin(), end(), [&](const LIntRect& own) { return !own.Intersection(rect).IsEmpty(); });
}

bool RectRegion::IntersectsRectD(const LRect& rect, const LPoint& offset) const
{
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    const LRect area = rect.Translated(offset).Intersection({0, 0, kLimit, kLimit});
    // The edges are rounded, not the size: x 0.4 with width 1.2 covers 0 to 2. A sliver from 0.6
    // to 1.4 becomes 1 to 1, which is empty and meets nothing.
    return !area.IsEmpty() && IntersectsRect(LIntRect::FromEdges(RoundToInt(area.x), RoundToInt(area.y),
                                                                 RoundToInt(area.Right()), RoundToInt(area.Bottom())));
}

void RectRegion::AddRect(const LIntRect& rect)
{
    if (rect.IsEmpty())
        return;
    const LIntRect added = rect; // It may be one of our own, which the cut removes.
    SubtractRect(added);
    mRects.push_front(added);
}

void RectRegion::AddRectD(const LRect& rect)
{
    AddRect({AddHalfAndTruncate(rect.x), AddHalfAndTruncate(rect.y), AddHalfAndTruncate(rect.width),
             AddHalfAndTruncate(rect.height)});
}

void RectRegion::AppendCopy(const RectRegion& other)
{
    for (const LIntRect& rect : other)
        mRects.push_front(rect);
}

// Above and below take the full width, left and right only the height of the cut, so the pieces
// never overlap. Cutting (2, 3, 4, 5) out of (0, 0, 10, 10) leaves (0, 0, 10, 3), (0, 8, 10, 2),
// (0, 3, 2, 5) and (6, 3, 4, 5).
void RectRegion::SubtractRect(const LIntRect& rect, RectRegion* removed)
{
    // The pieces wait in a list of their own while remove_if walks mRects. They lie outside the
    // cut, so they need no second test.
    RectList remains;
    mRects.remove_if([&](const LIntRect& own) {
        const LIntRect cut = own.Intersection(rect);
        if (cut.IsEmpty())
            return false;

        const LIntRect above = LIntRect::FromEdges(own.x, own.y, own.Right(), cut.y);
        const LIntRect below = LIntRect::FromEdges(own.x, cut.Bottom(), own.Right(), own.Bottom());
        const LIntRect left = LIntRect::FromEdges(own.x, cut.y, cut.x, cut.Bottom());
        const LIntRect right = LIntRect::FromEdges(cut.Right(), cut.y, own.Right(), cut.Bottom());
        for (const LIntRect& piece : {above, below, left, right}) {
            if (!piece.IsEmpty())
                remains.push_front(piece);
        }
        if (removed)
            removed->mRects.push_front(cut);
        return true;
    });
    mRects.splice_after(mRects.before_begin(), remains);
}

void RectRegion::ExtractInside(const RectRegion& other, RectRegion* removed)
{
    const RectRegion cuts = other; // It may be this very region.
    for (const LIntRect& rect : cuts)
        SubtractRect(rect, removed);
}

// The parts that ExtractInside cuts out are the intersection itself; after the swap, what was left
// over goes away with the local region.
void RectRegion::Intersect(const RectRegion& other)
{
    RectRegion inside;
    ExtractInside(other, &inside);
    mRects.swap(inside.mRects);
}

void RectRegion::Offset(int dx, int dy)
{
    for (LIntRect& rect : mRects)
        rect = rect.Translated({dx, dy});
}

// The order matters: the sideways merge relies on sorted bands of equal height, and the vertical
// one compares x and width, which are final only after the sideways merges.
void RectRegion::Coalesce()
{
    CutIntoBands();
    MergeWithinBands();
    MergeAcrossBands();
}

/// Afterwards rectangles with the same top have the same bottom, and the list runs like lines of text.
void RectRegion::CutIntoBands()
{
    std::set<int> edges;
    for (const LIntRect& rect : mRects)
        edges.insert({rect.y, rect.Bottom()});

    // Each step cuts at the nearest edge only, and the lower part goes in right behind to be
    // visited next. With edges at 4 and 7, a rectangle from 0 to 10 becomes 0 to 4, then 4 to 7,
    // then 7 to 10.
    for (auto rect = mRects.begin(); rect != mRects.end(); ++rect) {
        const auto edge = edges.upper_bound(rect->y);
        if (edge == edges.end() || *edge >= rect->Bottom())
            continue;
        mRects.insert_after(rect, LIntRect::FromEdges(rect->x, *edge, rect->Right(), rect->Bottom()));
        *rect = LIntRect::FromEdges(rect->x, rect->y, rect->Right(), *edge);
    }
    mRects.sort([](const LIntRect& a, const LIntRect& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
}

// Comparing the tops is enough, since CutIntoBands has given rectangles with the same top the same
// bottom. The inner loop stays on one rectangle until its whole run is absorbed.
void RectRegion::MergeWithinBands()
{
    for (auto rect = mRects.begin(); rect != mRects.end(); ++rect) {
        auto next = std::next(rect);
        while (next != mRects.end() && next->y == rect->y && next->x == rect->Right()) {
            *rect = rect->Union(*next);
            next = mRects.erase_after(rect);
        }
    }
}

// The upper rectangle is merged into the lower one, which comes later in the list and can so grow
// again on its own turn: heights 2, 3 and 1 in one column become 5 and 1, then 6. `previous`
// trails behind because a forward list can only erase the element after a given one.
void RectRegion::MergeAcrossBands()
{
    auto previous = mRects.before_begin();
    for (auto upper = mRects.begin(); upper != mRects.end(); upper = std::next(previous)) {
        const auto lower = std::find_if(std::next(upper), mRects.end(), [&](const LIntRect& rect) {
            return rect.y == upper->Bottom() && rect.x == upper->x && rect.width == upper->width;
        });
        if (lower == mRects.end()) {
            previous = upper;
        } else {
            *lower = lower->Union(*upper);
            mRects.erase_after(previous);
        }
    }
}

} // namespace Kio
