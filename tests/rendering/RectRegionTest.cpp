/*
 * Checks RectRegion, which keeps an area as a list of rectangles that do not overlap. One test
 * compares random operations with a plain grid of cells; the others fix the order of the list, the
 * rounding of fractional input, and the pool that the list nodes come from. New rectangles go to
 * the front of the list, which the expected orders rely on.
 */
#include "kioframework/utilities/graphics/RectRegion.h"

#include "support/rendering/Sketchpad.h"

#include <gmock/gmock.h>

#include <bitset>
#include <random>
#include <thread>

namespace Kio {
namespace {

using testing::ElementsAre;

constexpr int kSide = 16;
using Cells = std::bitset<kSide * kSide>;

/// Also fails the test for a rectangle that is empty or overlaps another.
Cells CellsOf(const RectRegion& region)
{
    Cells cells;
    std::size_t area = 0;
    for (const LIntRect& rect : region) {
        EXPECT_FALSE(rect.IsEmpty());
        area += rect.width * rect.height;
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x)
                cells.set(y * kSide + x);
        }
    }
    // An overlap would add to the summed area but set no further cell, so the two would differ.
    EXPECT_EQ(area, cells.count());
    return cells;
}

TEST(RectRegion, RandomOperationsAgreeWithASetOfCells)
{
    // The fixed seed repeats the same sequence on each run.
    std::mt19937 random(1);
    const auto randomRect = [&] {
        // Yields 0 to 8, so position plus size is at most 16 and a rectangle stays within the
        // grid. Zero sizes occur too, which tests empty rectangles.
        const auto number = [&] { return static_cast<int>(random() % (kSide / 2 + 1)); };
        return LIntRect{number(), number(), number(), number()};
    };

    RectRegion region;
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        const LIntRect rect = randomRect();
        RectRegion other(rect);
        const Cells before = CellsOf(region);
        const Cells ofRect = CellsOf(other);
        EXPECT_EQ(region.IntersectsRect(rect), (before & ofRect).any());
        // Added after ofRect was taken, so ofRect still describes the first rectangle alone.
        other.AddRect(randomRect());

        RectRegion inside = region;
        inside.Intersect(other);
        EXPECT_EQ(CellsOf(inside), before & CellsOf(other));

        if (round % 3 == 0) {
            RectRegion removed;
            region.SubtractRect(rect, &removed);
            // Merging may change the list but not the cells it covers.
            region.Coalesce();
            EXPECT_EQ(CellsOf(region), before & ~ofRect);
            EXPECT_EQ(CellsOf(removed), before & ofRect);
        } else {
            region.AddRect(rect);
            EXPECT_EQ(CellsOf(region), before | ofRect);
        }
    }
}

TEST(RectRegion, HoleLeavesFourStripsThatCoalesceOnceItIsFilled)
{
    RectRegion region({0, 0, 10, 10});
    region.SubtractRect({3, 4, 2, 2});
    EXPECT_THAT(region,
                ElementsAre(LIntRect{5, 4, 5, 2}, LIntRect{0, 4, 3, 2}, LIntRect{0, 6, 10, 4}, LIntRect{0, 0, 10, 4}));
    // Fills the hole and overlaps the strips around it, which must not be counted twice.
    region.AddRect({2, 3, 4, 4});
    region.Coalesce();
    EXPECT_THAT(region, ElementsAre(LIntRect{0, 0, 10, 10}));
}

TEST(RectRegion, CopiesComeInReverseAndBoundsFollowAnOffset)
{
    RectRegion region;
    LIntRect bounds{1, 1, 1, 1};
    EXPECT_FALSE(region.GetBounds(bounds));
    // An empty region has no bounds, and the old value is overwritten.
    EXPECT_EQ(bounds, LIntRect{});

    RectRegion other({5, 5, 1, 1});
    // Position and size are rounded separately, and the negative y becomes 0, giving {7, 0, 2, 2}.
    other.AddRectD({6.5, -1.2, 1.5, 2.4});
    region.AppendCopy(other);
    EXPECT_THAT(region, ElementsAre(LIntRect{5, 5, 1, 1}, LIntRect{7, 0, 2, 2}));
    region.Offset(10, -1);
    EXPECT_TRUE(region.GetBounds(bounds));
    // After the offset the rectangles span x 15 to 19 and y -1 to 5.
    EXPECT_EQ(bounds, (LIntRect{15, -1, 4, 6}));
}

TEST(RectRegion, FractionalRectangleIsMovedCutAtZeroAndRounded)
{
    const RectRegion region({-10, -10, 20, 20});
    // 9.4 rounds to 9, inside the right edge at 10. With the offset of 0.1 it is 9.5, which rounds
    // to 10 and lies outside.
    EXPECT_TRUE(region.IntersectsRectD({9.4, 0, 5, 5}));
    EXPECT_FALSE(region.IntersectsRectD({9.4, 0, 5, 5}, {0.1, 0}));
    // Lies within the region, but ends at -1, so nothing is left after the cut at zero.
    EXPECT_FALSE(region.IntersectsRectD({-5, -5, 4, 4}));
    EXPECT_FALSE(region.IntersectsRectD({1, 1, 1e-17, 5}));
    EXPECT_TRUE(region.IntersectsRectD({-5e15, -5e15, 1e16, 1e16}));
}

TEST(RectRegion, PoolOverflowsToTheHeapAndIsSharedByThreads)
{
    auto& pool = RectRegion::NodePool::Get();
    const auto fillRegion = [] {
        RectRegion region;
        // Adds one more rectangle than the pool has room for. The last one, at the front of the
        // list, therefore comes from the heap and the one behind it from the pool.
        for (std::size_t count = 0; count <= RectNodePool::kCapacity; ++count)
            region.AddRect({static_cast<int>(count), 0, 1, 1});
        return region;
    };
    {
        const RectRegion region = fillRegion();
        EXPECT_FALSE(pool.Owns(&*region.begin()));
        EXPECT_TRUE(pool.Owns(&*std::next(region.begin())));
    }
    {
        // Both threads are joined at the end of the block and destroy their regions, so no node is
        // live afterwards.
        const std::jthread first(fillRegion);
        const std::jthread second(fillRegion);
    }
    EXPECT_EQ(pool.GetLiveCount(), 0);
    EXPECT_GT(pool.GetPeakCount(), RectNodePool::kCapacity);
    // Nodes given back to the pool are handed out again.
    EXPECT_TRUE(pool.Owns(&*RectRegion({0, 0, 1, 1}).begin()));
}

} // namespace
} // namespace Kio
