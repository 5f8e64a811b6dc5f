#include "kioframework/controls/StockControls.h"

#include "kioframework/controlbase/CreateControl.h"
#include "kioframework/controls/Button.h"
#include "kioframework/controls/Label.h"
#include "kioframework/controls/Panel.h"
#include "kioframework/controls/Scrollbar.h"

namespace Kio {

std::span<const ControlClass> GetStockControlClasses()
{
    static constexpr ControlClass kClasses[] = {
        {L"Framework.Button", &CreateControlOf<LButton>},
        {L"Framework.ScrollBar", &CreateControlOf<LScrollbar>},
        {L"Framework.ScrollChannel", &CreateControlOf<LPanel>},
        {L"Framework.ComboSlider.DropDownPanel", &CreateControlOf<LPanel>},
        {L"Framework.Panel", &CreateControlOf<LPanel>},
        {L"Framework.Label", &CreateControlOf<LLabel>},
    };
    return kClasses;
}

} // namespace Kio
