#include "kioframework/controls/ComboSlider.h"

#include "kioframework/utilities/storage/NumberFormat.h"

#include <algorithm>

namespace Kio {

namespace {

constexpr const wchar_t* kPanelName = L"dropDownPanel";
constexpr const wchar_t* kSliderName = L"slider";

} // namespace

Result LComboSlider::Initialize()
{
    if (Failed(LDropDownControl::Initialize()))
        return E_FAIL;

    mPanel = FindChild(kPanelName);
    mSlider = mPanel ? mPanel->FindChild(kSliderName) : nullptr;
    if (mSlider)
        mHandlers.AddHandler(&LComboSlider::OnSliderValueChange, mSlider, NID_VALUE_CHANGE);
    return S_OK;
}

Result LComboSlider::OnCreateComplete()
{
    ShowDropDown(false);
    OnValueChanged();
    return S_OK;
}

// ---- Value ----

double LComboSlider::SetValue(double normalized)
{
    const auto self = KeepAlive();
    if (mSlider)
        mSlider->SetValue(normalized);
    return LDropDownControl::SetValue(normalized);
}

Result LComboSlider::SetRange(double minimum, double maximum, Taper taper)
{
    const Result result = LDropDownControl::SetRange(minimum, maximum, taper);
    ShowValue();
    return result;
}

void LComboSlider::OnSliderValueChange()
{
    LDropDownControl::SetValue(mSlider->GetValue());
}

void LComboSlider::OnValueChanged()
{
    if (mSlider)
        mSlider->SetValue(GetValue());
    ShowValue();
}

void LComboSlider::ShowValue()
{
    SetText(FormatWholeNumber(NormalizedToValue(GetValue())));
}

// ---- The panel ----

bool LComboSlider::IsDropDownShown() const
{
    return mPanel && mPanel->IsVisible(false);
}

Result LComboSlider::ShowDropDown(bool show)
{
    const auto self = KeepAlive();
    if (mPanel) {
        if (show)
            PlacePanel();
        mPanel->SetVisible(show);
    }
    SetLookIndex(GetDropDownLook());
    return mPanel ? S_OK : E_FAIL;
}

void LComboSlider::PlacePanel()
{
    const LControl& top = *GetRootControl();
    const double rightmost = MapPointBetween(top, {std::max(top.GetWidth() - mPanel->GetWidth(), 0.0), 0}).x;

    AxisLayout layout = mPanel->GetLayout().x;
    layout.position.absolute = std::min(mPanel->GetDescriptor()->layout->x.position.absolute, rightmost);
    mPanel->SetAxisLayout(Axis::X, layout.position, layout.size);
}

void LComboSlider::OnConditionsChanged(const LConditionsParam& change)
{
    LDropDownControl::OnConditionsChanged(change);
    SetLookIndex(GetDropDownLook());
}

} // namespace Kio
