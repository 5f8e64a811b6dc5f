// LControl: its value and the range that the value stands for.

#include "kioframework/controlbase/Control.h"

#include <algorithm>
#include <cmath>

namespace Kio {

// Sets the position within the range, from 0 to 1, and returns the one in effect afterwards. A NaN
// passes through std::clamp unchanged, so it is caught after the clamp and leaves the value as it
// was. An equal value returns early, without a notification.
double LControl::SetValue(double normalized)
{
    normalized = std::clamp(normalized, 0.0, 1.0);
    if (std::isnan(normalized) || normalized == mValue.normalized)
        return mValue.normalized;

    const auto self = KeepAlive();
    mValue.normalized = normalized;
    OnValueChanged();
    Distribute(NID_VALUE_CHANGE, LValueParam::Create(mValue.normalized, NormalizedToValue(mValue.normalized)));
    return mValue.normalized;
}

// Keeps the normalized position, so the value it stands for moves with the range. The exponential
// taper needs two positive ends because the conversions take their ratio and its logarithm.
Result LControl::SetRange(double minimum, double maximum, Taper taper)
{
    const bool isValid = taper == Taper::Linear || (taper == Taper::Exponential && minimum > 0 && maximum > 0);
    if (!isValid)
        return E_INVALIDARG;
    mValue = {mValue.normalized, minimum, maximum, taper};
    return S_OK;
}

// Linear from 10 to 20, 0.25 gives 12.5; exponential from 20 to 20000, 0.5 gives about 632.
double LControl::NormalizedToValue(double normalized) const
{
    if (mValue.taper == Taper::Exponential)
        return mValue.minimum * std::pow(mValue.maximum / mValue.minimum, normalized);
    return (mValue.maximum - mValue.minimum) * normalized + mValue.minimum;
}

double LControl::ValueToNormalized(double value) const
{
    const double minimum = mValue.minimum;
    const double maximum = mValue.maximum;
    if (minimum == maximum)
        return 0;

    // The pair holds references, so both arguments must be named variables. Sorting them lets a
    // reversed range work: from 10 to 0, the value 2.5 gives 0.75.
    const auto [low, high] = std::minmax(minimum, maximum);
    value = std::isnan(value) ? high : std::clamp(value, low, high);
    if (mValue.taper == Taper::Exponential)
        return std::log(value / minimum) / std::log(maximum / minimum);
    return (value - minimum) / (maximum - minimum);
}

} // namespace Kio
