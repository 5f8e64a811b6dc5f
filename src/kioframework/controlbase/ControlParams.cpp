#include "kioframework/controlbase/ControlParams.h"

namespace Kio {

RCPtr<LConditionsParam> LConditionsParam::Create(Conditions previous, Conditions conditions, const LPoint& point)
{
    auto param = MakeRC<LConditionsParam>();
    param->previous = previous;
    param->conditions = conditions;
    param->point = point;
    return param;
}

RCPtr<LValueParam> LValueParam::Create(double normalized, double value)
{
    auto param = MakeRC<LValueParam>();
    param->normalized = normalized;
    param->value = value;
    return param;
}

} // namespace Kio
