#pragma once

#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// Fixed-point text with the point `decimals` digits from the right: (1234, 2) is "12.34" and (-5, 2) is "-.05".
/// Below one decimal there is no point.
String FormatInt(std::int32_t value, int decimals = 0);
String FormatUInt(std::uint32_t value, int decimals = 0);

/// The value rounded to `decimals` places; a negative number of places means six.
String FormatDouble(double value, int decimals);

/// The nearest whole number, a half going away from zero; never "-0".
String FormatWholeNumber(double value);

} // namespace Kio
