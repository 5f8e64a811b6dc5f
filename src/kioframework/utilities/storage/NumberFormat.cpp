#include "kioframework/utilities/storage/NumberFormat.h"

#include <cmath>
#include <cstdlib>

namespace Kio {

namespace {

String FormatFixedPoint(std::int64_t value, int decimals)
{
    std::string digits = std::to_string(std::abs(value));
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() < places)
            digits.insert(0, places - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return String(value < 0 ? '-' + digits : digits);
}

} // namespace

String FormatInt(std::int32_t value, int decimals)
{
    return FormatFixedPoint(value, decimals);
}

String FormatUInt(std::uint32_t value, int decimals)
{
    return FormatFixedPoint(value, decimals);
}

String FormatDouble(double value, int decimals)
{
    // A negative precision counts as none given.
    return String::Format(L"%.*f", decimals, value);
}

String FormatWholeNumber(double value)
{
    // Adding 0 turns a negative zero into a plain one.
    return FormatDouble(std::round(value) + 0.0, 0);
}

} // namespace Kio
