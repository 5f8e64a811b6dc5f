#pragma once

#include "kioframework/controls/DropDownControl.h"

namespace Kio {

/// A box that shows its value as a whole number within its range. A click drops down its "dropDownPanel", whose
/// "slider" sets that value. Without these it merely shows the number. Its looks are the DropDownLook ones.
class LComboSlider : public LDropDownControl {
public:
    using LDropDownControl::LDropDownControl;

    double SetValue(double normalized) override;
    Result SetRange(double minimum, double maximum, Taper taper) override;

    bool IsDropDownShown() const override;

    /// The panel opens where the skin puts it, or as much further left as it must to fit. E_FAIL without one.
    Result ShowDropDown(bool show) override;

protected:
    Result Initialize() override;
    Result OnCreateComplete() override;
    void OnValueChanged() override;
    void OnConditionsChanged(const LConditionsParam& change) override;

private:
    void ShowValue();
    void PlacePanel();
    void OnSliderValueChange();

    LNotificationHandler<LComboSlider> mHandlers{*this};
    RCPtr<LControl> mPanel;
    RCPtr<LControl> mSlider;
};

} // namespace Kio
