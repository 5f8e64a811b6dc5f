#pragma once

#include "kioframework/controls/StockControls.h"
#include "support/ui/UiTest.h"

namespace Testing {

/// A UiTest whose skins may use every stock control.
class ControlsTest : public UiTest {
public:
    ControlsTest()
    {
        const std::span<const Kio::ControlClass> stock = Kio::GetStockControlClasses();
        classes.assign(stock.begin(), stock.end());
    }
};

} // namespace Testing
