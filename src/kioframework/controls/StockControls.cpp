#include "kioframework/controls/StockControls.h"

#include "kioframework/controlbase/CreateControl.h"

namespace Kio {

std::span<const ControlClass> GetStockControlClasses()
{
    static const std::vector<ControlClass> kClasses = {};
    return kClasses;
}

} // namespace Kio
