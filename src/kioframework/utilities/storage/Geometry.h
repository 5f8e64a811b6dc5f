#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Kio {

/// Rounds half away from zero and saturates; NaN gives the lowest value.
constexpr std::int32_t RoundToInt(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (!(value >= Limits::min()))
        return Limits::min();
    if (value > Limits::max())
        return Limits::max();
    return static_cast<std::int32_t>(value < 0 ? value - 0.5 : value + 0.5);
}

/// The floor, except that a value a rounding error below a whole number counts as that number.
template <class T>
T SnapToWhole(T value)
{
    const T tolerance = value * std::numeric_limits<T>::epsilon();
    return std::trunc(value >= 0 ? value + tolerance : value - (tolerance + 1));
}

/// Converts a coordinate: to an integer by RoundToInt, to a floating type clamped to the range in which that type
/// still has fractions (2^23 for float, 2^52 for double).
template <class To>
constexpr To ConvertCoordinate(double value)
{
    if constexpr (std::is_integral_v<To>) {
        return RoundToInt(value);
    } else {
        constexpr double kLimit = 1 / std::numeric_limits<To>::epsilon();
        return static_cast<To>(std::clamp(value, -kLimit, kLimit));
    }
}

enum class Axis { X, Y };

template <class T>
struct PointT {
    T x = 0;
    T y = 0;

    constexpr T& Axis(Kio::Axis axis) { return axis == Kio::Axis::X ? x : y; }
    constexpr T Axis(Kio::Axis axis) const { return axis == Kio::Axis::X ? x : y; }

    constexpr PointT<std::int32_t> Round() const { return ConvertTo<std::int32_t>(); }
    constexpr PointT<float> ToFloat() const { return ConvertTo<float>(); }
    constexpr PointT<double> ToDouble() const { return ConvertTo<double>(); }

    template <class To>
    constexpr PointT<To> ConvertTo() const
    {
        return {ConvertCoordinate<To>(x), ConvertCoordinate<To>(y)};
    }

    /// Rounds half away from zero, without the limits of an integer.
    void RoundInPlace() requires std::is_floating_point_v<T>
    {
        const auto round = [](T value) { return std::trunc(value < 0 ? value - T(0.5) : value + T(0.5)); };
        *this = {round(x), round(y)};
    }

    /// This pixel moved by the rounded offset.
    [[nodiscard]] constexpr PointT OffsetBy(const PointT<double>& offset) const requires std::is_integral_v<T>
    {
        return (ToDouble() + offset.Round().ToDouble()).Round();
    }

    constexpr PointT operator+(const PointT& other) const { return {x + other.x, y + other.y}; }
    constexpr PointT operator-(const PointT& other) const { return {x - other.x, y - other.y}; }
    constexpr PointT operator-() const { return {-x, -y}; }
    constexpr PointT& operator+=(const PointT& other) { return *this = *this + other; }
    constexpr PointT& operator-=(const PointT& other) { return *this = *this - other; }
    constexpr bool operator==(const PointT&) const = default;
};

/// A rectangle that covers its left and top edges but not its right and bottom ones. A size is passed as a point.
template <class T>
struct RectT {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    static constexpr RectT FromOriginAndSize(const PointT<T>& origin, const PointT<T>& size)
    {
        return {origin.x, origin.y, size.x, size.y};
    }

    static constexpr RectT FromEdges(T left, T top, T right, T bottom)
    {
        return {left, top, Distance(left, right), Distance(top, bottom)};
    }

    constexpr T Right() const { return Sum(x, width); }
    constexpr T Bottom() const { return Sum(y, height); }
    constexpr PointT<T> Origin() const { return {x, y}; }
    constexpr PointT<T> Size() const { return {width, height}; }

    /// True unless width and height are both more than a rounding error.
    constexpr bool IsEmpty() const
    {
        constexpr T kNegligible = std::numeric_limits<T>::epsilon();
        return !(width > kNegligible && height > kNegligible);
    }

    constexpr bool Contains(const PointT<T>& point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }

    [[nodiscard]] constexpr RectT Translated(const PointT<T>& offset) const
    {
        return {Sum(x, offset.x), Sum(y, offset.y), width, height};
    }

    /// The common area. Its width and height are never negative, so that normalizing keeps an empty result empty.
    [[nodiscard]] constexpr RectT Intersection(const RectT& other) const
    {
        const T left = std::max(x, other.x);
        const T top = std::max(y, other.y);
        return FromEdges(left, top, std::max(left, std::min(Right(), other.Right())),
                         std::max(top, std::min(Bottom(), other.Bottom())));
    }

    /// The bounding box; an empty rectangle counts with its position.
    [[nodiscard]] constexpr RectT Union(const RectT& other) const
    {
        return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                         std::max(Bottom(), other.Bottom()));
    }

    /// Become the intersection, or the bounding box, of two rectangles; true when that is not empty.
    constexpr bool Intersect(const RectT& a, const RectT& b) { return !(*this = a.Intersection(b)).IsEmpty(); }
    constexpr bool Combine(const RectT& a, const RectT& b) { return !(*this = a.Union(b)).IsEmpty(); }

    /// Turns a negative width or height round, then snaps the four edges to whole numbers.
    void Normalize() requires std::is_floating_point_v<T>
    {
        const RectT upright{width < 0 ? Right() : x, height < 0 ? Bottom() : y, std::abs(width), std::abs(height)};
        *this = FromEdges(SnapToWhole(upright.x), SnapToWhole(upright.y), SnapToWhole(upright.Right()),
                          SnapToWhole(upright.Bottom()));
    }

    [[nodiscard]] RectT Normalized() const requires std::is_floating_point_v<T>
    {
        RectT result = *this;
        result.Normalize();
        return result;
    }

    /// Each of the four values is converted by itself.
    constexpr RectT<std::int32_t> ToIntRect() const { return ConvertTo<std::int32_t>(); }
    constexpr RectT<float> ToFloat() const { return ConvertTo<float>(); }
    constexpr RectT<double> ToDouble() const { return ConvertTo<double>(); }

    template <class To>
    constexpr RectT<To> ConvertTo() const
    {
        return RectT<To>::FromOriginAndSize(Origin().template ConvertTo<To>(), Size().template ConvertTo<To>());
    }

    constexpr bool operator==(const RectT&) const = default;

private:
    // Integer coordinates may come saturated from RoundToInt, so arithmetic on them saturates too.
    static constexpr T Narrow(double value)
    {
        if constexpr (std::is_integral_v<T>)
            return RoundToInt(value);
        else
            return static_cast<T>(value);
    }

    static constexpr T Sum(double a, double b) { return Narrow(a + b); }
    static constexpr T Distance(double from, double to) { return Narrow(to - from); }
};

using LPoint = PointT<double>;
using LPointF = PointT<float>;
using LIntPoint = PointT<std::int32_t>;

using LRect = RectT<double>;
using LRectF = RectT<float>;
using LIntRect = RectT<std::int32_t>;

} // namespace Kio
