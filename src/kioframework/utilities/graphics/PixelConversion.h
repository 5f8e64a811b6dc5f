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

} // namespace Kio
