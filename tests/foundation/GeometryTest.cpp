/*
 * Checks rounding, normalizing and set operations on points and rectangles in integer, float and
 * double form. Rectangles are given as position and size, so the far edge is a sum that can
 * overflow or pick up rounding errors. Many of the cases sit right at those limits.
 */
#include "kioframework/utilities/storage/Geometry.h"

#include <gtest/gtest.h>

namespace Kio {
namespace {

TEST(Geometry, RoundsHalfAwayFromZeroAndSaturates)
{
    // NaN gives INT32_MIN, and 2147483647.6 is clamped because it would round to one past the
    // maximum.
    const std::pair<double, std::int32_t> cases[] = {{2.5, 3},
                                                     {-2.5, -3},
                                                     {2.4999, 2},
                                                     {-0.4, 0},
                                                     {2147483647.0, INT32_MAX},
                                                     {2147483647.6, INT32_MAX},
                                                     {-2147483648.0, INT32_MIN},
                                                     {-3e9, INT32_MIN},
                                                     {INFINITY, INT32_MAX},
                                                     {NAN, INT32_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;

    EXPECT_EQ((LRect{0.5, -0.5, 1.4, 2.6}).ToIntRect(), (LIntRect{1, -1, 1, 3}));
    EXPECT_EQ((LPointF{2147483648.0f, -2.5f}).Round(), (LIntPoint{INT32_MAX, -3}));
    // The offset is rounded before it is added: -0.5 becomes -1 and 5 becomes 4, whereas rounding
    // the sum 4.5 would give 5.
    EXPECT_EQ((LIntPoint{5, INT32_MAX}).OffsetBy({-0.5, 1}), (LIntPoint{4, INT32_MAX}));
    EXPECT_EQ((LPoint{1e9, -1e9}).ToFloat(), (LPointF{8388608, -8388608}));

    // Rounding in place stays in double, so 3e9 is not clamped to the integer range.
    LPoint point{-1.5, 3e9 + 0.5};
    point.RoundInPlace();
    EXPECT_EQ(point, (LPoint{-2, 3e9 + 1}));
}

TEST(Geometry, NormalizeTurnsUprightAndSnapsTheEdges)
{
    // The negative width turns into the span -1.5 to 0.5. Both edges snap downward to -2 and 0,
    // which gives the width 2. A value a hair below a whole number, as in the next case, goes up
    // to that number instead.
    EXPECT_EQ((LRect{0.5, -0.5, -2, 1}).Normalized(), (LRect{-2, -1, 2, 1}));
    EXPECT_EQ((LRect{2.9999999999999996, 0, 1, 1}).Normalized(), (LRect{3, 0, 1, 1}));
    EXPECT_EQ((LRectF{2.9999998f, 4.5f, 1, -2}).Normalized(), (LRectF{3, 2, 1, 2}));
    for (int edge = -5000; edge < 5000; ++edge) {
        const LIntRect whole{edge, edge, 3, 0};
        ASSERT_EQ(whole.ToDouble().Normalized(), whole.ToDouble()) << edge;
        ASSERT_EQ(whole.ToFloat().Normalized(), whole.ToFloat()) << edge;
    }
}

TEST(Geometry, DisjointRectanglesIntersectInNothing)
{
    LRect common;
    EXPECT_TRUE(common.Intersect({0, 0, 4, 4}, {3.5, -1, 4, 2}));
    EXPECT_EQ(common, (LRect{3.5, 0, 0.5, 1}));
    // Rectangles that merely touch at x = 4 share no area, so the answer is false.
    EXPECT_FALSE(common.Intersect({0, 0, 4, 4}, {4, 0, 4, 4}));
    EXPECT_FALSE(common.Intersect({0, 0, 4, 4}, {9, 9, 4, 4}));
    EXPECT_TRUE(common.Normalized().IsEmpty());
}

TEST(Geometry, HugeIntegerRectanglesDoNotOverflow)
{
    // The right edge, 5 + INT32_MAX, does not fit in 32 bits.
    const LIntRect huge{5, 5, INT32_MAX, INT32_MAX};
    EXPECT_EQ(huge.Intersection({0, 0, 6, 10}), (LIntRect{5, 5, 1, 5}));
    EXPECT_TRUE(huge.Contains({5, 1000}));
}

TEST(Geometry, CombineIncludesThePositionOfAnEmptyRectangle)
{
    LRectF bounds;
    // The target is also a source, so both inputs must be read before it is written. The empty
    // rectangle still adds its point 0, 0, which stretches x to 0..6 and y to -3..0.
    EXPECT_TRUE(bounds.Combine(bounds, {2, -3, 4, 1}));
    EXPECT_EQ(bounds, (LRectF{0, -3, 6, 3}));
    EXPECT_FALSE(bounds.Combine({}, {0, 5, 0, 1}));
}

} // namespace
} // namespace Kio
