/*
 * Converts rectangles and points between the framework's 32-bit integer geometry and the
 * platform's pixel types, field by field in both directions, without rounding, clamping or a check
 * for empty sizes.
 */
#pragma once

#include "kioframework/utilities/storage/Geometry.h"
#include "platform/graphics/Pixels.h"

namespace Kio {

constexpr Platform::PixelRect ToPixelRect(const LIntRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

constexpr LIntRect ToIntRect(const Platform::PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

constexpr Platform::PixelPoint ToPixelPoint(const LIntPoint& point)
{
    return {point.x, point.y};
}

constexpr LIntPoint ToIntPoint(const Platform::PixelPoint& point)
{
    return {point.x, point.y};
}

} // namespace Kio
