#pragma once

#include "kioframework/utilities/storage/Geometry.h"

#include <cmath>

/// The whole part of a control's value. The way through the normalized value can leave a whole number a hair short of
/// itself, which must not make it the one below.
inline int GetWholePart(double value)
{
    constexpr double kTolerance = 1e-6;
    return Kio::RoundToInt(std::trunc(value + std::copysign(kTolerance, value)));
}
